#pragma once

#include "common/archive/Archive.h"
#include "common/archive/ByteStream.h"
#include "plugin_sdk/OvixPlugin.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tesk::test {

// The studio's side of an OvixArchive, as a test builds it: the handle over an
// Archive on a MemoryStream, with the sticky error of the boundary.
class FakeArchive {
public:
    // Loading from bytes.
    explicit FakeArchive(std::vector<std::uint8_t> bytes);
    // Storing.
    FakeArchive();
    FakeArchive(const FakeArchive&) = delete;
    FakeArchive& operator=(const FakeArchive&) = delete;

    OvixArchive* handle() { return &m_handle; }
    bool failed() const { return m_failed; }
    // The bytes written (storing) or not yet read (loading).
    std::vector<std::uint8_t> written() const { return m_stream.bytes(); }
    std::uint64_t remaining() const { return m_stream.remaining(); }

private:
    // Every call goes through here. A record never needs anywhere near a million
    // calls, so a loop that does not stop at the archive's error ends the test run
    // at once instead of spinning through a corrupt count.
    static FakeArchive& of(OvixArchive* handle);
    static std::int32_t isLoading(OvixArchive* handle);
    static std::int32_t readInt(OvixArchive* handle, std::int32_t* value);
    static std::int32_t writeInt(OvixArchive* handle, std::int32_t value);
    static const char* readString(OvixArchive* handle, std::int32_t* length);
    static std::int32_t writeString(OvixArchive* handle, const char* text, std::int32_t length);
    static std::int32_t failedFlag(OvixArchive* handle);
    static void setFailed(OvixArchive* handle);

    template <typename Call>
    bool attempt(Call call);

    OvixArchive m_handle;
    MemoryStream m_stream;
    Archive m_archive;
    std::string m_lastString;
    bool m_failed = false;
    std::uint64_t m_calls = 0;
};

}  // namespace tesk::test
