#pragma once

// A studio folder of fake plug-ins and scripted ports for the spine's tests.
//
// The folder holds the fake plug-in as "Tesk.ovix" (the main object of every
// document) and as "Fake.ovix" (for inserted objects), and the refused variants
// "NoCheck.ovix" (no OvixCheck), "CheckZero.ovix" (OvixCheck answers 0) and
// "Bare.ovix" (no per-action exports).

#include "studio/core/ports/FileChooserPort.h"
#include "studio/core/ports/HintWordsPort.h"
#include "studio/core/ports/PickerPort.h"
#include "studio/core/ports/StudioPorts.h"
#include "tests/support/ScriptedMessagePort.h"

#include <deque>
#include <dlfcn.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tesk::test {

inline std::string fakeStudioFolder()
{
    return std::string(TESK_FAKE_STUDIO_DIR) + "/";
}

inline std::string fakePlugin(const std::string& file)
{
    return fakeStudioFolder() + file;
}

// Answers file choosers from a script; an empty script cancels.
class ScriptedFileChooser : public FileChooserPort {
public:
    std::optional<std::string> chooseSaveFile(const Request& request) override { return answer(request); }
    std::optional<std::string> chooseOpenFile(const Request& request) override { return answer(request); }

    std::deque<std::optional<std::string>> script;
    std::vector<Request> requests;

private:
    std::optional<std::string> answer(const Request& request)
    {
        requests.push_back(request);
        if (script.empty())
            return std::nullopt;
        std::optional<std::string> next = script.front();
        script.pop_front();
        return next;
    }
};

class MapHintWords : public HintWordsPort {
public:
    int hintWord(const std::string& name) const override
    {
        auto found = words.find(name);
        return found == words.end() ? 0 : found->second;
    }
    void setHintWord(const std::string& name, int value) override { words[name] = value; }

    std::map<std::string, int> words;
};

class FixedPicker : public PickerPort {
public:
    std::string pickVariable(ObjectRecord&) override { return variable; }
    std::string pickFunction(ObjectRecord&) override { return function; }

    std::string variable;
    std::string function;
};

// The ports of one test, pointing at the fake studio folder. Documents and
// records keep a reference to their ports, so each set lives as long as the
// FakeStudio.
struct FakeStudio {
    ScriptedMessagePort messages;
    ScriptedFileChooser files;
    MapHintWords hints;
    FixedPicker pickers;

    StudioPorts& ports(const std::string& folder = fakeStudioFolder())
    {
        StudioPorts& result = made.emplace_back();
        result.messages = &messages;
        result.files = &files;
        result.hints = &hints;
        result.pickers = &pickers;
        result.studioFolder = folder;
        return result;
    }

    std::deque<StudioPorts> made;
};

// Actions of a loaded fake plug-in that were created and not yet destroyed.
inline int fakeLiveActions(const std::string& file)
{
    void* module = ::dlopen(fakePlugin(file).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!module)
        return 0;
    auto live = reinterpret_cast<int (*)()>(::dlsym(module, "FakeLiveActions"));
    int count = live ? live() : 0;
    ::dlclose(module);
    return count;
}

}  // namespace tesk::test
