#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <map>

namespace tesk {

class MainWindow;
class MessagePort;
class ProjectWindow;

// Keeps unsaved work safe from a crash, a kill or the end of the desktop session:
// while a project is modified its current state is written, at every tick of a
// timer (a minute by default), to a recovery file of this run's session folder
// beside the settings. Saving or closing a project normally removes its file; a
// normal end of the studio removes the session folder. A session folder whose
// run has ended without that (no process holds its lock any more) is offered
// back at the next start, one project at a time.
class RecoveryStore : public QObject {
    Q_OBJECT

public:
    static constexpr int kDefaultIntervalMs = 60 * 1000;

    // folder holds the session folders; it is created when missing.
    RecoveryStore(MainWindow& window, const QString& folder, int intervalMs = kDefaultIntervalMs,
                  QObject* parent = nullptr);
    // A normal end: the session's files go, unless keepFiles() was called.
    ~RecoveryStore() override;

    // The folder beside the per-user settings file.
    static QString defaultFolder();

    // Starts writing recovery files at every interval.
    void start();
    // Writes a recovery file for every modified project and removes the files of
    // projects that are no longer modified.
    void saveNow();
    // Asks, for every project left by an ended session, whether to restore it;
    // a restored project opens modified under its own file name (or untitled).
    // Answered projects' files are removed. Returns how many were restored.
    int offerRecoveries(MessagePort& messages);
    // The studio is ending without the user (a signal): the files stay to be
    // offered at the next start.
    void keepFiles() { m_keep = true; }
    // As if the process had died here: the files stay and the session is
    // released. For tests.
    void abandon();

    QString sessionFolder() const { return m_session; }
    // The recovery file of a project, or "" when it has none.
    QString recoveryFile(const ProjectWindow* project) const;

    static constexpr const char* kRestoreQuestion =
        "The studio ended without saving \"%1\". Do you wish to restore the unsaved changes?";

private:
    void writeRecovery(ProjectWindow* project);
    void forget(const ProjectWindow* project);
    QString fileFor(int number, const char* suffix) const;
    bool restoreSession(const QString& session, MessagePort& messages, int& restored);
    void releaseSession();

    MainWindow& m_window;
    QString m_folder;
    QString m_session;
    int m_lock = -1;
    QTimer m_timer;
    std::map<const ProjectWindow*, int> m_numbers;
    int m_nextNumber = 1;
    bool m_keep = false;
};

}  // namespace tesk
