#pragma once

#include "studio/ui/dialogs/DialogHistories.h"
#include "studio/ui/shell/VersionTexts.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

namespace tesk {

class ActionDialogs;
class MainWindow;
class PickerDialogs;
class StudioSettings;
class TipWindow;
class RecoveryStore;

// The studio's application object: starts the studio (settings, main window,
// command line, Tools menu, tip window, tip of the day, splash), holds the
// shared services of a run and writes the settings back at the end.
class StudioApplication : public QObject {
    Q_OBJECT

public:
    struct CommandLine {
        QStringList files;       // projects to open
        bool showSplash = true;  // not for print or automation runs
        bool offerTips = true;
        // Where recovery files are kept ("": beside the settings) and how often
        // they are written.
        QString recoveryFolder;
        int recoveryIntervalMs = 60 * 1000;
    };

    StudioApplication();
    // Writes the Options and Hints settings back.
    ~StudioApplication() override;

    static StudioApplication* instance();
    // Reads the arguments after the program name: project files, "--no-splash",
    // and the print and automation switches that run without a splash.
    static CommandLine parseCommandLine(const QStringList& arguments);

    // Start-up, in order; false when the studio has to end (no main window, or
    // the command line could not be carried out).
    bool start(const CommandLine& commandLine);

    const VersionTexts& versionTexts() const { return m_version; }
    StudioSettings& settings();
    MainWindow* mainWindow() const;
    TipWindow* tipWindow() const;

    // The dialogs' lists of a run (URLs, conditions, plug-in files, ...), most
    // recent first, and the counter of proposed variable names.
    DialogHistories& histories() { return m_histories; }
    std::vector<std::string>& pluginFiles() { return m_histories.pluginFiles; }
    std::vector<std::string>& urls() { return m_histories.urls; }
    PickerDialogs& pickers() { return *m_pickers; }

    // Shows a due first-use hint at a screen point when hints are on; the hint
    // word becomes "shown" once the pop-up appears.
    void showHint(int hint, const QPoint& screenPos);

    // The recovery files of this run; null before start().
    RecoveryStore* recoveryStore() const;
    // Ends the studio without asking anybody (the desktop session ends, SIGTERM):
    // modified projects keep recovery files for the next start, the settings and
    // the window placement are written, the event loops end.
    void endSession();
    // Whether an end was asked for while start() was still running (a box of the
    // start-up open): the caller ends the session once start() has returned.
    bool endPending() const { return m_endPending; }

private:
    bool startSession(const CommandLine& commandLine);
    void offerTipOfTheDay();
    // The number of projects restored.
    int startRecovery(const CommandLine& commandLine);
    void writeBack();

    VersionTexts m_version;
    DialogHistories m_histories;
    std::unique_ptr<PickerDialogs> m_pickers;
    std::unique_ptr<ActionDialogs> m_actionDialogs;
    QPointer<MainWindow> m_mainWindow;
    QPointer<TipWindow> m_tipWindow;
    QPointer<RecoveryStore> m_recovery;
    bool m_written = false;
    bool m_starting = false;
    bool m_endPending = false;
};

}  // namespace tesk
