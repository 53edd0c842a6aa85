#pragma once

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace tesk {

class CopyDialog;
class FileChooserPort;
class FileSystemPort;
class FolderChooserPort;
class MessagePort;
class ProjectDocument;
class SettingsPort;

// "Publish": the page and every file the project's page needs, and the copy of
// the chosen ones into one folder (with the Copy progress window).
class PublishDialog : public QDialog {
    Q_OBJECT

public:
    struct Services {
        MessagePort& messages;
        SettingsPort& settings;
        FolderChooserPort& folders;
        FileSystemPort& fileSystem;
        FileChooserPort* files = nullptr;
        // "Generate Page...": writes a page where the user chooses.
        std::function<void()> generatePage;
        std::string studioFolder;
    };

    PublishDialog(ProjectDocument& document, Services services, QWidget* parent = nullptr);

    // The HTML Page field as the dialog ends.
    std::string htmlPage() const;
    const std::vector<std::string>& publishList() const { return m_list; }

    QLineEdit* htmlPageField() const { return m_htmlPage; }
    QListWidget* resourceList() const { return m_resources; }
    QToolButton* browsePageButton() const { return m_browse; }
    QPushButton* generateButton() const { return m_generate; }
    QPushButton* copyButton() const { return m_copy; }
    QPushButton* selectAllButton() const { return m_selectAll; }
    QPushButton* doneButton() const { return m_done; }
    // The progress window while a copy runs, otherwise null.
    CopyDialog* copyDialog() const { return m_copyDialog; }

    void copyLocally();

private:
    void browsePage();

    ProjectDocument& m_document;
    Services m_services;
    std::vector<std::string> m_list;
    QLineEdit* m_htmlPage;
    QToolButton* m_browse;
    QPushButton* m_generate;
    QListWidget* m_resources;
    QPushButton* m_copy;
    QPushButton* m_selectAll;
    QPushButton* m_done;
    CopyDialog* m_copyDialog = nullptr;
};

}  // namespace tesk
