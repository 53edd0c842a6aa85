/*
 * Declares the Background page's widgets, which the constructor creates as QObject children. It
 * also declares accessors that hand these widgets out, so other code can read or set the colour,
 * image and fit fields directly.
 */
#pragma once

#include "plugins/animation/ui/DialogServices.h"
#include "plugins/animation/ui/WizardPage.h"

class QCheckBox;
class QComboBox;

namespace tesk::animation {

class ColourSwatch;

// Wizard page "Background": colour, image and whether the image is stretched.
class WizardBackground : public WizardPage {
    Q_OBJECT

public:
    WizardBackground(const WizardValues& values, const DialogServices& services, QWidget* parent = nullptr);

    bool store(WizardValues& values) override;

    ColourSwatch* swatch() const { return m_swatch; }
    QComboBox* image() const { return m_image; }
    QCheckBox* fit() const { return m_fit; }

private:
    ColourSwatch* m_swatch;
    QComboBox* m_image;
    QCheckBox* m_fit;
};

}  // namespace tesk::animation
