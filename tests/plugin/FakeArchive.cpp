/*
 * Backs the boundary's OvixArchive handle with an Archive over a MemoryStream, loading from given
 * bytes or storing into an empty stream. Each function pointer in the handle is a static member
 * that finds its FakeArchive again from the handle's context through of(), which also counts every
 * call. Reads and writes go through attempt(), which turns an ArchiveError into a sticky failed
 * flag; once it is set, later reads and writes return 0 without touching the stream.
 */
#include "tests/plugin/FakeArchive.h"

#include "common/archive/ArchiveError.h"

#include <cstdio>
#include <cstdlib>

namespace tesk::test {

FakeArchive::FakeArchive(std::vector<std::uint8_t> bytes)
    : m_handle{}, m_stream(std::move(bytes)), m_archive(m_stream, Archive::Mode::Load)
{
    // The handle is filled in the body, once the members exist, with this as the context that of()
    // casts back.
    m_handle = OvixArchive{this, &isLoading, &readInt, &writeInt, &readString, &writeString, &failedFlag, &setFailed};
}

FakeArchive::FakeArchive() : m_handle{}, m_archive(m_stream, Archive::Mode::Store)
{
    m_handle = OvixArchive{this, &isLoading, &readInt, &writeInt, &readString, &writeString, &failedFlag, &setFailed};
}

FakeArchive& FakeArchive::of(OvixArchive* handle)
{
    constexpr std::uint64_t kCallLimit = 1000000;
    FakeArchive& self = *static_cast<FakeArchive*>(handle->context);
    // The count covers every call, error checks included, and the limit aborts the whole run
    // rather than failing one test.
    if (++self.m_calls > kCallLimit) {
        std::fprintf(stderr, "archive called %llu times: a loop does not stop at the archive's error\n",
                     static_cast<unsigned long long>(self.m_calls));
        std::abort();
    }
    return self;
}

template <typename Call>
bool FakeArchive::attempt(Call call)
{
    // A failure is sticky, so nothing is read past the point where the stream first went wrong.
    if (m_failed)
        return false;
    try {
        call();
        return true;
    } catch (const ArchiveError&) {
        m_failed = true;
        return false;
    }
}

std::int32_t FakeArchive::isLoading(OvixArchive* handle)
{
    return of(handle).m_archive.isLoading() ? 1 : 0;
}

std::int32_t FakeArchive::readInt(OvixArchive* handle, std::int32_t* value)
{
    FakeArchive& self = of(handle);
    return self.attempt([&] { *value = self.m_archive.readInt(); });
}

std::int32_t FakeArchive::writeInt(OvixArchive* handle, std::int32_t value)
{
    FakeArchive& self = of(handle);
    return self.attempt([&] { self.m_archive.writeInt(value); });
}

const char* FakeArchive::readString(OvixArchive* handle, std::int32_t* length)
{
    FakeArchive& self = of(handle);
    // The returned pointer points into m_lastString and stays valid only until the next readString
    // on this archive; on failure length is left unset.
    if (!self.attempt([&] { self.m_lastString = self.m_archive.readString(); }))
        return nullptr;
    *length = static_cast<std::int32_t>(self.m_lastString.size());
    return self.m_lastString.c_str();
}

std::int32_t FakeArchive::writeString(OvixArchive* handle, const char* text, std::int32_t length)
{
    FakeArchive& self = of(handle);
    return self.attempt([&] { self.m_archive.writeString(std::string(text, static_cast<std::size_t>(length))); });
}

std::int32_t FakeArchive::failedFlag(OvixArchive* handle)
{
    return of(handle).m_failed ? 1 : 0;
}

void FakeArchive::setFailed(OvixArchive* handle)
{
    of(handle).m_failed = true;
}

}  // namespace tesk::test
