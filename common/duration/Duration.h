#pragma once

#include <string>

// Durations are whole tenths of a second, shown as minutes, seconds and tenths.
namespace tesk {

struct DurationParts {
    int minutes = 0;
    int seconds = 0;
    int tenths = 0;

    bool operator==(const DurationParts& other) const
    {
        return minutes == other.minutes && seconds == other.seconds && tenths == other.tenths;
    }
};

// A duration of zero or less splits into zeros.
DurationParts SplitDuration(int tenths);
int JoinDuration(int minutes, int seconds, int tenths);
// "mm:ss.t", for example 754 gives "01:15.4".
std::string FormatDuration(int tenths);

}  // namespace tesk
