#pragma once

#include "studio/core/expr/ExpressionEngine.h"
#include "tests/support/ScriptedMessagePort.h"

#include <gtest/gtest.h>

#include <string>

namespace tesk::test {

// An engine as an object record has it: the system variables, plus the user
// variables x (slot 0, value "0") and y (slot 1, value "0"). Every message the
// engine shows is recorded.
class ExpressionFixture : public ::testing::Test {
protected:
    ExpressionFixture() : engine(&messages)
    {
        engine.AddSystemVariables();
        engine.AddVariable("x", "", ExpressionEngine::UserTable, VariableSlot::User, -1, "0");
        engine.AddVariable("y", "", ExpressionEngine::UserTable, VariableSlot::User, -1, "0");
    }

    std::string converted(const std::string& source)
    {
        std::string coded;
        engine.Convert(source, coded);
        return coded;
    }

    ScriptedMessagePort messages;
    ExpressionEngine engine;
};

}  // namespace tesk::test
