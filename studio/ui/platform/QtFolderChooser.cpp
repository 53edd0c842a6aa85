/*
 * Asks the user for an existing folder through Qt's modal folder dialog, answering an empty
 * optional when the dialog is cancelled.
 */
#include "studio/ui/platform/QtFolderChooser.h"

#include <QFileDialog>

namespace tesk {

std::optional<std::string> QtFolderChooser::chooseFolder(const std::string& title, const std::string& initialFolder)
{
    const QString folder = QFileDialog::getExistingDirectory(m_parent, QString::fromStdString(title),
                                                             QString::fromStdString(initialFolder),
                                                             QFileDialog::ShowDirsOnly);
    // Qt reports a cancelled dialog as an empty string.
    if (folder.isEmpty())
        return std::nullopt;
    return folder.toStdString();
}

}  // namespace tesk
