#pragma once

#include <optional>

class QLineEdit;

namespace tesk {

class MessagePort;

// Reads a field that holds an unsigned integer from min to max. Anything else
// shows the standard message ("Please enter a positive integer." or "Please
// enter an integer between min and max."), puts the focus on the field with its
// text selected and answers nothing.
std::optional<int> readUnsignedField(QLineEdit* field, int min, int max, MessagePort& messages);
// The same for a field that holds a signed integer: "Please enter an integer."
// for what is none, and the range message for one out of range (-1 too).
std::optional<int> readIntegerField(QLineEdit* field, int min, int max, MessagePort& messages);

}  // namespace tesk
