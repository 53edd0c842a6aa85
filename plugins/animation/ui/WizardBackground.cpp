/*
 * Builds the Background page from the current settings: a colour swatch, an editable image box
 * filled from the image history with a browse button, and a stretch check box. store copies all
 * three back and never refuses, so this page never holds the wizard on itself.
 */
#include "plugins/animation/ui/WizardBackground.h"

#include "plugins/animation/ui/ColourSwatch.h"
#include "plugins/animation/ui/Histories.h"
#include "plugins/animation/ui/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace tesk::animation {

WizardBackground::WizardBackground(const WizardValues& values, const DialogServices& services, QWidget* parent)
    : WizardPage(parent),
      m_swatch(new ColourSwatch(values.settings.backgroundColour, this)),
      m_image(new QComboBox(this)),
      m_fit(new QCheckBox(QStringLiteral("&Fit Image"), this))
{
    m_swatch->setObjectName(QStringLiteral("colour"));
    m_image->setObjectName(QStringLiteral("image"));
    m_fit->setObjectName(QStringLiteral("fit"));
    // Editable so that a path can be typed as well as picked.
    makeHistoryEditable(m_image);
    m_image->setMinimumContentsLength(24);
    fillHistoryBox(m_image, services.histories.images, false, toQString(values.settings.backgroundImage));
    m_fit->setChecked(values.settings.backgroundFit != 0);
    QToolButton* browse = makeBrowseButton(m_image, kBackgroundImageFilter, QString(), services.resolve, this);
    browse->setObjectName(QStringLiteral("browseImage"));

    addQuestion(QStringLiteral("What color do you want the background to be?"));
    questions()->addWidget(m_swatch, 0, Qt::AlignLeft);
    addQuestion(QStringLiteral("What image would you like displayed as a background? Leave blank for none."));
    auto* image = new QHBoxLayout;
    image->addWidget(m_image, 1);
    image->addWidget(browse);
    questions()->addLayout(image);
    addQuestion(
        QStringLiteral("Do you want any images used as a background to stretch to the size of the project?"));
    questions()->addWidget(m_fit);
}

bool WizardBackground::store(WizardValues& values)
{
    values.settings.backgroundColour = m_swatch->colour();
    // Surrounding blanks are dropped, so a box holding only spaces stores an empty image, which
    // the page's question treats as none.
    values.settings.backgroundImage = toModelText(m_image->currentText().trimmed());
    // The model stores the flag as 1 or 0.
    values.settings.backgroundFit = m_fit->isChecked() ? 1 : 0;
    return true;
}

}  // namespace tesk::animation
