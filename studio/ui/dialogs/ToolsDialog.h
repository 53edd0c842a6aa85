/*
 * Declares the Customize Tools dialog, which edits its own copy of a ToolEntry vector. The caller
 * reads the result through tools() after an accepted dialog. The widget getters give direct access
 * to each control.
 */
#pragma once

#include "studio/ui/shell/StudioSettings.h"

#include <QDialog>

#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace tesk {

// "Customize Tools": adds, removes, reorders and edits the entries of the Tools
// menu (programs and separators), so nobody has to edit the settings file.
class ToolsDialog : public QDialog {
    Q_OBJECT

public:
    // Allows one entry per tool id from kFirstToolId through kLastToolId inclusive; Add and Add
    // Separator are disabled once this count is reached.
    static constexpr int kMaxEntries = kLastToolId - kFirstToolId + 1;

    explicit ToolsDialog(std::vector<ToolEntry> tools, QWidget* parent = nullptr);

    const std::vector<ToolEntry>& tools() const { return m_tools; }

    QListWidget* entryList() const { return m_list; }
    QLineEdit* nameField() const { return m_name; }
    QLineEdit* commandField() const { return m_command; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* separatorButton() const { return m_separator; }
    QPushButton* removeButton() const { return m_remove; }
    QPushButton* upButton() const { return m_up; }
    QPushButton* downButton() const { return m_down; }

    void accept() override;

private:
    void fillList(int current);
    void rowChosen();
    void fieldsEdited();
    void insertEntry(const ToolEntry& entry);
    void removeEntry();
    void moveEntry(int step);
    void updateButtons();

    std::vector<ToolEntry> m_tools;
    QListWidget* m_list;
    QLineEdit* m_name;
    QLineEdit* m_command;
    QPushButton* m_add;
    QPushButton* m_separator;
    QPushButton* m_remove;
    QPushButton* m_up;
    QPushButton* m_down;
    // Set while fillList rebuilds the list, so rowChosen ignores the selection changes the rebuild
    // causes.
    bool m_filling = false;
};

}  // namespace tesk
