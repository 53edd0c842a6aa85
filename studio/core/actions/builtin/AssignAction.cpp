/*
 * Implements the Assign action: its init data, archive form, editor call, description and page
 * record. The record is the header, a table reference, the variable's index, then either the URL
 * as an encoded parameter or the coded expression. When the variable is not found or the
 * expression does not convert, the engine reports the error and the record is empty.
 */
#include "studio/core/actions/builtin/AssignAction.h"

#include "common/archive/Archive.h"
#include "studio/core/actions/RecordEncoding.h"
#include "studio/core/expr/ExpressionEngine.h"
#include "studio/core/actions/ActionOwner.h"
#include "studio/core/ports/ActionEditorPort.h"

namespace tesk {

namespace {

// Makes the engine report "Syntax error." and raise its error flag, as a failed
// conversion does: a name that is no variable cannot be converted.
void reportMissingVariable(ExpressionEngine& engine)
{
    std::string coded;
    engine.Convert("#", coded);
}

}  // namespace

AssignAction::AssignAction(ActionOwner* owner, Point position, const void* init)
    : Action(owner, ActionType::Assign, position, nullptr)
{
    // The base receives no init, and the slots are read here: 0 variable, 1 source, 2 expression,
    // 3 URL.
    if (init) {
        m_variable = initText(init, 0);
        m_source = initNumber(init, 1);
        m_expression = initText(init, 2);
        m_url = initText(init, 3);
    }
}

void AssignAction::Serialize(Archive& archive)
{
    // The base state comes first, and the fields must be read in the same order they are written.
    Action::Serialize(archive);
    if (archive.isStoring()) {
        archive.writeString(m_variable);
        archive.writeInt(m_source);
        archive.writeString(m_expression);
        archive.writeString(m_url);
    } else {
        m_variable = archive.readString();
        m_source = archive.readInt();
        m_expression = archive.readString();
        m_url = archive.readString();
    }
}

int AssignAction::EditProperties()
{
    ActionEditorPort* editor = actionEditor();
    return editor ? editor->editAssign(*this) : 0;
}

std::string AssignAction::GenerateText()
{
    ActionOwner* record = owner();
    if (!record)
        return {};
    ExpressionEngine& engine = record->engine();
    int table = 0;
    int index = 0;
    if (!engine.FindVariable(m_variable, &table, &index)) {
        reportMissingVariable(engine);
        return {};
    }
    const bool fromUrl = m_source == FromUrl;
    // The table number is offset by 4 for a URL source, so table 1 with a URL writes "5~". Only
    // the final parameter ends with "|".
    std::string text = ActionHeader(record, typeCode()) + EncodeReference(table + (fromUrl ? 4 : 0), record, false)
        + EncodeReference(index, record, false);
    if (fromUrl)
        return text + EncodeParameter(m_url, record, true);
    std::string coded;
    // The engine has already reported the failed conversion, so no partial record is returned.
    if (!engine.Convert(m_expression, coded))
        return {};
    return text + EncodeCodedExpression(coded, record, true);
}

std::string AssignAction::Describe()
{
    // A missing variable, empty text for the chosen source, or any other source value all fall
    // through to "Assignment not set".
    if (!m_variable.empty()) {
        if (m_source == FromExpression && !m_expression.empty())
            return m_variable + " := " + m_expression;
        if (m_source == FromUrl && !m_url.empty())
            return m_variable + " from " + m_url;
    }
    return "Assignment not set";
}

}  // namespace tesk
