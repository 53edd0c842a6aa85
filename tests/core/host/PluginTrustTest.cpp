// Which plug-in libraries a project may load without a question: those inside
// the studio folder once links and ".." are resolved.
#include "studio/core/host/PluginTrust.h"
#include "studio/core/ports/StudioPorts.h"
#include "tests/support/ScriptedMessagePort.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tesk::test {
namespace {

namespace fs = std::filesystem;

// Builds a fresh temporary tree for each test: studio/plugins/in.ovix inside the studio folder,
// elsewhere/out.ovix outside it, and one symbolic link crossing in each direction.
class PluginTrustTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "tesk-trust-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place, so it needs the string's own writable
        // buffer.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(root / "studio" / "plugins");
        fs::create_directories(root / "elsewhere");
        std::ofstream(root / "studio" / "plugins" / "in.ovix") << "x";
        std::ofstream(root / "elsewhere" / "out.ovix") << "x";
        fs::create_symlink(root / "elsewhere" / "out.ovix", root / "studio" / "link-out.ovix");
        fs::create_symlink(root / "studio" / "plugins" / "in.ovix", root / "elsewhere" / "link-in.ovix");
        ports.messages = &messages;
        // The relative names in the cases are taken from this folder, which is given with a
        // trailing slash.
        ports.studioFolder = (root / "studio").string() + "/";
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    fs::path root;
    ScriptedMessagePort messages;
    StudioPorts ports;
};

TEST_F(PluginTrustTest, OnlyLibrariesInsideTheStudioFolderLoadUnasked)
{
    // Every asked case resolves to this one file, so a single expected question text serves them
    // all.
    const std::string outside = (root / "elsewhere" / "out.ovix").string();
    const struct {
        std::string named;
        bool asked;
    } cases[] = {
        {"plugins/in.ovix", false},
        {(root / "elsewhere" / "link-in.ovix").string(), false},  // a link into the studio folder
        {"plugins/../plugins/in.ovix", false},
        {"missing.ovix", false},                                  // nothing to run: binding looks for it
        {"../elsewhere/out.ovix", true},
        {"plugins/../../elsewhere/out.ovix", true},
        {outside, true},
        {"link-out.ovix", true},                                  // a link out of the studio folder
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        messages.shown.clear();
        // A queued No makes an asked case return false; an unasked case shows nothing and leaves
        // the answer unused.
        messages.answerNext(MessagePort::Answer::No);
        // The function returns true when the library may load, which the table expresses as not
        // asked.
        EXPECT_EQ(plugin_trust::confirmProjectPlugin(ports, c.named), !c.asked);
        ASSERT_EQ(messages.shown.size(), c.asked ? 1u : 0u);
        // Clearing the script drops an answer left unused, so it cannot reach the next case.
        messages.script.clear();
        if (!c.asked)
            continue;
        // The question names the real file, and No is the default answer.
        EXPECT_EQ(messages.shown[0].text, "The project names the Ovix file \"" + fs::canonical(outside).string()
                                              + "\", which lies outside the studio folder. Loading it runs its "
                                                "code. Do you trust this file and wish to load it?");
        EXPECT_EQ(messages.shown[0].defaultAnswer, MessagePort::Answer::No);
        // Asked again with Yes queued, the same name is accepted.
        messages.answerNext(MessagePort::Answer::Yes);
        EXPECT_TRUE(plugin_trust::confirmProjectPlugin(ports, c.named));
    }
}

}  // namespace
}  // namespace tesk::test
