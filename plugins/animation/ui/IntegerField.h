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

// An edit with a spin control for a duration in milliseconds. The arrows keep to
// 0 to 10000; the edit shows a stored value outside that range as it is, so that
// opening and confirming a dialog never changes a value behind the user's back.
QSpinBox* makeDurationSpin(int milliseconds, QWidget* parent);
// The duration of such an edit when it lies from 0 to 10000 (or the edit is
// disabled); otherwise the range message, the keyboard in the edit, and nothing.
std::optional<int> readDuration(QSpinBox* spin);

}  // namespace tesk::animation
