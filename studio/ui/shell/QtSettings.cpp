#include "studio/ui/shell/QtSettings.h"

#include "tesk/Version.h"

namespace tesk {

namespace {

QString keyOf(const std::string& section, const std::string& name)
{
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(name);
}

// A text or a number that reads as text, as a value of the settings file does.
bool holdsText(const QVariant& stored, const QString& text)
{
    return (stored.typeId() == QMetaType::QString || stored.typeId() == QMetaType::Int) && stored.toString() == text;
}

}  // namespace

QtSettings::QtSettings()
    : m_settings(QString::fromLatin1(version::kCompanyName), QString::fromLatin1(version::kProductName))
{
}

std::string QtSettings::readString(const std::string& section, const std::string& name,
                                   const std::string& fallback) const
{
    const QVariant value = m_settings.value(keyOf(section, name));
    if (!value.isValid())
        return fallback;
    // An unquoted text with commas, typed into the settings file by hand, reads as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(',')).toStdString();
    return value.toString().toStdString();
}

int QtSettings::readInt(const std::string& section, const std::string& name, int fallback) const
{
    const QVariant value = m_settings.value(keyOf(section, name));
    if (!value.isValid())
        return fallback;
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    // A value that is present but not a number reads as 0, as a profile integer does.
    return ok ? number : 0;
}

// QSettings counts every setValue as a change, and a change rewrites the whole
// file (lock, temporary file, two syncs to disk, rename). The studio writes all
// its values back when it ends, so a value the file already holds is left alone:
// a session that changed nothing leaves the file untouched.
void QtSettings::writeString(const std::string& section, const std::string& name, const std::string& value)
{
    const QString key = keyOf(section, name);
    const QString text = QString::fromStdString(value);
    if (!holdsText(m_settings.value(key), text))
        m_settings.setValue(key, text);
}

void QtSettings::writeInt(const std::string& section, const std::string& name, int value)
{
    const QString key = keyOf(section, name);
    if (!holdsText(m_settings.value(key), QString::number(value)))
        m_settings.setValue(key, value);
}

bool QtSettings::contains(const std::string& section, const std::string& name) const
{
    return m_settings.contains(keyOf(section, name));
}

void QtSettings::remove(const std::string& section, const std::string& name)
{
    const QString key = keyOf(section, name);
    if (m_settings.contains(key))
        m_settings.remove(key);
}

void QtSettings::sync()
{
    m_settings.sync();
}

QtSettings& appSettings()
{
    static QtSettings settings;
    return settings;
}

}  // namespace tesk
