#pragma once

#include <string>

namespace tesk {

class Action;
class CommandLineMessagePort;
class ObjectRecord;
class ProjectDocument;

// Checks a project without writing anything: converts the expression of every
// action (conditions, assignments and the embedded expressions of every
// parameter), checks every audio file an action plays, and looks for every image
// or audio file that does not exist. Each problem is reported through the port
// with the event and the action it belongs to.
class ProjectCheck {
public:
    static constexpr const char* kAudioRefused =
        "This audio is not in the correct format.  It should be Sun '.au' format, 8000 Hz, mono, \xC2\xB5-law.";

    ProjectCheck(ProjectDocument& document, CommandLineMessagePort& messages);

    // True when nothing was reported.
    bool run();

private:
    void checkAction(Action& action);
    void checkExpressions(Action& action);
    void checkAudioFile(const std::string& path);
    void checkPluginFiles(ObjectRecord& record);
    bool reportMissing(const std::string& path);
    std::string describe(const std::string& eventName, int position, Action& action) const;

    ProjectDocument& m_document;
    CommandLineMessagePort& m_messages;
};

}  // namespace tesk
