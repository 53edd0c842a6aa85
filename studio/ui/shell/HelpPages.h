#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace tesk {

// Help comes from HTML pages in the "help" folder of the studio folder; a help
// context number selects the page.
namespace help {

inline constexpr int kTopicBase = 0x10000;  // + command id: a topic of the Help menu
inline constexpr int kHintBase = 0x20000;   // + hint number: a first-use hint pop-up

// The page file name of a context number; the contents page for 0 and for any
// number without a page of its own.
QString pageFor(int context);
// The full path of that page in the studio's help folder.
QString pagePath(int context);

// The help window named "varek" showing the contents page.
void showContents();
// ShowHelpTopic: the topic of a command id (context id + 0x10000) in the help window.
void showTopic(int commandId);
// The context pop-up of a first-use hint (context 0x20000 + hint) at a screen point.
void showHintPopup(int hint, const QPoint& screenPos);
// The text of a hint's pop-up (the page's HTML), empty when the page is missing.
QString hintText(int hint);

}  // namespace help
}  // namespace tesk
