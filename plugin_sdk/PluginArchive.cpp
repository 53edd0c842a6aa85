/*
 * Wraps the studio's archive table for plug-in records. After the first failure, the studio's or
 * its own, reads answer 0 or empty text and writes do nothing. fail() reports a corrupt record
 * back through setFailed when the handle has it.
 */
#include "plugin_sdk/PluginArchive.h"

#include <limits>

namespace tesk::sdk {

bool PluginArchive::usable(const OvixArchive* archive)
{
    return archive && archive->isLoading && archive->readInt && archive->writeInt && archive->readString
        && archive->writeString;
}

bool PluginArchive::isLoading() const
{
    // An unusable handle answers false here, as when writing.
    return m_usable && m_archive->isLoading(m_archive) != 0;
}

bool PluginArchive::failed() const
{
    return stopped() || (m_archive->failed && m_archive->failed(m_archive) != 0);
}

void PluginArchive::fail()
{
    m_failed = true;
    if (m_archive && m_archive->setFailed)
        m_archive->setFailed(m_archive);
}

std::int32_t PluginArchive::readInt()
{
    std::int32_t value = 0;
    // A record is read a field at a time and checked with failed() at its end.
    if (stopped())
        return 0;
    if (!m_archive->readInt(m_archive, &value)) {
        fail();  // in case the studio's handle did not record it itself
        return 0;
    }
    return value;
}

std::string PluginArchive::readString()
{
    if (failed())
        return {};
    std::int32_t length = 0;
    const char* text = m_archive->readString(m_archive, &length);
    // A negative length cannot become a size, so it marks the record corrupt.
    if (!text || length < 0) {
        fail();
        return {};
    }
    return std::string(text, static_cast<std::size_t>(length));
}

std::int32_t PluginArchive::readCount()
{
    const std::int32_t count = readInt();
    // For example, a stored -1 fails the record and reads as 0, so a loop over it runs no pass.
    if (count < 0) {
        fail();
        return 0;
    }
    return count;
}

void PluginArchive::writeInt(std::int32_t value)
{
    if (!failed() && !m_archive->writeInt(m_archive, value))
        fail();
}

void PluginArchive::writeString(const std::string& text)
{
    if (failed())
        return;
    // Lengths cross as int32, so text over 2147483647 bytes fails rather than being cut short.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        fail();
        return;
    }
    if (!m_archive->writeString(m_archive, text.data(), static_cast<std::int32_t>(text.size())))
        fail();
}

}  // namespace tesk::sdk
