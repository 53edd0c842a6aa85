/*
 * Builds a project file of a chosen size for the benchmarks. writeBigProject makes a new document
 * through ports whose messages are printed to standard error, fills the main object's first event
 * graph, and saves it to the given path. fillPageEnter links each new action after the previous
 * one, starting from the graph's start action, so the chain follows creation order.
 */
#include "bench/support/BigProject.h"

#include "studio/core/actions/ActionGraph.h"
#include "studio/core/actions/ConditionAction.h"
#include "studio/core/actions/StartAction.h"
#include "studio/core/actions/builtin/AssignAction.h"
#include "studio/core/expr/ExpressionEngine.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/ports/MessagePort.h"
#include "studio/core/ports/StudioPorts.h"
#include "studio/core/project/ProjectDocument.h"

#include <iostream>

namespace tesk::bench {

namespace {

class PrintedMessages : public MessagePort {
public:
    Answer showMessage(const std::string& text, Icon, Buttons) override
    {
        std::cerr << text << '\n';
        return Answer::Ok;
    }
};

constexpr int kBorderType = 25;

void fillPageEnter(ObjectRecord& main, int count)
{
    // x is declared before any action is made, so the Conditions and Assigns have a variable to
    // refer to.
    main.engine().AddVariable("x", "", 0, VariableSlot::User, -1, "0");
    ActionGraph* graph = main.eventGraph(0);
    Action* previous = graph->startAction();
    for (int i = 0; i < count; ++i) {
        // The Condition test comes first: i = 4 and 14 give Assigns, while 9 and 19, which also
        // pass the fifth test, give Conditions.
        const int type = i % 10 == 9 ? ActionType::Condition : i % 5 == 4 ? ActionType::Assign : kBorderType;
        // Actions are laid eight to a row, 200 apart across and 80 down: i = 9 goes to (210, 170).
        Action* action = graph->CreateAction(&main, type, 10 + 200 * (i % 8), 90 + 80 * (i / 8));
        if (auto* condition = dynamic_cast<ConditionAction*>(action))
            condition->setExpression("x < 3");
        if (auto* assign = dynamic_cast<AssignAction*>(action)) {
            assign->setVariable("x");
            assign->setExpression("x + 1");
        }
        previous->setNext(action);
        previous = action;
    }
}

}  // namespace

bool writeBigProject(int count, const std::string& path)
{
    PrintedMessages messages;
    StudioPorts ports;
    ports.messages = &messages;
    ports.studioFolder = std::string(TESK_BENCH_STUDIO_DIR) + "/";
    ProjectDocument document(ports);
    if (!document.newDocument())
        return false;
    fillPageEnter(document.mainObject(), count);
    return document.save(path);
}

}  // namespace tesk::bench
