#pragma once

#include <QTextBrowser>

namespace tesk {

// The studio's help window ("varek"): one top-level browser over the help pages,
// reused by every help command. Web addresses go to the desktop's browser.
class HelpWindow : public QTextBrowser {
    Q_OBJECT

public:
    // The one help window, created on first use.
    static HelpWindow* instance();

    void showPage(const QString& path);

private:
    HelpWindow();
};

}  // namespace tesk
