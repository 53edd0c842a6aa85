#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tesk {

// Writes bytes to path by writing a new file beside it and renaming it over the
// old one, so a failure part-way (the process killed included) leaves the previous
// file as it was. A symbolic link is followed: its final target is replaced and
// the link kept. A path naming anything but a regular file (a FIFO, a device, a
// folder) is refused. Temporary files left beside it by interrupted saves are
// removed first.
// Throws ArchiveError(WriteFailed) with a reason when the file could not be written.
//
// Synced also flushes the new file to the disk before the rename and the folder
// after it, so that the new file survives a power cut once this returns: for the
// user's own work. Deferred leaves the flush to the system, as compilers do with
// what they write: for files made again at will from others (pages), where a
// flush would cost more than making the whole file.
enum class Durability { Synced, Deferred };

void writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         Durability durability = Durability::Synced);
void writeFileAtomically(const std::string& path, const std::string& text,
                         Durability durability = Durability::Synced);

}  // namespace tesk
