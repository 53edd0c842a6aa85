#include "studio/ui/shell/HelpPages.h"

#include "studio/ui/shell/HelpWindow.h"
#include "studio/ui/shell/StudioFolder.h"
#include "studio/ui/shell/StudioSettings.h"

#include "studio/ui/shell/WheelPassOn.h"

#include <QApplication>
#include <QFile>
#include <QWheelEvent>
#include <QWhatsThis>

#include <map>

namespace tesk::help {

namespace {

// Command ids of the Help menu topics.
const std::map<int, const char*>& topicPages()
{
    static const std::map<int, const char*> pages{
        {kTopicBase + 33148, "tutorials.html"},
        {kTopicBase + 33149, "samples.html"},
        {kTopicBase + 33155, "troubleshooting.html"},
    };
    return pages;
}

// A hint is one of Qt's What's This pop-ups, which takes every turn of the wheel
// while it is open, wherever the cursor is: a turn closes it and goes on to what
// lies under the cursor, as a click closes it.
class WheelClosesHint : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        QWhatsThis::hideText();
        passWheelOn(*static_cast<QWheelEvent*>(event), nullptr);
        return true;
    }
};

}  // namespace

QString pageFor(int context)
{
    const auto topic = topicPages().find(context);
    if (topic != topicPages().end())
        return QString::fromLatin1(topic->second);
    if (const HintWord* word = findHintWord(context - kHintBase))
        return QStringLiteral("hint-%1.html").arg(QString::fromLatin1(word->name).toLower());
    return QStringLiteral("index.html");
}

QString pagePath(int context)
{
    return studioFile(QStringLiteral("help/") + pageFor(context));
}

void showContents()
{
    HelpWindow::instance()->showPage(pagePath(0));
}

void showTopic(int commandId)
{
    HelpWindow::instance()->showPage(pagePath(commandId + kTopicBase));
}

QString hintText(int hint)
{
    QFile page(pagePath(hint + kHintBase));
    if (!findHintWord(hint) || !page.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(page.readAll());
}

void showHintPopup(int hint, const QPoint& screenPos)
{
    const QString text = hintText(hint);
    if (text.isEmpty())
        return;
    QWhatsThis::showText(screenPos, text);
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->installEventFilter(new WheelClosesHint(popup));
}

}  // namespace tesk::help
