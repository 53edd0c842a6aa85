// Converts and evaluates arbitrary text as an expression, and evaluates it as
// coded form directly, over an engine with the system variables and two user
// variables.
#include "studio/core/expr/ExpressionEngine.h"
#include "tests/fuzz/FuzzPorts.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace tesk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzz::SilentMessagePort messages;
    ExpressionEngine engine(&messages);
    engine.AddSystemVariables();
    engine.AddVariable("x", "", ExpressionEngine::UserTable, VariableSlot::User, -1, "12");
    engine.AddVariable("name", "", ExpressionEngine::UserTable, VariableSlot::User, -1, "\"text\"");

    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string coded;
    std::string value;
    if (engine.Convert(text, coded)) {
        engine.Evaluate(coded, false, value);
        // Converting is a function of its input.
        std::string again;
        if (!engine.Convert(text, again) || again != coded)
            std::abort();
    }
    engine.Evaluate(text, false, value);
    engine.Evaluate(text, true, value);
    engine.Check(text);
    engine.ExpandEmbedded(text);
    return 0;
}
