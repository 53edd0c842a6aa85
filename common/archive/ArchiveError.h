#pragma once

#include <stdexcept>
#include <string>

namespace tesk {

// Thrown by Archive when a project or clipboard record cannot be read or written.
// EndOfFile means the data ended early (or a length claimed more than is left);
// the studio shows it as "Unexpected file format.". Generic failures (a plug-in
// of the project that cannot be bound, a write error) are shown as
// "Failed to open document." or as a save failure.
class ArchiveError : public std::runtime_error {
public:
    enum class Kind { EndOfFile, Generic, WriteFailed };

    ArchiveError(Kind kind, const std::string& what) : std::runtime_error(what), m_kind(kind) {}

    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

}  // namespace tesk
