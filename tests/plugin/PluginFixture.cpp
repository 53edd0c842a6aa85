/*
 * Keeps one dlopen'd OvixModule per test suite, created in SetUpTestSuite and deleted in
 * TearDownTestSuite, and gives each test a fresh main object wired to a FakeHost. Actions made
 * through create or load are recorded so TearDown destroys them before the object. load, store,
 * loadObject and storeObject pass the same serialize export a FakeArchive, which reads when built
 * over bytes and writes when built empty. resourcePass clears the host's audio list, then prepares
 * the object before every recorded action.
 */
#include "tests/plugin/PluginFixture.h"

#include <filesystem>

namespace tesk::test {

// One pointer shared by every suite aliased to PluginFixture; each suite loads and frees its own
// module through it.
OvixModule* PluginFixture::s_module = nullptr;

// Turns a null export result into "(null)", so a comparison with std::string never builds a string
// from null and the failure shows what came back.
std::string textOf(const char* text)
{
    return text ? std::string(text) : std::string("(null)");
}

void PluginFixture::SetUpTestSuite()
{
    // The guard keeps a second call from leaking; the module stays loaded across all tests of the
    // suite.
    if (!s_module)
        s_module = new OvixModule;
}

void PluginFixture::TearDownTestSuite()
{
    delete s_module;
    s_module = nullptr;
}

void PluginFixture::SetUp()
{
    // A fatal failure here skips the test body, so no export is called through a null pointer.
    ASSERT_EQ(ovix().error(), "") << OvixModule::path();
    object = ovix().OvixCreate(host.context(), host.services());
    ASSERT_NE(object, nullptr);
}

void PluginFixture::TearDown()
{
    // TearDown runs even after SetUp failed, so it must not call unbound exports.
    if (!s_module || !ovix().error().empty())
        return;
    for (OvixActionHandle action : m_actions)
        ovix().ActionDestroy(action);
    ovix().OvixDestroy(object);
}

OvixActionHandle PluginFixture::create(std::int32_t type, const void* initRecord)
{
    OvixActionHandle action = ovix().ActionCreate(object, type, initRecord);
    if (action)
        m_actions.push_back(action);
    return action;
}

OvixActionHandle PluginFixture::load(std::int32_t type, const Bytes& record, bool* failed)
{
    OvixActionHandle action = create(type);
    FakeArchive archive(record);
    ovix().ActionSerialize(action, archive.handle());
    // With a flag the caller checks failure itself; without one a failed load is a test failure,
    // printed in hex.
    if (failed)
        *failed = archive.failed();
    else
        EXPECT_FALSE(archive.failed()) << hex(record);
    return action;
}

Bytes PluginFixture::store(OvixActionHandle action)
{
    FakeArchive archive;
    ovix().ActionSerialize(action, archive.handle());
    EXPECT_FALSE(archive.failed());
    return archive.written();
}

bool PluginFixture::loadObject(const Bytes& record)
{
    FakeArchive archive(record);
    ovix().OvixSerialize(object, archive.handle());
    return !archive.failed();
}

Bytes PluginFixture::storeObject()
{
    FakeArchive archive;
    ovix().OvixSerialize(object, archive.handle());
    EXPECT_FALSE(archive.failed());
    return archive.written();
}

std::string PluginFixture::generate(OvixActionHandle action)
{
    return textOf(ovix().ActionGenerate(action));
}

std::string PluginFixture::info(OvixActionHandle action)
{
    return textOf(ovix().ActionInfo(action));
}

void PluginFixture::resourcePass()
{
    // Clearing first makes audio indexes start at 0, as in a new studio pass; the object is
    // prepared before the actions that add to its list.
    host.audio.clear();
    ovix().ResourcePrepare(object);
    for (OvixActionHandle action : m_actions)
        ovix().ActionResourcePrepare(action);
}

std::string PluginFixture::exeFolder()
{
    // Linux only: read_symlink throws filesystem_error if /proc/self/exe cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
}

}  // namespace tesk::test
