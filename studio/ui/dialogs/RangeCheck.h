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

}  // namespace tesk
