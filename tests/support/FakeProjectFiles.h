#pragma once

// Project files written out by hand for the fake plug-in (tests/support/FakePlugin.cpp):
// its object record is an int (7) and a string ("fake"), its class is "Fake", its
// size 120 x 80, it declares 14 events, and its actions Ping (20), Pong (21) and
// Count (22) carry one int each.

#include "common/archive/ArchiveError.h"
#include "studio/core/project/ProjectDocument.h"
#include "tests/support/Bytes.h"
#include "tests/support/FakeStudio.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace tesk::test {

inline Bytes dword(std::int32_t value)
{
    const auto u = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u >> 16),
            static_cast<std::uint8_t>(u >> 24)};
}

inline Bytes counted(const std::string& value)
{
    Bytes result{static_cast<std::uint8_t>(value.size())};
    return result + text(value);
}

// The start action's record at (10, 10); with schema 0 it has no schema byte.
inline Bytes startRecord(std::int32_t nextId = -1, bool schema = true)
{
    return (schema ? bytes("01") : Bytes{}) + bytes("00 0A 00 00 00 0A 00 00 00") + dword(nextId) + dword(0);
}

inline Bytes emptyGraph(bool schema = true)
{
    return dword(1) + bytes("FF FF") + startRecord(-1, schema);
}

// The fake plug-in's own data and the rest of the main object record up to the graphs.
inline Bytes mainRecordHead(std::int32_t referenceCount, bool schema = true)
{
    return (schema ? bytes("01") : Bytes{}) + bytes("07 00 00 00 04 'fake'") + bytes("04 'Fake'") +
           dword(referenceCount) + bytes("78 00 00 00 50 00 00 00") + dword(0);
}

// The graphs of events 1 to 13, each only its start action.
inline Bytes otherGraphs(bool schema = true)
{
    Bytes result;
    for (int event = 1; event < 14; ++event)
        result = result + emptyGraph(schema);
    return result;
}

inline Bytes fileHead(const Bytes& insertedObjects, std::int32_t count)
{
    return bytes("00 00 00 00 08 '*schema*' 01 00 00 00 00 00") + dword(count) + insertedObjects;
}

// What a new, empty project is saved as.
inline Bytes emptyProject()
{
    return fileHead({}, 0) + mainRecordHead(0) + emptyGraph() + otherGraphs();
}

// A file on disk for one test, removed afterwards.
class TempFile {
public:
    explicit TempFile(const std::string& name = "project")
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tesk-spine-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_folder = pattern;
        m_path = m_folder + "/" + name + ".tsk";
    }
    ~TempFile()
    {
        std::remove(m_path.c_str());
        ::rmdir(m_folder.c_str());
    }

    const std::string& path() const { return m_path; }
    const std::string& folder() const { return m_folder; }

    void write(const Bytes& content) const
    {
        std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
    }

    Bytes read() const
    {
        std::ifstream in(m_path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string m_folder;
    std::string m_path;
};

}  // namespace tesk::test
