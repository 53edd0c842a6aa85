/*
 * Reads integer fields with range checks. A refusal is reported through the message port, and the
 * user is put back in the field with its text selected. The unsigned reader refuses signs, empty
 * text and anything above 32 bits before comparing with min and max. The signed reader relies on
 * QString::toInt.
 */
#include "studio/ui/dialogs/RangeCheck.h"

#include "studio/core/ports/MessagePort.h"

#include <QLineEdit>

#include <string>

namespace tesk {

namespace {

void refuse(QLineEdit* field, const std::string& text, MessagePort& messages)
{
    messages.showMessage(text, MessagePort::Icon::Exclamation, MessagePort::Buttons::Ok);
    field->setFocus();
    field->selectAll();
}

std::string rangeMessage(int min, int max)
{
    return "Please enter an integer between " + std::to_string(min) + " and " + std::to_string(max) + ".";
}

}  // namespace

std::optional<int> readUnsignedField(QLineEdit* field, int min, int max, MessagePort& messages)
{
    const QString text = field->text().trimmed();
    // Explicit signs are refused before parsing, and so is empty text.
    bool ok = !text.isEmpty() && !text.startsWith(QLatin1Char('-')) && !text.startsWith(QLatin1Char('+'));
    const qulonglong value = ok ? text.toULongLong(&ok) : 0;
    // Values too large for 32 bits get the "positive integer" message, not the range one; for
    // example, 5000000000.
    if (!ok || value > 0xFFFFFFFFull) {
        refuse(field, "Please enter a positive integer.", messages);
        return std::nullopt;
    }
    // With min 1 and max 100, "0" passes the parse but gets "Please enter an integer between 1 and
    // 100."
    if (value < static_cast<qulonglong>(min) || value > static_cast<qulonglong>(max)) {
        refuse(field, rangeMessage(min, max), messages);
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<int> readIntegerField(QLineEdit* field, int min, int max, MessagePort& messages)
{
    bool ok = false;
    // toInt also fails for text beyond the int range, which then gets "Please enter an integer."
    const int value = field->text().trimmed().toInt(&ok);
    if (!ok) {
        refuse(field, "Please enter an integer.", messages);
        return std::nullopt;
    }
    if (value < min || value > max) {
        refuse(field, rangeMessage(min, max), messages);
        return std::nullopt;
    }
    return value;
}

}  // namespace tesk
