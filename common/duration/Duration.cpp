/*
 * Converts between a count of tenths of a second and its minutes, seconds and tenths, and formats
 * that split as text.
 */
#include "common/duration/Duration.h"

#include <cstdio>

namespace tesk {

DurationParts SplitDuration(int tenths)
{
    DurationParts parts;
    if (tenths <= 0)
        return parts;
    // 6005 splits into 10 minutes and a rest of 5, that is 0 seconds and 5 tenths, shown as
    // 10:00.5.
    parts.minutes = tenths / 600;
    const int rest = tenths % 600;
    parts.seconds = rest / 10;
    parts.tenths = rest % 10;
    return parts;
}

int JoinDuration(int minutes, int seconds, int tenths)
{
    return minutes * 600 + seconds * 10 + tenths;
}

std::string FormatDuration(int tenths)
{
    const DurationParts parts = SplitDuration(tenths);
    char text[48];
    std::snprintf(text, sizeof text, "%.2i:%2.2i.%i", parts.minutes, parts.seconds, parts.tenths);
    return text;
}

}  // namespace tesk
