#pragma once

#include <string>

namespace tesk::bench {

// Saves a project whose PageEnter event holds one chain of count actions:
// Borders of the studio's plug-in, every fifth an Assign to a user variable,
// every tenth a Condition on it. False when the plug-in cannot be bound or the
// file cannot be written (the message is printed).
bool writeBigProject(int count, const std::string& path);

}  // namespace tesk::bench
