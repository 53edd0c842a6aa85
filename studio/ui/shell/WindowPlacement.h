#pragma once

#include <optional>
#include <string>

namespace tesk {

// The main window's placement as stored in "Settings"/"WindowPos": ten numbers,
// "flags,show state,min x,min y,max x,max y,left,top,right,bottom".
struct WindowPlacement {
    enum Flags : unsigned { RestoreToMaximized = 2 };
    enum ShowState : unsigned { Normal = 1, Minimized = 2, Maximized = 3 };

    unsigned flags = 0;
    unsigned showState = Normal;
    int minX = -1;
    int minY = -1;
    int maxX = -1;
    int maxY = -1;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Null unless the text holds exactly ten numbers.
    static std::optional<WindowPlacement> parse(const std::string& text);
    std::string format() const;

    // The state the window shows in when restored: a window closed while
    // minimized comes back as it was before it was minimized.
    bool showsMaximized() const;
};

}  // namespace tesk
