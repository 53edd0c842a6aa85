/*
 * Adapts the studio's throwing Archive to the plug-in SDK's table of C callbacks. The constructor
 * fills the handle's function pointers and stores the adapter itself as the handle's context. Each
 * static callback recovers the adapter through self, checks the direction and any kept failure,
 * and turns a caught ArchiveError into a 0 or null result after recording it with fail. When the
 * plug-in returns, rethrow raises the first recorded failure.
 */
#include "studio/core/actions/PluginArchive.h"

#include "common/archive/Archive.h"

namespace tesk {

PluginArchive::PluginArchive(Archive& archive) : m_archive(archive)
{
    // This is how the static callbacks find this instance. The handle is a member and copying is
    // deleted, so the pointer stays valid for the adapter's lifetime.
    m_handle.context = this;
    m_handle.isLoading = &PluginArchive::isLoading;
    m_handle.readInt = &PluginArchive::readInt;
    m_handle.writeInt = &PluginArchive::writeInt;
    m_handle.readString = &PluginArchive::readString;
    m_handle.writeString = &PluginArchive::writeString;
    m_handle.failed = &PluginArchive::failedCall;
    m_handle.setFailed = &PluginArchive::setFailed;
}

void PluginArchive::rethrow() const
{
    if (m_failed)
        throw ArchiveError(m_kind, m_what);
}

PluginArchive& PluginArchive::self(OvixArchive* archive)
{
    return *static_cast<PluginArchive*>(archive->context);
}

void PluginArchive::fail(ArchiveError::Kind kind, const std::string& what)
{
    // Only the first failure is kept, so a later error cannot overwrite the cause.
    if (m_failed)
        return;
    m_failed = true;
    m_kind = kind;
    m_what = what;
}

int32_t PluginArchive::isLoading(OvixArchive* archive)
{
    return archive && self(archive).m_archive.isLoading() ? 1 : 0;
}

int32_t PluginArchive::readInt(OvixArchive* archive, int32_t* value)
{
    if (!archive || !value)
        return 0;
    PluginArchive& me = self(archive);
    // A read while storing, or after a failure, returns 0 without touching the archive.
    if (me.m_failed || !me.m_archive.isLoading())
        return 0;
    try {
        *value = me.m_archive.readInt();
        return 1;
    } catch (const ArchiveError& error) {
        me.fail(error.kind(), error.what());
        return 0;
    }
}

int32_t PluginArchive::writeInt(OvixArchive* archive, int32_t value)
{
    if (!archive)
        return 0;
    PluginArchive& me = self(archive);
    if (me.m_failed || !me.m_archive.isStoring())
        return 0;
    try {
        me.m_archive.writeInt(value);
        return 1;
    } catch (const ArchiveError& error) {
        me.fail(error.kind(), error.what());
        return 0;
    }
}

const char* PluginArchive::readString(OvixArchive* archive, int32_t* length)
{
    if (!archive)
        return nullptr;
    PluginArchive& me = self(archive);
    if (me.m_failed || !me.m_archive.isLoading())
        return nullptr;
    try {
        // The string is kept in m_text so that the returned pointer stays valid until the next
        // readString on this adapter or its destruction.
        me.m_text = me.m_archive.readString();
    } catch (const ArchiveError& error) {
        me.fail(error.kind(), error.what());
        return nullptr;
    }
    if (length)
        *length = static_cast<int32_t>(me.m_text.size());
    return me.m_text.c_str();
}

int32_t PluginArchive::writeString(OvixArchive* archive, const char* text, int32_t length)
{
    if (!archive)
        return 0;
    PluginArchive& me = self(archive);
    if (me.m_failed || !me.m_archive.isStoring())
        return 0;
    // A negative length, or a positive length with null text, is recorded as a write failure.
    // Length 0 with null text writes an empty string.
    if (length < 0 || (length > 0 && !text)) {
        me.fail(ArchiveError::Kind::WriteFailed, "a plug-in wrote a malformed string");
        return 0;
    }
    try {
        me.m_archive.writeString(std::string(text ? text : "", static_cast<std::size_t>(length)));
        return 1;
    } catch (const ArchiveError& error) {
        me.fail(error.kind(), error.what());
        return 0;
    }
}

int32_t PluginArchive::failedCall(OvixArchive* archive)
{
    return archive && self(archive).m_failed ? 1 : 0;
}

void PluginArchive::setFailed(OvixArchive* archive)
{
    if (!archive)
        return;
    PluginArchive& me = self(archive);
    // A plug-in that finds its record corrupt: the file is not in the expected format.
    me.fail(me.m_archive.isLoading() ? ArchiveError::Kind::EndOfFile : ArchiveError::Kind::WriteFailed,
            "a plug-in record is corrupt");
}

}  // namespace tesk
