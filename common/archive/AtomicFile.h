#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tesk {

// Writes bytes to path by writing a new file beside it and renaming it over the
// old one, so a failure part-way leaves the previous file as it was.
// Throws ArchiveError(WriteFailed) with a reason when the file could not be written.
void writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);
void writeFileAtomically(const std::string& path, const std::string& text);

}  // namespace tesk
