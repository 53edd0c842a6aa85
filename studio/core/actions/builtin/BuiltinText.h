#pragma once

#include <string>

// Small helpers shared by the built-in actions.
namespace tesk::builtin {

// A duration in tenths of a second as the page carries it, in milliseconds.
// Durations are stored as 32-bit numbers; a stored value too large for the
// product is clamped instead of overflowing.
int milliseconds(int tenths);

// printf's "%s" for one argument: pattern with its "%s" replaced by value.
std::string fillIn(const std::string& pattern, const std::string& value);

}  // namespace tesk::builtin
