#pragma once

#include "tests/plugin/FakeArchive.h"
#include "tests/plugin/FakeHost.h"
#include "tests/plugin/OvixModule.h"
#include "tests/support/Bytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tesk::test {

// A main object of the loaded Tesk.ovix with a fake studio behind it. Actions
// made through the fixture are destroyed before the object.
class PluginFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static OvixModule& ovix() { return *s_module; }

    OvixActionHandle create(std::int32_t type, const void* initRecord = nullptr);
    // A new action of the type loaded from record; failed tells whether the archive failed.
    OvixActionHandle load(std::int32_t type, const Bytes& record, bool* failed = nullptr);
    Bytes store(OvixActionHandle action);
    bool loadObject(const Bytes& record);
    Bytes storeObject();

    std::string generate(OvixActionHandle action);
    std::string info(OvixActionHandle action);
    // The resource pass over the object and every action made so far.
    void resourcePass();

    // The folder of the running executable, as the plug-in resolves relative names.
    static std::string exeFolder();

    FakeHost host;
    OvixObjectHandle object = nullptr;

private:
    static OvixModule* s_module;
    std::vector<OvixActionHandle> m_actions;
};

// Text of an export, or "(null)".
std::string textOf(const char* text);

}  // namespace tesk::test
