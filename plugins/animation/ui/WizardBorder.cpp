/*
 * Builds the Border Styles page from the settings: four style buttons, a width field in pixels and
 * a colour swatch. store checks the width before writing anything, so a refused width leaves
 * values untouched.
 */
#include "plugins/animation/ui/WizardBorder.h"

#include "plugins/animation/ui/BorderDialog.h"
#include "plugins/animation/ui/ColourSwatch.h"
#include "plugins/animation/ui/IntegerField.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tesk::animation {

WizardBorder::WizardBorder(const WizardValues& values, QWidget* parent)
    : WizardPage(parent),
      m_style(new QButtonGroup(this)),
      m_width(new QLineEdit(QString::number(values.settings.borderWidth), this)),
      m_swatch(new ColourSwatch(values.settings.borderColour, this))
{
    m_width->setObjectName(QStringLiteral("width"));
    m_swatch->setObjectName(QStringLiteral("colour"));
    addQuestion(QStringLiteral("What style would you like the VarekTesk border to be?"));
    QGroupBox* styles = makeBorderStyleGroup(
        m_style, {QStringLiteral("&Up"), QStringLiteral("&Down"), QStringLiteral("&Bump"), QStringLiteral("&Dip")},
        this);
    // A stored style with no matching button leaves the group with nothing checked.
    if (QAbstractButton* chosen = m_style->button(values.settings.borderStyle))
        chosen->setChecked(true);
    questions()->addWidget(styles, 0, Qt::AlignLeft);
    addQuestion(QStringLiteral("How thick do you want the border to be (0 for none)?"));
    auto* width = new QHBoxLayout;
    width->addWidget(m_width);
    width->addWidget(new QLabel(QStringLiteral("pixels"), this));
    width->addStretch();
    questions()->addLayout(width);
    addQuestion(QStringLiteral("What color would you like the border to be?"));
    questions()->addWidget(m_swatch, 0, Qt::AlignLeft);
}

bool WizardBorder::store(WizardValues& values)
{
    // The width must be 0 to 50 pixels; anything else makes the page refuse.
    const std::optional<int> width = readIntegerField(m_width, 0, 50);
    if (!width)
        return false;
    // With nothing checked, checkedId is -1 and the stored style is kept.
    if (m_style->checkedId() >= 0)
        values.settings.borderStyle = m_style->checkedId();
    values.settings.borderWidth = *width;
    values.settings.borderColour = m_swatch->colour();
    return true;
}

}  // namespace tesk::animation
