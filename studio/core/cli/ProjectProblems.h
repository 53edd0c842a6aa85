#pragma once

#include <string>
#include <vector>

namespace tesk {

class ProjectDocument;

// One thing wrong with a project, as the Problems panel and --check list it.
struct ProjectProblem {
    enum class Kind {
        Expression,           // an expression that does not convert or evaluate
        MissingFile,          // an image or audio file that does not exist
        AudioForm,            // an audio file that is not 8000 Hz mono µ-law Sun audio
        UnhandledUserEvent,   // an Event action raises a user event, but UserEvent has no actions
        UnreachableAction,    // no chain from the start action reaches the action
        LostConditionTarget,  // a Condition's target comes earlier in the page, which cannot jump back to it
        MissingOvix,          // the action's object is not in the project (or its plug-in did not load)
        NameCollision,        // two resources publish to the same file name
    };

    Kind kind = Kind::Expression;
    int event = -1;     // the event graph of the action; -1 for the project
    int position = -1;  // the action's place in that graph; -1 for none
    std::string place;  // "<event>, action <n> (<type>)", or "" for the project
    std::string text;

    // True for the kinds that break the page or lose a file when publishing.
    bool breaksPage() const;
};

// Text of a kind, for the panel's first column ("Expression", "Missing file", ...).
const char* problemKindName(ProjectProblem::Kind kind);

// Every problem of the project's main object. Nothing is shown: the expression
// engines report into the list while it runs. Runs a resource pass.
std::vector<ProjectProblem> findProjectProblems(ProjectDocument& document);

// Only the problems of the action graphs' shape and of the published file
// names (unhandled user events, unreachable actions, unreachable Condition
// targets, actions without their object, colliding names); --check finds the
// others itself.
std::vector<ProjectProblem> findStructuralProblems(ProjectDocument& document);

}  // namespace tesk
