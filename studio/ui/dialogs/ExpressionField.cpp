/*
 * An editable expression combo. A RememberedSelection on its line edit keeps the last caret or
 * selection, so picked text is inserted there. check() runs the engine and, on failure, selects
 * the span that findErrorSpan reports.
 */
#include "studio/ui/dialogs/ExpressionField.h"

#include "studio/core/expr/ExpressionEngine.h"
#include "studio/core/expr/ExpressionErrorSpan.h"
#include "studio/ui/dialogs/DialogHistories.h"
#include "studio/ui/dialogs/DialogText.h"

#include <QLineEdit>

namespace tesk {

ExpressionField::ExpressionField(QWidget* parent) : QComboBox(parent)
{
    DialogHistories::makeEditable(this);
    setMinimumContentsLength(36);
    // This must follow makeEditable: a combo that is not editable has no line edit.
    m_selection = std::make_unique<RememberedSelection>(lineEdit());
}

ExpressionField::~ExpressionField() = default;

std::string ExpressionField::expression() const
{
    return toStd(currentText());
}

void ExpressionField::insertAtSelection(const std::string& text)
{
    if (!text.empty())
        m_selection->replace(toQt(text));
}

bool ExpressionField::check(ExpressionEngine& engine)
{
    const std::string source = expression();
    if (engine.Check(source))
        return true;
    setFocus();
    const ExpressionErrorSpan span = findErrorSpan(engine, source);
    // The span counts bytes of the 8-bit text; the field counts characters.
    const int start = static_cast<int>(toQt(source.substr(0, span.start)).size());
    const int length = static_cast<int>(toQt(source.substr(span.start, span.length)).size());
    lineEdit()->setSelection(start, length);
    return false;
}

}  // namespace tesk
