/*
 * Starts a browser for a preview in one of two ways. A command line is run detached with CLASSPATH
 * set only in its own environment. Otherwise the desktop's default handler opens the file, and the
 * studio's own CLASSPATH is changed for that call and then restored.
 */
#include "studio/ui/platform/QtBrowser.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QUrl>

namespace tesk {

namespace {

constexpr const char* kClassPath = "CLASSPATH";

// Sets CLASSPATH for what the desktop starts during its lifetime, then puts the
// previous value back (an empty value removes the variable).
class ClassPathForChild {
public:
    explicit ClassPathForChild(const std::string& classPath)
        : m_wasSet(qEnvironmentVariableIsSet(kClassPath)), m_previous(qgetenv(kClassPath))
    {
        qputenv(kClassPath, QByteArray::fromStdString(classPath));
    }
    ~ClassPathForChild()
    {
        if (m_wasSet && !m_previous.isEmpty())
            qputenv(kClassPath, m_previous);
        else
            qunsetenv(kClassPath);
    }
    ClassPathForChild(const ClassPathForChild&) = delete;
    ClassPathForChild& operator=(const ClassPathForChild&) = delete;

private:
    bool m_wasSet;
    QByteArray m_previous;
};

}  // namespace

QStringList QtBrowser::splitCommand(const QString& command)
{
    const QString trimmed = command.trimmed();
    if (trimmed.isEmpty())
        return {};
    // A path to an existing file is taken whole, so a program path containing spaces is not split
    // into arguments.
    if (QFileInfo(trimmed).isFile())
        return {trimmed};
    return QProcess::splitCommand(trimmed);
}

bool QtBrowser::startProgram(const std::string& command, const std::string& location,
                             const std::string& workingFolder, const std::string& classPath)
{
    QStringList arguments = splitCommand(QString::fromStdString(command));
    if (arguments.isEmpty())
        return false;
    QProcess process;
    // The first word is the program and the page location is appended as the last argument: "run
    // --flag" starts run with --flag and then the location.
    process.setProgram(arguments.takeFirst());
    arguments << QString::fromStdString(location);
    process.setArguments(arguments);
    process.setWorkingDirectory(QString::fromStdString(workingFolder));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kClassPath), QString::fromStdString(classPath));
    process.setProcessEnvironment(environment);
    // Output is sent to the null device so that the detached browser writes nothing into the
    // studio's terminal.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

bool QtBrowser::openWithDefaultHandler(const std::string& path, const std::string&, const std::string& classPath)
{
    ClassPathForChild classes(classPath);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace tesk
