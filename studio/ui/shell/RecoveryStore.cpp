/*
 * Keeps a crash copy of every modified project in a session folder of its own, made fresh by each
 * run and held under an exclusive flock for as long as the process lives. A timer calls saveNow(),
 * which writes a numbered pair of files per modified project (a ".path" with the file name and
 * title, a ".tsk" with the serialized project) and removes the pair once the project is no longer
 * modified, is saved, or goes away. At start-up offerRecoveries() looks for other session folders
 * whose lock can be taken, asks about each of their projects, reopens the ones accepted, and then
 * deletes those folders.
 */
#include "studio/ui/shell/RecoveryStore.h"

#include "common/archive/Archive.h"
#include "common/archive/ArchiveError.h"
#include "common/archive/AtomicFile.h"
#include "common/archive/ByteStream.h"
#include "studio/core/ports/MessagePort.h"
#include "studio/core/project/ProjectDocument.h"
#include "studio/ui/shell/MainWindow.h"
#include "studio/ui/shell/ProjectWindow.h"
#include "studio/ui/shell/QtSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tesk {

namespace {

const char* const kLockName = "lock";
const char* const kSessionPrefix = "session-";

// The lock a running session holds for as long as its process lives.
int takeLock(const QString& path, bool wait)
{
    // O_CLOEXEC keeps programs started by the studio from inheriting the descriptor, and with it
    // the lock, after the studio has ended.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    // Waiting blocks until the lock is free; LOCK_NB fails at once while another process holds it.
    // Either failure gives -1, and the lock holds until the descriptor is closed.
    if (::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The entries of folder whose names start and end as asked. Matched by hand: a
// name filter is compiled into a regular expression, which at start-up costs
// more than reading the folder.
QStringList entriesNamed(const QString& folder, const QString& prefix, const QString& suffix,
                         QDir::Filters filters, QDir::SortFlags sort = QDir::NoSort)
{
    QStringList names = QDir(folder).entryList(filters, sort);
    names.removeIf([&](const QString& name) {
        // The size check stops a prefix and a suffix from sharing characters, as "ab" and "ba"
        // would in "aba".
        return name.size() < prefix.size() + suffix.size() || !name.startsWith(prefix) || !name.endsWith(suffix);
    });
    return names;
}

QString readText(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives the empty text.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace

RecoveryStore::RecoveryStore(MainWindow& window, const QString& folder, int intervalMs, QObject* parent)
    : QObject(parent), m_window(window), m_folder(folder)
{
    QDir().mkpath(m_folder);
    QByteArray pattern = QFile::encodeName(QDir(m_folder).filePath(QString::fromLatin1(kSessionPrefix) + "XXXXXX"));
    // mkdtemp replaces the XXXXXX with a name no other folder has yet. When it fails, m_session
    // stays empty and saveNow() writes nothing during the whole run.
    if (::mkdtemp(pattern.data())) {
        m_session = QFile::decodeName(pattern);
        m_lock = takeLock(QDir(m_session).filePath(QString::fromLatin1(kLockName)), true);
    }
    m_timer.setInterval(intervalMs);
    // Nothing is written before start() starts the timer.
    connect(&m_timer, &QTimer::timeout, this, &RecoveryStore::saveNow);
}

RecoveryStore::~RecoveryStore()
{
    // m_keep is set by keepFiles() and by abandon().
    if (!m_keep && !m_session.isEmpty())
        QDir(m_session).removeRecursively();
    releaseSession();
}

QString RecoveryStore::defaultFolder()
{
    return QFileInfo(appSettings().store().fileName()).absolutePath() + QStringLiteral("/VarekTesk.recovery");
}

void RecoveryStore::start()
{
    m_timer.start();
}

void RecoveryStore::releaseSession()
{
    // Closing the descriptor releases the flock, so a later run can take this session.
    if (m_lock >= 0)
        ::close(m_lock);
    m_lock = -1;
}

void RecoveryStore::abandon()
{
    // m_keep goes first, so forget() removes no files from here on.
    m_timer.stop();
    m_keep = true;
    releaseSession();
}

QString RecoveryStore::fileFor(int number, const char* suffix) const
{
    // For example, number 3 gives "3.tsk" and "3.path" in the session folder.
    return QDir(m_session).filePath(QString::number(number) + QLatin1String(suffix));
}

QString RecoveryStore::recoveryFile(const ProjectWindow* project) const
{
    const auto found = m_numbers.find(project);
    return found == m_numbers.end() ? QString() : fileFor(found->second, ".tsk");
}

void RecoveryStore::saveNow()
{
    if (m_session.isEmpty())
        return;
    // A project saved since the last tick is no longer modified, so its pair is removed here.
    for (ProjectWindow* project : m_window.projects()) {
        if (project->isModified())
            writeRecovery(project);
        else
            forget(project);
    }
}

void RecoveryStore::writeRecovery(ProjectWindow* project)
{
    auto found = m_numbers.find(project);
    if (found == m_numbers.end()) {
        // Numbers are never reused in a run, so a project that comes back after forget() gets a
        // new pair. Connecting again does no harm: forget() returns at once when the project has
        // no entry.
        found = m_numbers.emplace(project, m_nextNumber++).first;
        connect(project, &QObject::destroyed, this, [this, project] { forget(project); });
        connect(project, &ProjectWindow::fileUsed, this, [this, project] { forget(project); });
    }
    // The project's own file name and its title, then the project as it stands.
    const QByteArray about = (project->filePath() + QLatin1Char('\n') + project->title()).toUtf8();
    try {
        // The project is serialized into memory before either file is written, so a failure leaves
        // the pair of the last tick as it was.
        MemoryStream stream;
        Archive archive(stream, Archive::Mode::Store);
        project->document().serialize(archive);
        writeFileAtomically(QFile::encodeName(fileFor(found->second, ".path")).toStdString(),
                            std::string(about.constData(), static_cast<std::size_t>(about.size())));
        writeFileAtomically(QFile::encodeName(fileFor(found->second, ".tsk")).toStdString(), stream.bytes());
    } catch (const ArchiveError&) {
        // Tried again at the next tick; the project itself is untouched.
    }
}

void RecoveryStore::forget(const ProjectWindow* project)
{
    const auto found = m_numbers.find(project);
    // Once the files are kept, closing windows at the end of the session leaves them in place.
    if (found == m_numbers.end() || m_keep)
        return;
    QFile::remove(fileFor(found->second, ".tsk"));
    QFile::remove(fileFor(found->second, ".path"));
    m_numbers.erase(found);
}

int RecoveryStore::offerRecoveries(MessagePort& messages)
{
    int restored = 0;
    // Only folders named "session-..." are looked at.
    const QStringList sessions =
        entriesNamed(m_folder, QString::fromLatin1(kSessionPrefix), QString(), QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : sessions) {
        const QString session = QDir(m_folder).filePath(name);
        if (session == m_session)
            continue;
        // A session whose lock is held belongs to a studio that is still running.
        const int lock = takeLock(QDir(session).filePath(QString::fromLatin1(kLockName)), false);
        if (lock < 0)
            continue;
        // restoreSession() returns true in every case, so the folder goes once each of its
        // projects has been answered, while this run still holds its lock; it goes even when an
        // answer was No.
        if (restoreSession(session, messages, restored))
            QDir(session).removeRecursively();
        ::close(lock);
    }
    return restored;
}

bool RecoveryStore::restoreSession(const QString& session, MessagePort& messages, int& restored)
{
    // Sorted by name, so "10.tsk" comes before "2.tsk".
    const QStringList files = entriesNamed(session, QString(), QStringLiteral(".tsk"), QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString recovery = QDir(session).filePath(file);
        // chopped(4) drops ".tsk": "2.tsk" gives "2.path".
        const QString about = readText(recovery.chopped(4) + QStringLiteral(".path"));
        const QString original = about.section(QLatin1Char('\n'), 0, 0);
        QString title = about.section(QLatin1Char('\n'), 1);
        // A ".path" without a title line takes the title from the file name of the original.
        if (title.isEmpty())
            title = QFileInfo(original).fileName();
        const QString shown = original.isEmpty() ? title : original;
        const std::string question =
            QString::fromLatin1(kRestoreQuestion).arg(shown).toLocal8Bit().toStdString();
        const auto answer = messages.ask(question, MessagePort::Icon::Question, MessagePort::Buttons::YesNo,
                                         MessagePort::Answer::Yes);
        if (answer == MessagePort::Answer::Yes) {
            // A project that cannot be opened is left out of the count.
            if (ProjectWindow* project = ProjectWindow::openRecovered(recovery, original, title, m_window.viewServices())) {
                m_window.addProject(project);
                ++restored;
                // Safe again at once, in this session's folder.
                writeRecovery(project);
            }
        }
    }
    return true;
}

}  // namespace tesk
