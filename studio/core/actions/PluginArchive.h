#pragma once

#include "common/archive/ArchiveError.h"
#include "plugin_sdk/OvixPlugin.h"

#include <optional>
#include <string>

namespace tesk {

class Archive;

// The archive handle handed to a plug-in's OvixSerialize and ActionSerialize, over
// the studio's archive at its current position. Errors never cross the boundary as
// exceptions: the first failure is kept, every later call fails at once, and the
// studio calls rethrow() when the plug-in returns.
class PluginArchive {
public:
    explicit PluginArchive(Archive& archive);
    PluginArchive(const PluginArchive&) = delete;
    PluginArchive& operator=(const PluginArchive&) = delete;

    OvixArchive* handle() { return &m_handle; }
    bool failed() const { return m_failed; }
    // Throws the kept failure as an ArchiveError; nothing when all went well.
    void rethrow() const;

    // Runs a plug-in's serialize export on this archive and rethrows its failure.
    template <typename Call>
    static void run(Archive& archive, Call call)
    {
        PluginArchive adapter(archive);
        call(adapter.handle());
        adapter.rethrow();
    }

private:
    static PluginArchive& self(OvixArchive* archive);
    static int32_t isLoading(OvixArchive* archive);
    static int32_t readInt(OvixArchive* archive, int32_t* value);
    static int32_t writeInt(OvixArchive* archive, int32_t value);
    static const char* readString(OvixArchive* archive, int32_t* length);
    static int32_t writeString(OvixArchive* archive, const char* text, int32_t length);
    static int32_t failedCall(OvixArchive* archive);
    static void setFailed(OvixArchive* archive);
    void fail(ArchiveError::Kind kind, const std::string& what);

    OvixArchive m_handle{};
    Archive& m_archive;
    std::string m_text;
    bool m_failed = false;
    ArchiveError::Kind m_kind = ArchiveError::Kind::EndOfFile;
    std::string m_what;
};

}  // namespace tesk
