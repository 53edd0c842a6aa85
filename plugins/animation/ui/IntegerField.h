#pragma once

#include <optional>

class QLineEdit;

namespace tesk::animation {

// Reads the integer typed into field, which must lie from min to max. Anything
// else shows the standard message ("Please enter an integer." or "Please enter
// an integer between min and max."), puts the keyboard in the field with its text
// selected and answers nothing, so that the dialog stays open.
std::optional<int> readIntegerField(QLineEdit* field, int min, int max);
// Any 32-bit integer.
std::optional<int> readIntegerField(QLineEdit* field);

// The integer typed into field when it is one from min to max, without a word to
// the user (for the fields of a choice that is not in use).
std::optional<int> peekIntegerField(const QLineEdit* field, int min, int max);

}  // namespace tesk::animation

class QSpinBox;
class QWidget;

namespace tesk::animation {

// An edit with a spin control for a duration in milliseconds, 0 to 10000.
QSpinBox* makeDurationSpin(int milliseconds, QWidget* parent);

}  // namespace tesk::animation
