/*
 * Builds the wizard page that asks for the project's width and height, each in a line edit
 * prefilled from the incoming values and followed by a "pixels" label. store reads both fields as
 * integers within 1 to 10000 and writes them back only when both are valid, so a rejected height
 * leaves values untouched even when the width was fine.
 */
#include "plugins/animation/ui/WizardSize.h"

#include "plugins/animation/ui/IntegerField.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tesk::animation {

namespace {

// Puts the field and its unit label on one row; the trailing stretch keeps both at the left
// instead of widening the field.
void addPixels(QLineEdit* field, QVBoxLayout* questions, QWidget* page)
{
    auto* row = new QHBoxLayout;
    row->addWidget(field);
    row->addWidget(new QLabel(QStringLiteral("pixels"), page));
    row->addStretch();
    questions->addLayout(row);
}

}  // namespace

WizardSize::WizardSize(const WizardValues& values, QWidget* parent)
    : WizardPage(parent),
      m_width(new QLineEdit(QString::number(values.width), this)),
      m_height(new QLineEdit(QString::number(values.height), this))
{
    m_width->setObjectName(QStringLiteral("width"));
    m_height->setObjectName(QStringLiteral("height"));
    addQuestion(QStringLiteral("How wide would you like the project to be?"));
    addPixels(m_width, questions(), this);
    addQuestion(QStringLiteral("How high would you like the project to be?"));
    addPixels(m_height, questions(), this);
}

bool WizardSize::store(WizardValues& values)
{
    const std::optional<int> width = readIntegerField(m_width, 1, 10000);
    if (!width)
        return false;
    const std::optional<int> height = readIntegerField(m_height, 1, 10000);
    if (!height)
        return false;
    values.width = *width;
    values.height = *height;
    return true;
}

}  // namespace tesk::animation
