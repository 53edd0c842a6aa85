#pragma once

#include "plugin_sdk/OvixPlugin.h"

#include <cstdint>
#include <string>

namespace tesk::sdk {

// A plug-in's view of the studio's archive handle. Every call becomes a no-op once
// the archive has failed (the handle's error is sticky), reads then answer 0 or the
// empty text, so a loader can read a whole record and check failed() once; loops
// over a stored count check it on every pass. A null handle, or one without its
// read and write functions, counts as failed. A handle without failed or setFailed
// still works: the helper then remembers its own failures.
class PluginArchive {
public:
    explicit PluginArchive(OvixArchive* archive) : m_archive(archive), m_usable(usable(archive)) {}

    bool isLoading() const;
    bool failed() const;
    // Marks the record as corrupt; the studio sees it after the call returns.
    void fail();

    std::int32_t readInt();
    std::string readString();
    // A stored element count: a negative one marks the record as corrupt and reads as 0.
    std::int32_t readCount();

    void writeInt(std::int32_t value);
    void writeString(const std::string& text);

private:
    static bool usable(const OvixArchive* archive);
    // No call to make, or a failure already seen through this helper: a read or
    // write answers at once. The studio's own failures are sticky in its handle,
    // which answers 0 to every later call.
    bool stopped() const { return !m_usable || m_failed; }

    OvixArchive* m_archive;
    bool m_usable;
    bool m_failed = false;
};

}  // namespace tesk::sdk
