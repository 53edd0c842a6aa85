#pragma once

#include "plugins/animation/model/AnimationObject.h"

#include <QWidget>

class QVBoxLayout;

namespace tesk::animation {

// What the wizard's pages edit: the object's wizard settings and its size.
struct WizardValues {
    WizardSettings settings;
    std::int32_t width = 200;
    std::int32_t height = 200;
};

// One page of the wizard: the wizard's picture down the left side and the page's
// questions beside it.
class WizardPage : public QWidget {
    Q_OBJECT

public:
    explicit WizardPage(QWidget* parent = nullptr);

    // Reads the page into values; false (after the range message) when a field
    // holds a number the page refuses, so that the page stays.
    virtual bool store(WizardValues& values) = 0;

protected:
    // Where a page puts its questions, top to bottom.
    QVBoxLayout* questions() const { return m_questions; }
    // A question of the page, as a label that wraps.
    void addQuestion(const QString& text);

private:
    QVBoxLayout* m_questions;
};

// The wizard's picture, 134 × 283 pixels.
QPixmap wizardPicture();

}  // namespace tesk::animation
