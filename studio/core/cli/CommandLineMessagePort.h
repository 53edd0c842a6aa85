#pragma once

#include "studio/core/ports/MessagePort.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace tesk {

// Messages of the headless command line: every text goes to standard error, one
// message a line, prefixed with what the command is working on (if anything).
// A question is answered from the command's rules, matched on the question's text
// (%1, %2 in a rule's pattern stand for any text); any other question gets the
// answer that changes nothing: Cancel, No or Abort. Only the texts are printed,
// so that standard error carries exactly what the studio's boxes would show.
class CommandLineMessagePort : public MessagePort {
public:
    explicit CommandLineMessagePort(std::ostream& err) : m_err(err) {}

    Answer showMessage(const std::string& text, Icon icon, Buttons buttons) override;

    // Questions whose text matches pattern get answer.
    void addRule(const std::string& pattern, Answer answer);
    // Printed before each message, e.g. "PageEnter, action 2 (Output): ".
    void setContext(const std::string& context)
    {
        m_context = context;
        m_contextSource = nullptr;
    }
    // The context is asked of source at each message: for a context that changes
    // at every step of a long run and is seldom printed.
    void setContextSource(std::function<std::string()> source) { m_contextSource = std::move(source); }

    // How many messages have been shown; commands compare counts to see whether
    // anything was reported while they worked.
    int shownCount() const { return m_shown; }

    // The answer that changes nothing for a set of buttons.
    static Answer cautiousAnswer(Buttons buttons);

private:
    struct Rule {
        std::string pattern;
        Answer answer;
    };

    std::ostream& m_err;
    std::vector<Rule> m_rules;
    std::string m_context;
    std::function<std::string()> m_contextSource;
    int m_shown = 0;
};

}  // namespace tesk
