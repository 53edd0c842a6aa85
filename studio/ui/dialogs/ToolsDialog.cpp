/*
 * Edits a copy of the Tools menu entries. m_tools holds the data and the list widget only mirrors
 * it. Each insert, removal or move changes m_tools, then fillList rebuilds the list and selects a
 * row, which fills the name and command fields through rowChosen. Typing in the fields writes
 * straight back into the selected entry, and accept checks every entry before closing.
 */
#include "studio/ui/dialogs/ToolsDialog.h"

#include "studio/ui/dialogs/DialogText.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace tesk {

namespace {
// This is the display text of separator rows only; it never enters m_tools.
const QString kSeparatorText = QStringLiteral("\u2014\u2014\u2014\u2014 separator \u2014\u2014\u2014\u2014");
}

ToolsDialog::ToolsDialog(std::vector<ToolEntry> tools, QWidget* parent)
    : QDialog(parent), m_tools(std::move(tools)), m_list(new QListWidget(this)), m_name(new QLineEdit(this)),
      m_command(new QLineEdit(this)), m_add(new QPushButton(QStringLiteral("&Add"), this)),
      m_separator(new QPushButton(QStringLiteral("Add &Separator"), this)),
      m_remove(new QPushButton(QStringLiteral("&Remove"), this)),
      m_up(new QPushButton(QStringLiteral("Move &Up"), this)),
      m_down(new QPushButton(QStringLiteral("Move &Down"), this))
{
    setWindowTitle(QStringLiteral("Customize Tools"));
    m_list->setObjectName(QStringLiteral("entries"));
    m_name->setObjectName(QStringLiteral("name"));
    m_command->setObjectName(QStringLiteral("command"));
    m_command->setPlaceholderText(QStringLiteral("program and arguments, e.g. gedit \"my notes.txt\""));
    // Turned off so that pressing Enter while one of these buttons has focus does not press it.
    for (QPushButton* button : {m_add, m_separator, m_remove, m_up, m_down})
        button->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Name:"), m_name);
    form->addRow(QStringLiteral("&Command:"), m_command);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_add, m_separator, m_remove, m_up, m_down})
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(m_list, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(form);
    layout->addWidget(okCancelButtons(this));
    resize(520, 360);

    connect(m_list, &QListWidget::currentRowChanged, this, &ToolsDialog::rowChosen);
    connect(m_name, &QLineEdit::textEdited, this, &ToolsDialog::fieldsEdited);
    connect(m_command, &QLineEdit::textEdited, this, &ToolsDialog::fieldsEdited);
    connect(m_add, &QPushButton::clicked, this, [this] { insertEntry({"New Tool", ""}); });
    connect(m_separator, &QPushButton::clicked, this, [this] { insertEntry({"_", "_"}); });
    connect(m_remove, &QPushButton::clicked, this, &ToolsDialog::removeEntry);
    connect(m_up, &QPushButton::clicked, this, [this] { moveEntry(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { moveEntry(1); });
    // An empty list starts with no selection, so the fields start disabled.
    fillList(m_tools.empty() ? -1 : 0);
}

void ToolsDialog::fillList(int current)
{
    // clear() and the adds move the current row and fire currentRowChanged; the flag makes
    // rowChosen ignore those changes until the list is whole.
    m_filling = true;
    m_list->clear();
    for (const ToolEntry& entry : m_tools)
        m_list->addItem(entry.isSeparator() ? kSeparatorText : toQt(entry.name));
    m_filling = false;
    m_list->setCurrentRow(current);
    // setCurrentRow emits nothing when the row did not change, so rowChosen is also called here to
    // refresh the fields and buttons.
    rowChosen();
}

void ToolsDialog::rowChosen()
{
    if (m_filling)
        return;
    const int row = m_list->currentRow();
    const ToolEntry* entry = row >= 0 && row < static_cast<int>(m_tools.size()) ? &m_tools[row] : nullptr;
    const bool editable = entry && !entry->isSeparator();
    // setText does not fire textEdited, so filling the fields does not write back into the entry
    // through fieldsEdited.
    m_name->setText(editable ? toQt(entry->name) : QString());
    m_command->setText(editable ? toQt(entry->command) : QString());
    m_name->setEnabled(editable);
    m_command->setEnabled(editable);
    updateButtons();
}

void ToolsDialog::fieldsEdited()
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= static_cast<int>(m_tools.size()) || m_tools[row].isSeparator())
        return;
    m_tools[row].name = toStd(m_name->text());
    m_tools[row].command = toStd(m_command->text());
    // Updates the row text in place instead of rebuilding the list with fillList.
    m_list->item(row)->setText(m_name->text());
}

void ToolsDialog::insertEntry(const ToolEntry& entry)
{
    if (static_cast<int>(m_tools.size()) >= kMaxEntries)
        return;
    // Inserts after the current row; with no selection, currentRow is -1 and the entry goes to the
    // top.
    const int row = m_list->currentRow() + 1;
    m_tools.insert(m_tools.begin() + row, entry);
    fillList(row);
    if (!entry.isSeparator()) {
        m_name->setFocus();
        m_name->selectAll();
    }
}

void ToolsDialog::removeEntry()
{
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    m_tools.erase(m_tools.begin() + row);
    // For example, removing row 2 of three leaves two entries and selects row 1; removing the only
    // entry gives -1 and clears the fields.
    fillList(qMin(row, static_cast<int>(m_tools.size()) - 1));
}

void ToolsDialog::moveEntry(int step)
{
    const int row = m_list->currentRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= static_cast<int>(m_tools.size()))
        return;
    std::swap(m_tools[row], m_tools[target]);
    // Selecting the target keeps the moved entry selected, so repeated presses keep moving it.
    fillList(target);
}

void ToolsDialog::updateButtons()
{
    const int row = m_list->currentRow();
    const int count = static_cast<int>(m_tools.size());
    const bool room = count < kMaxEntries;
    m_add->setEnabled(room);
    m_separator->setEnabled(room);
    m_remove->setEnabled(row >= 0);
    m_up->setEnabled(row > 0);
    // Down needs a row below: with 4 entries it is enabled for rows 0 to 2.
    m_down->setEnabled(row >= 0 && row < count - 1);
}

void ToolsDialog::accept()
{
    // The settings keep "name|command"; a name needs text and no "|".
    for (int row = 0; row < static_cast<int>(m_tools.size()); ++row) {
        const ToolEntry& entry = m_tools[row];
        if (entry.isSeparator())
            continue;
        // A name of "_" is refused because it is the name Add Separator gives its entries.
        const bool badName = entry.name.empty() || entry.name.find('|') != std::string::npos || entry.name == "_";
        const bool badCommand = entry.command.find('|') != std::string::npos;
        if (badName || badCommand) {
            // Selecting the row fills the fields through rowChosen before the warning, so the
            // focused field shows the bad text.
            m_list->setCurrentRow(row);
            QLineEdit* field = badName ? m_name : m_command;
            QMessageBox::warning(this, windowTitle(),
                                 badName ? QStringLiteral("A tool needs a name without \"|\".")
                                         : QStringLiteral("A tool's command cannot contain \"|\"."));
            field->setFocus();
            field->selectAll();
            return;
        }
    }
    QDialog::accept();
}

}  // namespace tesk
