/*
 * Asks for a plug-in file through an editable combo box that is filled from the plug-in file
 * history, next to a browse button that defers to a FileChooserPort. The constructor proposes the
 * history's front entry, and browse() only writes the chosen path into the edit text. OK runs the
 * optional check on the current text. Only text that passes is added to the history before the
 * dialog closes.
 */
#include "studio/ui/dialogs/OvixFileDialog.h"

#include "studio/core/ports/FileChooserPort.h"
#include "studio/ui/dialogs/DialogHistories.h"
#include "studio/ui/dialogs/DialogText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace tesk {

OvixFileDialog::OvixFileDialog(DialogHistories& histories, FileChooserPort* files, FileCheck fileAccepted,
                               QWidget* parent)
    : QDialog(parent), m_histories(histories), m_files(files), m_fileAccepted(std::move(fileAccepted)),
      m_file(new QComboBox(this)), m_browse(browseButton(this, QStringLiteral("browse")))
{
    setWindowTitle(QStringLiteral("Ovix"));
    m_file->setObjectName(QStringLiteral("file"));
    DialogHistories::makeEditable(m_file);
    m_file->setMinimumContentsLength(36);
    // An empty history proposes an empty text; otherwise the front entry is passed as the current
    // one.
    DialogHistories::fill(m_file, histories.pluginFiles, histories.pluginFiles.empty() ? std::string()
                                                                                        : histories.pluginFiles.front());
    auto* label = new QLabel(QStringLiteral("&File:"), this);
    label->setBuddy(m_file);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_file, 1);
    row->addWidget(m_browse);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(okCancelButtons(this));
    connect(m_browse, &QToolButton::clicked, this, &OvixFileDialog::browse);
    m_file->setFocus();
}

std::string OvixFileDialog::file() const
{
    return toStd(m_file->currentText());
}

void OvixFileDialog::browse()
{
    // Without a chooser port the browse button does nothing.
    if (!m_files)
        return;
    FileChooserPort::Request request;
    request.defaultExtension = "ovix";
    request.filter = "Ovix Files (*.ovix)|*.ovix|All Files (*.*)|*.*||";
    request.mustExist = true;
    // A cancelled chooser leaves the field as it was.
    if (const auto chosen = m_files->chooseOpenFile(request))
        m_file->setEditText(toQt(*chosen));
}

void OvixFileDialog::accept()
{
    // A refusal keeps the dialog open with the focus in the field and its text selected, ready to
    // be retyped.
    if (m_fileAccepted && !m_fileAccepted(file())) {
        m_file->setFocus();
        m_file->lineEdit()->selectAll();
        return;
    }
    // The history only takes text that was accepted, and it is stored before QDialog::accept ends
    // exec.
    DialogHistories::remember(m_histories.pluginFiles, file());
    QDialog::accept();
}

}  // namespace tesk
