#include "studio/ui/shell/HelpPages.h"

#include "studio/ui/shell/HelpWindow.h"
#include "studio/ui/shell/StudioFolder.h"
#include "studio/ui/shell/StudioSettings.h"

#include <QFile>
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
    if (!text.isEmpty())
        QWhatsThis::showText(screenPos, text);
}

}  // namespace tesk::help
