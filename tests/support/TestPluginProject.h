#pragma once

#include "studio/core/actions/Action.h"
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/actions/ConditionAction.h"
#include "studio/core/expr/ExpressionEngine.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/ports/StudioPorts.h"
#include "studio/core/project/ProjectDocument.h"
#include "tests/support/MapSettings.h"
#include "tests/support/ScriptedMessagePort.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tesk::test {

// The field elements of an initial-value record: each element points to an int32
// or to a NUL-terminated text. The record keeps its values alive.
class InitRecord {
public:
    InitRecord& number(std::int32_t value)
    {
        m_numbers.push_back(std::make_unique<std::int32_t>(value));
        m_elements.push_back(m_numbers.back().get());
        return *this;
    }
    InitRecord& text(const std::string& value)
    {
        m_texts.push_back(std::make_unique<std::string>(value));
        m_elements.push_back(m_texts.back()->c_str());
        return *this;
    }
    const void* data() const { return m_elements.data(); }

private:
    std::vector<std::unique_ptr<std::int32_t>> m_numbers;
    std::vector<std::unique_ptr<std::string>> m_texts;
    std::vector<const void*> m_elements;
};

// A project whose main object is the test plug-in (an "Anim" of 200 x 120 with 15
// events and the action type 20 "Picture"), with scripted messages and settings
// held in memory.
class TestPluginProject : public ::testing::Test {
public:
    static constexpr int kPageEnter = 0;
    static constexpr int kPicture = 20;

    explicit TestPluginProject(const std::string& studioFolder = TESK_TEST_STUDIO)
    {
        ports.messages = &messages;
        ports.settings = &settings;
        ports.studioFolder = studioFolder;
        document = std::make_unique<ProjectDocument>(ports);
    }

    ObjectRecord& main() { return document->mainObject(); }
    ActionGraph& graph(int event = kPageEnter) { return *main().eventGraph(event); }
    Action& start(int event = kPageEnter) { return *graph(event).at(0); }

    template <typename T = Action>
    T& add(int typeCode, const InitRecord* init = nullptr, int event = kPageEnter, ObjectRecord* owner = nullptr)
    {
        Action* action = graph(event).CreateAction(owner ? owner : &main(), typeCode, 0, 0, init ? init->data() : nullptr);
        return dynamic_cast<T&>(*action);
    }

    // Links each action to the next one: start -> first -> second -> ...
    static void chain(std::initializer_list<Action*> actions)
    {
        Action* previous = nullptr;
        for (Action* action : actions) {
            if (previous)
                previous->setNext(action);
            previous = action;
        }
    }

    void addUserVariable(const std::string& name)
    {
        ASSERT_NE(main().engine().AddVariable(name, "", ExpressionEngine::UserTable, VariableSlot::User, -1, "0"),
                  nullptr);
    }

    ScriptedMessagePort messages;
    MapSettings settings;
    StudioPorts ports;
    std::unique_ptr<ProjectDocument> document;
};

}  // namespace tesk::test
