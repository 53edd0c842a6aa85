#pragma once

#include <QDialog>

#include <string>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace tesk {

class ExpressionEngine;
class MessagePort;

// "Variables": browses an object's constants and runtime variables and adds,
// renames, describes and removes its user variables. Edits of the name and the
// description are committed before every change of category or row, before Add
// and on Done; a refused name keeps the dialog where it was.
class VariablesDialog : public QDialog {
    Q_OBJECT

public:
    // nextNumber numbers the "MyVariable%i" names proposed by Add; it lives as long
    // as the studio runs and grows at every Add.
    VariablesDialog(ExpressionEngine& engine, MessagePort& messages, int& nextNumber, QWidget* parent = nullptr);

    // The name of the variable selected when the dialog closed ("" for none).
    const std::string& result() const { return m_result; }

    QComboBox* categoryList() const { return m_categories; }
    QComboBox* userNameField() const { return m_userNames; }
    QComboBox* nameList() const { return m_names; }
    QPlainTextEdit* descriptionField() const { return m_description; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* removeButton() const { return m_remove; }
    QPushButton* doneButton() const { return m_done; }

    void accept() override;

private:
    bool userShown() const;
    void showCategory();
    void categoryChosen();
    void rowChosen();
    void refresh();
    bool commit();
    void addVariable();
    void removeVariable();
    void setDescriptionText(const QString& text);

    ExpressionEngine& m_engine;
    MessagePort& m_messages;
    int& m_nextNumber;
    QComboBox* m_categories;
    QComboBox* m_userNames;
    QComboBox* m_names;
    QPlainTextEdit* m_description;
    QPushButton* m_add;
    QPushButton* m_remove;
    QPushButton* m_done;
    int m_shownCategory = 0;  // the category row whose names are shown
    int m_userRow = -1;       // the selected user row
    bool m_dirty = false;
    bool m_filling = false;
    QString m_typedName;  // the name field as the user left it
    std::string m_result;
};

}  // namespace tesk
