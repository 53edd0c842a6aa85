#pragma once

#include "studio/core/host/ObjectRecord.h"

#include <ostream>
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
// with the event and the action it belongs to. Every action checked is listed,
// one line each: "<event>, action <n> (<type>): <description>". Then the shape of
// the graphs and the published names are checked: actions no chain reaches, user
// events that nothing handles and Conditions whose target the page cannot reach
// are reported without failing the check;
// resources whose file names collide when published fail it.
class ProjectCheck {
public:
    static constexpr const char* kAudioRefused =
        "This audio is not in the correct format.  It should be Sun '.au' format, 8000 Hz, mono, \xC2\xB5-law.";

    ProjectCheck(ProjectDocument& document, CommandLineMessagePort& messages, std::ostream* listing = nullptr);
    // Writes what is left of the listing.
    ~ProjectCheck();
    ProjectCheck(const ProjectCheck&) = delete;
    ProjectCheck& operator=(const ProjectCheck&) = delete;

    // True when nothing was reported.
    bool run();
    // Only converts the expressions, each failure reported with its event and
    // action: what a page that could not be written leaves the user to find.
    bool runExpressions();

private:
    struct ActionLabel {
        const std::string* event = nullptr;
        int position = 0;
        std::string type;         // the type's name, with " of <object>" for an inserted object's action
        std::string description;  // Describe() on one line
    };

    // Announces every action of every event to check, in order.
    void forEachAction(void (ProjectCheck::*check)(Action& action));
    void checkAction(Action& action);
    void checkExpressions(Action& action);
    void checkAudioFile(const std::string& path);
    bool reportMissing(const std::string& path);
    // Fills m_label (its strings keep their room from one action to the next).
    void describe(const std::string& eventName, int position, Action& action);
    // The listing line of the action labelled.
    void announce();
    // "<event>, action <n> (<type>: <description>): ", put before each message
    // about the action labelled; made only when there is a message.
    std::string messageContext() const;
    // Hands the listing's lines gathered so far to the stream.
    void flushListing();

    ProjectDocument& m_document;
    CommandLineMessagePort& m_messages;
    std::ostream* m_listing;
    ActionLabel m_label;
    // The listing of a big project runs to megabytes: its lines are written in
    // large pieces rather than one call each.
    std::string m_listingLines;
    // Room kept from one action to the next for its description and its page text.
    std::string m_description;
    std::string m_generated;
    OwnerRecords m_records;
};

}  // namespace tesk
