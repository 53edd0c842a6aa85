#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace tesk {

class HintWordsPort;
class ObjectRecord;
class SettingsPort;

// What the design window's views need of the studio around them, handed down by
// the project window: the per-user settings (the "Grid" and "Frame" sections),
// the first-use hint words and their pop-ups, the tip window, and the dialogs
// that belong to other parts of the studio.
struct ViewServices {
    SettingsPort* settings = nullptr;
    HintWordsPort* hints = nullptr;
    // Whether first-use hints are switched on ("Hints"/"Show").
    std::function<bool()> hintsShown;
    // Shows hint number (500 ... 509) at a screen point when it is due.
    std::function<void(int hint, const QPoint& screenPos)> showHint;
    std::function<void(const QString& text, const QPoint& screenPos, int width)> showTip;
    std::function<void()> hideTip;
    // The properties sheet of an object; true when it was confirmed with a change.
    std::function<bool(ObjectRecord& object)> editObjectProperties;
    // The Comment dialog: the edited text, or nothing when cancelled.
    std::function<std::optional<std::string>(const std::string& comment)> editComment;
    // Runs a command of the project window by id (menu items that others carry out).
    std::function<void(int commandId)> runCommand;
};

}  // namespace tesk
