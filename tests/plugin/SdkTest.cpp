// The SDK's C++ side: base answers, host service wrappers and the archive helper.
#include "plugin_sdk/PluginActionBase.h"
#include "plugin_sdk/PluginArchive.h"
#include "plugin_sdk/PluginObjectBase.h"
#include "tests/plugin/FakeArchive.h"
#include "tests/plugin/FakeHost.h"
#include "tests/support/Bytes.h"

#include <gtest/gtest.h>

#include <tuple>

namespace tesk::test {
namespace {

// Only image and className are overridden, so every other answer checked below comes from
// PluginObjectBase.
class MinimalObject : public sdk::PluginObjectBase {
public:
    using PluginObjectBase::PluginObjectBase;
    OvixBitmap* image() override { return nullptr; }
    const char* className() override { return "Minimal"; }
};

TEST(SdkTest, BaseClassesGiveTheDefaultAnswers)
{
    // A null context and null services: none of these base answers needs the host.
    MinimalObject object(nullptr, nullptr);
    EXPECT_EQ(object.description(), nullptr);
    EXPECT_EQ(object.sizeGet().width, 100);
    EXPECT_EQ(object.sizeGet().height, 100);
    EXPECT_EQ(object.wizard(), 0);
    // Indexes run from 0 to total minus one, so asking for index 20 of 20 actions, or 13 of 13
    // events, gives null.
    EXPECT_EQ(object.actionCreate(20, nullptr), nullptr);
    EXPECT_EQ(object.actionTotal(), 20);
    EXPECT_EQ(object.actionName(20), nullptr);
    EXPECT_EQ(object.actionExport(3), 1);
    EXPECT_EQ(object.eventTotal(), 13);
    EXPECT_EQ(object.eventName(13), nullptr);
    EXPECT_STREQ(object.resourceGenerate(1), "");
    EXPECT_EQ(object.resourceTotal(), 0);
    EXPECT_EQ(object.resourceGet(0), nullptr);
    EXPECT_EQ(object.studioVersion(), 1);

    // The action is given back through actionDestroy instead of being deleted here; a null action
    // must be accepted too.
    auto* action = new sdk::PluginActionBase(object);
    EXPECT_EQ(action->edit(), 0);
    EXPECT_STREQ(action->generate(), "");
    EXPECT_STREQ(action->info(), "");
    object.actionDestroy(action);
    object.actionDestroy(nullptr);
}

TEST(SdkTest, ServiceWrappersPassTheHostContextAndCopyTheText)
{
    FakeHost host;
    MinimalObject object(host.context(), host.services());
    // ":" is type 23 plus 35, character 58, from the fake host's header encoding.
    const std::string header = object.actionHeader(23);
    // The last parameter ends with "|"; the others end with "~".
    const std::string parameter = object.encodeParameter(-7, true);
    EXPECT_EQ(header, ":");
    EXPECT_EQ(parameter, "-7|");
    // A repeated name returns its first index, so /a.au stays 0.
    EXPECT_EQ(object.addAudioResource("/a.au"), 0);
    EXPECT_EQ(object.addAudioResource("/b.au"), 1);
    EXPECT_EQ(object.addAudioResource("/a.au"), 0);
    // The init record pointer arrives unchanged and true arrives as restart 1.
    EXPECT_EQ(object.appendWizardAction(0, 20, &host, true), 1);
    ASSERT_EQ(host.appends.size(), 1u);
    EXPECT_EQ(host.appends[0].initRecord, &host);
    EXPECT_EQ(host.appends[0].restart, 1);
    EXPECT_EQ(object.variableName(0, 0), std::nullopt);

    // Numbers written into a buffer of the plug-in's own, the widest included.
    char buffer[sdk::PluginObjectBase::kNumberParameterRoom];
    // -2147483647 - 1 spells the smallest int, since 2147483648 does not fit an int. Its text plus
    // "|" is 12 characters, the widest case kNumberParameterRoom must hold. writeParameter returns
    // the end of what it wrote.
    for (const auto& [number, last, written] : {std::tuple{-2147483647 - 1, true, "-2147483648|"},
                                                std::tuple{0, false, "0~"}, std::tuple{2147483647, false, "2147483647~"}})
        EXPECT_EQ(std::string(buffer, object.writeParameter(buffer, number, last)), written);

    // Without host services, encodeParameter gives empty text and writeParameter writes nothing,
    // returning the buffer's start.
    MinimalObject unserved(nullptr, nullptr);
    EXPECT_EQ(unserved.encodeParameter("x", false), "");
    EXPECT_EQ(unserved.writeParameter(buffer, 5, true), buffer);
    EXPECT_EQ(unserved.pickVariable(), "");
    EXPECT_FALSE(unserved.renameVariable(0, "y", 0));
}

TEST(SdkTest, ArchiveHelperReadsUntilTheFirstFailureAndThenStays)
{
    // An int 7, the counted string "abc", the int -1, then two bytes that must stay unread.
    FakeArchive fake(bytes("07 00 00 00  03 'abc'  FF FF FF FF  09 00"));
    sdk::PluginArchive archive(fake.handle());
    EXPECT_TRUE(archive.isLoading());
    EXPECT_EQ(archive.readInt(), 7);
    EXPECT_EQ(archive.readString(), "abc");
    // Reading -1 consumes its four bytes, returns 0 and marks both the helper and the fake archive
    // failed.
    EXPECT_EQ(archive.readCount(), 0);  // -1 is not a count
    EXPECT_TRUE(archive.failed());
    EXPECT_TRUE(fake.failed());
    // After the failure reads return 0 without consuming, so the two bytes 09 00 remain.
    EXPECT_EQ(archive.readInt(), 0);
    EXPECT_EQ(fake.remaining(), 2u);
}

TEST(SdkTest, ArchiveHelperWritesIntsAndCountedStrings)
{
    FakeArchive fake;
    sdk::PluginArchive archive(fake.handle());
    EXPECT_FALSE(archive.isLoading());
    archive.writeInt(-2);
    archive.writeString("hi");
    // At 300 characters the length is written as FF then 300 in two little-endian bytes (2C 01);
    // "hi" keeps the single length byte.
    archive.writeString(std::string(300, 'x'));
    EXPECT_FALSE(archive.failed());
    EXPECT_EQ(hex(fake.written()), hex(bytes("FE FF FF FF  02 'hi'  FF 2C 01") + text(std::string(300, 'x'))));
}

// A studio handle that offers only the reads and writes still loads and stores;
// the helper then keeps the error itself.
TEST(SdkTest, ArchiveHelperWorksOverAHandleWithoutErrorFunctions)
{
    // A copy of the handle with both error functions cleared; the fake archive still supplies the
    // reads.
    FakeArchive loading(bytes("07 00 00 00  FF FF FF FF  09 00 00 00"));
    OvixArchive bare = *loading.handle();
    bare.failed = nullptr;
    bare.setFailed = nullptr;
    sdk::PluginArchive reader(&bare);
    EXPECT_TRUE(reader.isLoading());
    EXPECT_FALSE(reader.failed());
    EXPECT_EQ(reader.readInt(), 7);
    EXPECT_EQ(reader.readCount(), 0);
    EXPECT_TRUE(reader.failed());
    EXPECT_EQ(reader.readInt(), 0);
    // The four bytes of the last int are never read once the helper holds the error.
    EXPECT_EQ(loading.remaining(), 4u);

    FakeArchive storing;
    OvixArchive bareStore = *storing.handle();
    bareStore.failed = nullptr;
    bareStore.setFailed = nullptr;
    sdk::PluginArchive writer(&bareStore);
    writer.writeInt(1);
    writer.writeString("ab");
    EXPECT_FALSE(writer.failed());
    EXPECT_EQ(hex(storing.written()), hex(bytes("01 00 00 00  02 'ab'")));
}

TEST(SdkTest, ArchiveHelperWithoutAnArchiveHasFailed)
{
    // With no archive the helper starts failed and not loading; the writeInt and fail calls only
    // show that they return.
    sdk::PluginArchive archive(nullptr);
    EXPECT_TRUE(archive.failed());
    EXPECT_FALSE(archive.isLoading());
    EXPECT_EQ(archive.readInt(), 0);
    EXPECT_EQ(archive.readString(), "");
    archive.writeInt(1);
    archive.fail();
}

}  // namespace
}  // namespace tesk::test
