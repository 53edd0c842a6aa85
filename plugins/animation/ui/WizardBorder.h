#pragma once

#include "plugins/animation/ui/WizardPage.h"

class QButtonGroup;
class QLineEdit;

namespace tesk::animation {

class ColourSwatch;

// Wizard page "Border Styles": style, width (0 for none, up to 50) and colour.
class WizardBorder : public WizardPage {
    Q_OBJECT

public:
    explicit WizardBorder(const WizardValues& values, QWidget* parent = nullptr);

    bool store(WizardValues& values) override;

    QButtonGroup* style() const { return m_style; }
    QLineEdit* width() const { return m_width; }
    ColourSwatch* swatch() const { return m_swatch; }

private:
    QButtonGroup* m_style;
    QLineEdit* m_width;
    ColourSwatch* m_swatch;
};

}  // namespace tesk::animation
