/*
 * Wraps Qt's modal file dialogs, parented to m_parent, behind the file chooser port. Each
 * request's filter string is converted to Qt's form and the start location chosen before the
 * dialog opens. An empty answer from Qt, meaning the user cancelled, becomes an empty optional;
 * save answers also get the default extension.
 */
#include "studio/ui/platform/QtFileChooser.h"

#include <QFileDialog>
#include <QFileInfo>

namespace tesk {

QString QtFileChooser::qtFilter(const std::string& filter)
{
    // The filter alternates description and patterns, so entries are read in pairs. For "HTML
    // Files (*.html, *.htm)|*.htm;*.html|All Files (*.*)|*.*||" the parts are two pairs followed
    // by two empty strings.
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        // The trailing "||" yields an empty description, which ends the list; an unpaired last
        // part is dropped by the loop test.
        if (parts[i].isEmpty())
            break;
        QString description = parts[i];
        const int bracket = description.indexOf(QLatin1String(" ("));
        // The description's own bracketed list is cut off and rebuilt from the pattern part, so
        // "HTML Files (*.html, *.htm)" shows "(*.htm *.html)".
        if (bracket >= 0)
            description.truncate(bracket);
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        filters << description + QLatin1String(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters.join(QLatin1String(";;"));
}

QString QtFileChooser::withDefaultExtension(const QString& path, const std::string& extension)
{
    // Only the file name's suffix counts: "report" with "html" becomes "report.html", while
    // "report.htm" is returned unchanged.
    if (extension.empty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + QString::fromStdString(extension);
}

QString QtFileChooser::startPath(const Request& request)
{
    return QString::fromStdString(request.initialPath.empty() ? request.initialFolder : request.initialPath);
}

std::optional<std::string> QtFileChooser::chooseSaveFile(const Request& request)
{
    QFileDialog::Options options;
    if (!request.confirmOverwrite)
        options |= QFileDialog::DontConfirmOverwrite;
    const QString path =
        QFileDialog::getSaveFileName(m_parent, QString(), startPath(request), qtFilter(request.filter), nullptr, options);
    // An empty path is a cancelled dialog, not a file.
    if (path.isEmpty())
        return std::nullopt;
    return withDefaultExtension(path, request.defaultExtension).toStdString();
}

std::optional<std::string> QtFileChooser::chooseOpenFile(const Request& request)
{
    const QString path = QFileDialog::getOpenFileName(m_parent, QString(), startPath(request), qtFilter(request.filter));
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

}  // namespace tesk
