#include "plugins/animation/ui/IntegerField.h"

#include "tesk/Version.h"

#include <QLineEdit>
#include <QMessageBox>

#include <limits>

namespace tesk::animation {

namespace {

std::optional<qlonglong> parse(const QLineEdit* field)
{
    bool ok = false;
    const qlonglong value = field->text().trimmed().toLongLong(&ok);
    return ok ? std::optional<qlonglong>(value) : std::nullopt;
}

void refuse(QLineEdit* field, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(version::kProductName), text, QMessageBox::Ok,
                    field->window());
    box.exec();
    field->setFocus();
    field->selectAll();
}

}  // namespace

std::optional<int> readIntegerField(QLineEdit* field, int min, int max)
{
    const std::optional<qlonglong> value = parse(field);
    if (!value) {
        refuse(field, QStringLiteral("Please enter an integer."));
        return std::nullopt;
    }
    if (*value < min || *value > max) {
        refuse(field, QStringLiteral("Please enter an integer between %1 and %2.").arg(min).arg(max));
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

std::optional<int> readIntegerField(QLineEdit* field)
{
    return readIntegerField(field, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

std::optional<int> peekIntegerField(const QLineEdit* field, int min, int max)
{
    const std::optional<qlonglong> value = parse(field);
    if (!value || *value < min || *value > max)
        return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace tesk::animation

#include <QSpinBox>

namespace tesk::animation {

QSpinBox* makeDurationSpin(int milliseconds, QWidget* parent)
{
    auto* spin = new QSpinBox(parent);
    spin->setRange(0, 10000);
    spin->setValue(milliseconds);
    return spin;
}

}  // namespace tesk::animation
