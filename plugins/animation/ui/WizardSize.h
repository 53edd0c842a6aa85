#pragma once

#include "plugins/animation/ui/WizardPage.h"

class QLineEdit;

namespace tesk::animation {

// Wizard page "Size": the width and height of the project, 1 to 10000 pixels.
class WizardSize : public WizardPage {
    Q_OBJECT

public:
    explicit WizardSize(const WizardValues& values, QWidget* parent = nullptr);

    bool store(WizardValues& values) override;

    QLineEdit* width() const { return m_width; }
    QLineEdit* height() const { return m_height; }

private:
    QLineEdit* m_width;
    QLineEdit* m_height;
};

}  // namespace tesk::animation
