/*
 * Shows one line of a tips file at a time in a white panel that the dialog paints itself, with a
 * grey bulb column and a bold "Did you know..." band. TipsFile does the reading and keeps the
 * settings. The dialog only moves it on with Next Tip and hands it the start-up choice when Close
 * accepts. Destroying the dialog destroys the TipsFile, which stores the reading position.
 */
#include "studio/ui/dialogs/TipOfTheDayDialog.h"

#include "studio/core/ports/SettingsPort.h"
#include "studio/ui/dialogs/TipsFile.h"
#include "studio/ui/shell/QtMessagePort.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace tesk {

namespace {

// Left margin of the tip text inside the frame; the grey column is 8 pixels narrower, leaving a
// white gap before the text.
constexpr int kBulbWidth = 56;
// Top margin of the tip text, which is also the height of the heading band.
constexpr int kBandHeight = 48;

// The light bulb beside "Did you know...".
void drawBulb(QPainter& painter, const QRect& box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // With the 48-pixel column box, centre() lies 23 pixels in from the left, so the +1 puts the
    // bulb at 24. The bulb, its base (10 to 19 below the centre) and the thread lines at 13, 16
    // and 19 all fit in the 48-pixel band.
    const QPointF centre(box.center().x() + 1, box.top() + 19);
    painter.setPen(QPen(QColor(120, 100, 20), 1.5));
    painter.setBrush(QColor(255, 230, 90));
    painter.drawEllipse(centre, 11, 11);
    painter.setBrush(QColor(160, 160, 170));
    painter.drawRect(QRectF(centre.x() - 5, centre.y() + 10, 10, 9));
    painter.setPen(QPen(QColor(90, 90, 100), 1));
    for (int i = 0; i < 3; ++i)
        painter.drawLine(QPointF(centre.x() - 5, centre.y() + 13 + 3 * i), QPointF(centre.x() + 5, centre.y() + 13 + 3 * i));
    painter.restore();
}

}  // namespace

// Delegates, using the application's message port from appMessages().
TipOfTheDayDialog::TipOfTheDayDialog(SettingsPort& settings, const QString& tipsPath, QWidget* parent)
    : TipOfTheDayDialog(settings, appMessages(), tipsPath, parent)
{
}

TipOfTheDayDialog::TipOfTheDayDialog(SettingsPort& settings, MessagePort& messages, const QString& tipsPath,
                                     QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Tip Of The Day"));
    m_frame = new QWidget(this);
    m_frame->setObjectName(QStringLiteral("tipFrame"));
    m_frame->setMinimumSize(360, 160);
    m_tip = new QLabel(m_frame);
    m_tip->setObjectName(QStringLiteral("tipText"));
    m_tip->setWordWrap(true);
    m_tip->setTextFormat(Qt::PlainText);
    m_tip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_tip->setAutoFillBackground(true);
    QPalette white = m_tip->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    m_tip->setPalette(white);
    auto* frameLayout = new QVBoxLayout(m_frame);
    frameLayout->setContentsMargins(kBulbWidth, kBandHeight, 12, 12);
    frameLayout->addWidget(m_tip);

    m_startUp = new QCheckBox(QStringLiteral("&Show Tips At Start Up"), this);
    m_startUp->setObjectName(QStringLiteral("showAtStartUp"));
    m_next = new QPushButton(QStringLiteral("&Next Tip"), this);
    m_next->setObjectName(QStringLiteral("nextTip"));
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("close"));
    close->setDefault(true);

    auto* row = new QHBoxLayout;
    row->addWidget(m_startUp);
    row->addStretch(1);
    row->addWidget(m_next);
    row->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_frame, 1);
    layout->addLayout(row);

    connect(m_next, &QPushButton::clicked, this, &TipOfTheDayDialog::showNextTip);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // Opening the file reads the stored position and the first tip, so the check box, the text and
    // the button state are all taken from it afterwards.
    m_tips = std::make_unique<TipsFile>(settings, messages, tipsPath.toLocal8Bit().toStdString());
    m_startUp->setChecked(m_tips->showAtStartUp());
    m_tip->setText(QString::fromLocal8Bit(m_tips->tip().c_str()));
    // Without an open file there is only the missing-file text, so Next Tip stays disabled.
    m_next->setEnabled(m_tips->isOpen());
}

TipOfTheDayDialog::~TipOfTheDayDialog() = default;

bool TipOfTheDayDialog::shownAtStartUp(const SettingsPort& settings)
{
    // Reads the setting directly, so a caller can decide without opening the tips file; an absent
    // value reads 0 and the tips are offered.
    return settings.readInt("Tip", "StartUp", 0) == 0;
}

QString TipOfTheDayDialog::tipText() const
{
    return m_tip->text();
}

void TipOfTheDayDialog::showNextTip()
{
    m_tips->nextTip();
    m_tip->setText(QString::fromLocal8Bit(m_tips->tip().c_str()));
}

void TipOfTheDayDialog::accept()
{
    // Only Close stores the check box; Escape or the title bar go through reject and leave the
    // setting unchanged.
    m_tips->storeStartUp(m_startUp->isChecked());
    QDialog::accept();
}

void TipOfTheDayDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    const QRect frame = m_frame->geometry();
    // The frame widget paints no background of its own, so the white fill and the decorations
    // drawn here show through around the label.
    painter.fillRect(frame, Qt::white);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    // The bulb's column down the left, "Did you know..." in the band at the top.
    painter.fillRect(QRect(frame.left(), frame.top(), kBulbWidth - 8, frame.height()), QColor(128, 128, 128));
    drawBulb(painter, QRect(frame.left(), frame.top(), kBulbWidth - 8, kBandHeight));
    QFont heading = font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.4);
    painter.setFont(heading);
    painter.setPen(Qt::black);
    // The heading starts at the same 56-pixel offset as the label's left margin, so the heading
    // and the tip text line up.
    painter.drawText(QRect(frame.left() + kBulbWidth, frame.top(), frame.width() - kBulbWidth, kBandHeight),
                     Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, QStringLiteral("Did you know..."));
}

}  // namespace tesk
