/*
 * Edits a duration in tenths of a second as three right-aligned number fields. setDuration()
 * splits a value with SplitDuration. duration() reads minutes, seconds and tenths in that order
 * through readUnsignedField, stops at the first refused field, and joins the three with
 * JoinDuration.
 */
#include "studio/ui/dialogs/DurationEditor.h"

#include "common/duration/Duration.h"
#include "studio/ui/dialogs/RangeCheck.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace tesk {

namespace {

QLineEdit* numberField(const QString& name, int digits, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setAlignment(Qt::AlignRight);
    field->setMaxLength(10);
    // The width fits digits + 1 zeros in the field's font plus 12 pixels: three zeros for minutes
    // and seconds, two for tenths.
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QString(digits + 1, QLatin1Char('0'))) + 12);
    return field;
}

}  // namespace

DurationEditor::DurationEditor(QWidget* parent)
    : QWidget(parent), m_minutes(numberField(QStringLiteral("minutes"), 2, this)),
      m_seconds(numberField(QStringLiteral("seconds"), 2, this)), m_tenths(numberField(QStringLiteral("tenths"), 1, this))
{
    m_minutes->setToolTip(QStringLiteral("Minutes (0 to 59)"));
    m_seconds->setToolTip(QStringLiteral("Seconds (0 to 59)"));
    m_tenths->setToolTip(QStringLiteral("Tenths of a second (0 to 9)"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_minutes);
    layout->addWidget(new QLabel(QStringLiteral(":"), this));
    layout->addWidget(m_seconds);
    layout->addWidget(new QLabel(QStringLiteral("."), this));
    layout->addWidget(m_tenths);
    layout->addStretch(1);
    // Every field starts at "0", so an untouched editor reads back as zero.
    setDuration(0);
}

void DurationEditor::setDuration(int tenths)
{
    const DurationParts parts = SplitDuration(tenths);
    m_minutes->setText(QString::number(parts.minutes));
    m_seconds->setText(QString::number(parts.seconds));
    m_tenths->setText(QString::number(parts.tenths));
}

std::optional<int> DurationEditor::duration(MessagePort& messages) const
{
    // The first refused field returns nothing at once, so only one message is shown and later
    // fields are not read.
    const auto minutes = readUnsignedField(m_minutes, 0, 59, messages);
    if (!minutes)
        return std::nullopt;
    const auto seconds = readUnsignedField(m_seconds, 0, 59, messages);
    if (!seconds)
        return std::nullopt;
    const auto tenths = readUnsignedField(m_tenths, 0, 9, messages);
    if (!tenths)
        return std::nullopt;
    return JoinDuration(*minutes, *seconds, *tenths);
}

}  // namespace tesk
