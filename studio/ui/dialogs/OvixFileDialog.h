#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QComboBox;
class QToolButton;

namespace tesk {

class DialogHistories;
class FileChooserPort;

// "Ovix": the plug-in file of an object to insert, offered from the plug-in file
// history. OK asks fileAccepted (which explains a refusal itself).
class OvixFileDialog : public QDialog {
    Q_OBJECT

public:
    using FileCheck = std::function<bool(const std::string& text)>;

    OvixFileDialog(DialogHistories& histories, FileChooserPort* files, FileCheck fileAccepted,
                   QWidget* parent = nullptr);

    std::string file() const;
    QComboBox* fileField() const { return m_file; }
    QToolButton* browseFileButton() const { return m_browse; }

    void accept() override;

private:
    void browse();

    DialogHistories& m_histories;
    FileChooserPort* m_files;
    FileCheck m_fileAccepted;
    QComboBox* m_file;
    QToolButton* m_browse;
};

}  // namespace tesk
