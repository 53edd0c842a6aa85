#pragma once

#include "studio/core/actions/Action.h"

#include <string>

namespace tesk {

// Assigns the value of an expression, or the contents of a URL, to a variable of
// its owner.
class AssignAction : public Action {
public:
    enum Source { FromExpression = 0, FromUrl = 1 };

    AssignAction(ActionOwner* owner, Point position, const void* init = nullptr);

    const std::string& variable() const { return m_variable; }
    void setVariable(const std::string& name) { m_variable = name; }
    int source() const { return m_source; }
    void setSource(int source) { m_source = source; }
    const std::string& expression() const { return m_expression; }
    void setExpression(const std::string& expression) { m_expression = expression; }
    const std::string& url() const { return m_url; }
    void setUrl(const std::string& url) { m_url = url; }

    void Serialize(Archive& archive) override;
    int EditProperties() override;
    // The empty text when the variable no longer exists or the expression does not
    // convert; the owner's expression engine has then reported the error.
    std::string GenerateText() override;
    std::string Describe() override;

private:
    std::string m_variable;
    int m_source = FromExpression;
    std::string m_expression;
    std::string m_url;
};

}  // namespace tesk
