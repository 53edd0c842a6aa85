/*
 * Supplies the layout shared by wizard pages: a painted picture on the left and a top-aligned
 * column on the right. Subclasses add labels and fields to that column through questions and
 * addQuestion.
 */
#include "plugins/animation/ui/WizardPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace tesk::animation {

// A strip of film frames over a sky that fades into the page: frames, a path
// and a border, what the wizard builds.
QPixmap wizardPicture()
{
    QPixmap picture(134, 283);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, 283);
    sky.setColorAt(0, QColor(32, 80, 160));
    sky.setColorAt(1, QColor(128, 200, 240));
    // The gradient covers the whole pixmap, whose contents are undefined until painted.
    painter.fillRect(picture.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(240, 208, 32), 2, Qt::DashLine));
    painter.drawLine(QPointF(20, 250), QPointF(110, 40));
    painter.setPen(QPen(Qt::black, 1));
    for (int i = 0; i < 3; ++i) {
        // The frames climb right and up by 28 pixels across and 70 up per step: x is 24, 52 and
        // 80, y is 200, 130 and 60, and the red dot's radius grows from 4 to 6.
        const QRectF frame(24 + i * 28, 200 - i * 70, 34, 30);
        painter.setBrush(QColor(150, 150, 150));
        painter.drawRect(frame);
        painter.setBrush(QColor(255, 255, 255));
        painter.drawRect(frame.adjusted(4, 4, -4, -4));
        painter.setBrush(QColor(208, 32, 32));
        painter.drawEllipse(frame.center(), 4 + i, 4 + i);
    }
    return picture;
}

WizardPage::WizardPage(QWidget* parent) : QWidget(parent), m_questions(new QVBoxLayout)
{
    auto* picture = new QLabel(this);
    picture->setPixmap(wizardPicture());
    picture->setAlignment(Qt::AlignTop);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(picture, 0, Qt::AlignTop);
    // The column takes all the stretch, so the picture keeps its own width.
    layout->addLayout(m_questions, 1);
    m_questions->setAlignment(Qt::AlignTop);
}

void WizardPage::addQuestion(const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setWordWrap(true);
    m_questions->addWidget(label);
}

}  // namespace tesk::animation
