#pragma once

#include <QString>

#include <string>
#include <vector>

// The model keeps its texts as 8-bit strings in the system's encoding; the
// dialogs show them as QStrings.
namespace tesk::animation {

inline QString toQString(const std::string& text)
{
    return QString::fromLocal8Bit(text.c_str(), static_cast<qsizetype>(text.size()));
}

inline std::string toModelText(const QString& text)
{
    return text.toLocal8Bit().toStdString();
}

}  // namespace tesk::animation
