/*
 * Reads integers and millisecond durations from dialog fields. Bad input is refused with a warning
 * box that puts the keyboard back in the field. Text is parsed as a 64-bit integer before the
 * range check. The duration edit is a spin box whose range widens to fit a stored value, while its
 * arrows stay within 0 to 10000.
 */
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
    // Parsed as 64-bit, so "3000000000" in a field meant for any int fails the range check with
    // the range message rather than being called a non-integer.
    const qlonglong value = field->text().trimmed().toLongLong(&ok);
    return ok ? std::optional<qlonglong>(value) : std::nullopt;
}

// A template, so that line edits and spin boxes share one message box, parented to the field's
// window.
template <typename Field>
void refuse(Field* field, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(version::kProductName), text, QMessageBox::Ok,
                    field->window());
    box.exec();
    field->setFocus();
    field->selectAll();
}

QString rangeMessage(int min, int max)
{
    return QStringLiteral("Please enter an integer between %1 and %2.").arg(min).arg(max);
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
        refuse(field, rangeMessage(min, max));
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

#include <algorithm>

namespace tesk::animation {

namespace {

constexpr int kLongestDuration = 10000;

// Steps within 0 to 10000 whatever the edit's own range is.
class DurationSpin : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

    void stepBy(int steps) override
    {
        // Clamping brings an out-of-range stored value back inside on the first arrow press. With
        // a step of 1, 15000 stepped down becomes 10000 and -5 stepped up becomes 0.
        setValue(std::clamp(value() + steps * singleStep(), 0, kLongestDuration));
    }

protected:
    StepEnabled stepEnabled() const override
    {
        StepEnabled enabled = StepNone;
        if (value() < kLongestDuration)
            enabled |= StepUpEnabled;
        if (value() > 0)
            enabled |= StepDownEnabled;
        return enabled;
    }
};

}  // namespace

QSpinBox* makeDurationSpin(int milliseconds, QWidget* parent)
{
    auto* spin = new DurationSpin(parent);
    // The range is widened to hold the stored value, e.g. 15000 gives 0 to 15000, so that setValue
    // does not clamp it.
    spin->setRange(std::min(0, milliseconds), std::max(kLongestDuration, milliseconds));
    spin->setValue(milliseconds);
    return spin;
}

std::optional<int> readDuration(QSpinBox* spin)
{
    // Commits text still being typed, so that value() matches what is shown.
    spin->interpretText();
    const int value = spin->value();
    // A disabled edit belongs to a choice not in use: what it holds is kept.
    if (spin->isEnabled() && (value < 0 || value > kLongestDuration)) {
        refuse(spin, rangeMessage(0, kLongestDuration));
        return std::nullopt;
    }
    return value;
}

}  // namespace tesk::animation
