/*
 * Prints each message to the error stream after its context, taken from the source when one is
 * set. A box with only Ok is answered Ok at once; any other question gets the answer of the first
 * matching rule, in the order the rules were added, or else the cautious answer.
 */
#include "studio/core/cli/CommandLineMessagePort.h"

#include "studio/core/publish/PublishTexts.h"

namespace tesk {

MessagePort::Answer CommandLineMessagePort::cautiousAnswer(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::OkCancel: return Answer::Cancel;
    case Buttons::YesNo: return Answer::No;
    case Buttons::YesNoCancel: return Answer::Cancel;
    case Buttons::AbortRetryIgnore: return Answer::Abort;
    case Buttons::RetryCancel: return Answer::Cancel;
    }
    // Reached only for a Buttons value outside the listed cases; it too gets the answer that
    // changes nothing.
    return Answer::Cancel;
}

void CommandLineMessagePort::addRule(const std::string& pattern, Answer answer)
{
    m_rules.push_back({pattern, answer});
}

MessagePort::Answer CommandLineMessagePort::showMessage(const std::string& text, Icon, Buttons buttons)
{
    // Counted before any answer is chosen, so plain notices count as well as questions.
    ++m_shown;
    m_err << (m_contextSource ? m_contextSource() : m_context) << text << '\n';
    m_err.flush();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    for (const Rule& rule : m_rules)
        if (publish::matchesText(text, rule.pattern))
            return rule.answer;
    return cautiousAnswer(buttons);
}

}  // namespace tesk
