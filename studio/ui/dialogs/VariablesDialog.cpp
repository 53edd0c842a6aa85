/*
 * Lets the user browse an ExpressionEngine's variables by category and edit the user ones.
 * Constants and Miscellaneous fill the read-only list m_names. User fills the editable
 * m_userNames, where typing over a name renames the variable and the description can be changed.
 * Typed changes wait in m_typedName and m_dirty until commit, which runs before another category,
 * row or new variable is shown, and on Done; a refused name keeps the dialog where it was.
 * m_result keeps the name last shown or committed, and m_nextNumber, the caller's counter, numbers
 * new variables.
 */
#include "studio/ui/dialogs/VariablesDialog.h"

#include "studio/core/expr/ExpressionEngine.h"
#include "studio/core/expr/ExpressionTexts.h"
#include "studio/core/ports/MessagePort.h"
#include "studio/ui/dialogs/DialogText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cstdio>

namespace tesk {

VariablesDialog::VariablesDialog(ExpressionEngine& engine, MessagePort& messages, int& nextNumber, QWidget* parent)
    : QDialog(parent), m_engine(engine), m_messages(messages), m_nextNumber(nextNumber),
      m_categories(new QComboBox(this)), m_userNames(new QComboBox(this)), m_names(new QComboBox(this)),
      m_description(new QPlainTextEdit(this)), m_add(new QPushButton(QStringLiteral("&Add"), this)),
      m_remove(new QPushButton(QStringLiteral("&Remove"), this)), m_done(new QPushButton(QStringLiteral("Done"), this))
{
    setWindowTitle(QStringLiteral("Variables"));
    m_categories->setObjectName(QStringLiteral("categories"));
    m_userNames->setObjectName(QStringLiteral("userNames"));
    m_names->setObjectName(QStringLiteral("names"));
    m_description->setObjectName(QStringLiteral("description"));
    // Sorted, so the list starts on Constants.
    m_categories->addItem(QStringLiteral("Constants"), int(VariableSlot::Constant));
    m_categories->addItem(QStringLiteral("Miscellaneous"), int(VariableSlot::Miscellaneous));
    m_categories->addItem(QStringLiteral("User"), int(VariableSlot::User));
    m_userNames->setEditable(true);
    // Typing changes only the edit text; the row's own text changes in commit, once the name is
    // accepted.
    m_userNames->setInsertPolicy(QComboBox::NoInsert);
    // Typing a new name must not jump to the row of a name it happens to match.
    m_userNames->setCompleter(nullptr);
    m_userNames->setMinimumContentsLength(24);
    m_names->setMinimumContentsLength(24);
    m_description->setTabChangesFocus(true);
    m_add->setAutoDefault(false);
    m_remove->setAutoDefault(false);
    m_done->setDefault(true);

    auto* categoryLabel = new QLabel(QStringLiteral("&Categories:"), this);
    categoryLabel->setBuddy(m_categories);
    auto* nameLabel = new QLabel(QStringLiteral("&Name:"), this);
    nameLabel->setBuddy(m_userNames);
    auto* grid = new QGridLayout;
    grid->addWidget(categoryLabel, 0, 0);
    grid->addWidget(m_categories, 0, 1);
    grid->addWidget(nameLabel, 1, 0);
    grid->addWidget(m_userNames, 1, 1);
    // Both combos share this cell, and showCategory makes only one of them visible.
    grid->addWidget(m_names, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Description:"), this), 2, 0, Qt::AlignTop);
    grid->addWidget(m_description, 2, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_done);
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);

    connect(m_categories, &QComboBox::currentIndexChanged, this, &VariablesDialog::categoryChosen);
    connect(m_userNames, &QComboBox::currentIndexChanged, this, &VariablesDialog::rowChosen);
    connect(m_names, &QComboBox::currentIndexChanged, this, &VariablesDialog::refresh);
    // textEdited fires only for the user's typing, not for setEditText, so text set by the code
    // never marks the dialog dirty.
    connect(m_userNames->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        m_typedName = text;
        m_dirty = true;
    });
    connect(m_description, &QPlainTextEdit::textChanged, this, [this] {
        // textChanged also fires for setPlainText, hence the m_filling guard set by
        // setDescriptionText.
        if (!m_filling)
            m_dirty = true;
    });
    connect(m_add, &QPushButton::clicked, this, &VariablesDialog::addVariable);
    connect(m_remove, &QPushButton::clicked, this, &VariablesDialog::removeVariable);
    connect(m_done, &QPushButton::clicked, this, &VariablesDialog::accept);

    // The first addItem already made index 0 current before the connections, so this emits nothing
    // and showCategory is called directly.
    m_categories->setCurrentIndex(0);
    showCategory();
}

bool VariablesDialog::userShown() const
{
    // Uses the category last shown, not the combo's current one: in categoryChosen the combo
    // already shows the new choice, while commit must still judge the old one.
    return m_categories->itemData(m_shownCategory).toInt() == VariableSlot::User;
}

void VariablesDialog::setDescriptionText(const QString& text)
{
    m_filling = true;
    m_description->setPlainText(text);
    m_filling = false;
}

void VariablesDialog::categoryChosen()
{
    if (!commit()) {
        // The refused edit stays where it was typed.
        const QSignalBlocker blocker(m_categories);
        // The old index is restored with signals blocked, so categoryChosen does not run again.
        m_categories->setCurrentIndex(m_shownCategory);
        return;
    }
    showCategory();
}

void VariablesDialog::showCategory()
{
    m_shownCategory = m_categories->currentIndex();
    const int code = m_categories->currentData().toInt();
    const bool user = code == VariableSlot::User;
    {
        const QSignalBlocker userBlocker(m_userNames);
        const QSignalBlocker listBlocker(m_names);
        m_userNames->clear();
        m_names->clear();
        // User items carry their slot index in UserTable; all other items carry QPoint(slot index,
        // table).
        for (int index = 0; index < ExpressionEngine::SlotCount; ++index) {
            if (user) {
                if (const VariableSlot* slot = m_engine.Variable(index, ExpressionEngine::UserTable))
                    m_userNames->addItem(toQt(slot->name), index);
                continue;
            }
            // Every table except UserTable is searched, from the last table down, for slots whose
            // category matches the chosen code.
            for (int table = ExpressionEngine::TableCount - 1; table >= 0; --table) {
                const VariableSlot* slot = m_engine.Variable(index, table);
                if (slot && slot->category == code && table != ExpressionEngine::UserTable)
                    m_names->addItem(toQt(slot->name), QPoint(index, table));
            }
        }
        if (!user)
            m_names->model()->sort(0);
        m_userNames->setVisible(user);
        m_names->setVisible(!user);
        m_userNames->setCurrentIndex(user && m_userNames->count() > 0 ? 0 : -1);
        m_names->setCurrentIndex(!user && m_names->count() > 0 ? 0 : -1);
    }
    m_userRow = user ? m_userNames->currentIndex() : -1;
    refresh();
}

void VariablesDialog::rowChosen()
{
    // A signal for the row already shown changes nothing.
    if (m_userNames->currentIndex() == m_userRow)
        return;
    const int wanted = m_userNames->currentIndex();
    if (m_dirty && m_userNames->itemText(wanted) == m_typedName) {
        // The combo itself picked the row whose name was typed when the field lost
        // the focus: that is a rename still to be committed, not a choice of row.
        const QSignalBlocker blocker(m_userNames);
        m_userNames->setCurrentIndex(m_userRow);
        m_userNames->setEditText(m_typedName);
        return;
    }
    if (!commit()) {
        // The refused name stays on the row it was typed for.
        const QSignalBlocker blocker(m_userNames);
        m_userNames->setCurrentIndex(m_userRow);
        m_userNames->setEditText(m_typedName);
        return;
    }
    {
        const QSignalBlocker blocker(m_userNames);
        // commit rewrites the old row's item text and the edit text, so the wanted row is selected
        // again, with signals blocked, before it is shown.
        m_userNames->setCurrentIndex(wanted);
    }
    m_userRow = wanted;
    refresh();
}

void VariablesDialog::refresh()
{
    // Loads the selected slot into the fields and drops any pending edit: m_typedName goes back to
    // the stored name and m_dirty to false, so callers must commit first.
    const bool user = userShown();
    const VariableSlot* slot = nullptr;
    if (user) {
        m_userRow = m_userNames->currentIndex();
        if (m_userRow >= 0)
            slot = m_engine.Variable(m_userNames->itemData(m_userRow).toInt(), ExpressionEngine::UserTable);
    } else if (m_names->currentIndex() >= 0) {
        const QPoint place = m_names->currentData().toPoint();
        slot = m_engine.Variable(place.x(), place.y());
    }
    // Add is offered only in the User category; Remove and the description are available only when
    // a user row is selected.
    const bool editable = user && m_userRow >= 0;
    m_remove->setEnabled(editable);
    m_add->setEnabled(user);
    m_description->setReadOnly(!editable);
    setDescriptionText(slot ? toQt(slot->help) : QString());
    if (user) {
        const QSignalBlocker blocker(m_userNames);
        m_userNames->setEditText(slot ? toQt(slot->name) : QString());
    }
    m_typedName = slot ? toQt(slot->name) : QString();
    m_result = slot ? slot->name : std::string();
    m_dirty = false;
}

bool VariablesDialog::commit()
{
    if (!m_dirty)
        return true;
    // Cleared before the checks and set again on each refusal, so a refused edit stays pending and
    // the next commit checks it again.
    m_dirty = false;
    if (!userShown() || m_userRow < 0)
        return true;
    const int index = m_userNames->itemData(m_userRow).toInt();
    VariableSlot* slot = m_engine.Variable(index, ExpressionEngine::UserTable);
    if (!slot)
        return true;
    const std::string typed = toStd(m_typedName);
    if (typed != slot->name) {
        if (!ExpressionEngine::IsValidName(typed)) {
            m_messages.showStop(exprtext::VariableNameInvalid);
            m_dirty = true;
            return false;
        }
        const VariableSlot* other = m_engine.FindVariable(typed);
        // A match on this same slot is not treated as a clash.
        if (other && other != slot) {
            m_messages.showStop(exprtext::VariableAlreadyDefined);
            m_dirty = true;
            return false;
        }
        slot->name = typed;
        const QSignalBlocker blocker(m_userNames);
        m_userNames->setItemText(m_userRow, toQt(typed));
        m_userNames->setEditText(toQt(typed));
    }
    // The description is stored on every dirty commit, whether or not the name changed.
    slot->help = toStd(m_description->toPlainText());
    m_result = slot->name;
    return true;
}

void VariablesDialog::addVariable()
{
    if (!commit())
        return;
    char name[32];
    // The caller's counter fills NewVariableNameFormat; snprintf cuts the name at 31 characters.
    std::snprintf(name, sizeof name, exprtext::NewVariableNameFormat, m_nextNumber);
    if (m_engine.AddVariable(name, exprtext::NewVariableHelp, ExpressionEngine::UserTable, VariableSlot::User, -1,
                             "0")) {
        int table = 0;
        int index = 0;
        // The new slot's index is looked up by name, so the new row can carry it like the rows
        // built by showCategory.
        m_engine.FindVariable(name, &table, &index);
        {
            const QSignalBlocker blocker(m_userNames);
            m_userNames->addItem(toQt(name), index);
            m_userNames->setCurrentIndex(m_userNames->count() - 1);
        }
        refresh();
    } else {
        m_messages.showStop(exprtext::VariableNotCreated);
    }
    // The counter moves on even when creation fails, so the next Add tries another name.
    ++m_nextNumber;
}

void VariablesDialog::removeVariable()
{
    if (!userShown() || m_userRow < 0)
        return;
    const int index = m_userNames->itemData(m_userRow).toInt();
    if (const VariableSlot* slot = m_engine.Variable(index, ExpressionEngine::UserTable))
        m_engine.RemoveVariable(slot->name);
    {
        const QSignalBlocker blocker(m_userNames);
        m_userNames->removeItem(m_userRow);
        m_userNames->setCurrentIndex(m_userNames->count() > 0 ? 0 : -1);
    }
    // Pending edits of the removed row are dropped, not committed.
    m_dirty = false;
    refresh();
}

void VariablesDialog::accept()
{
    // Done lands here, and a refused name keeps the dialog open; closing with Escape goes through
    // reject and skips commit.
    if (!commit())
        return;
    QDialog::accept();
}

}  // namespace tesk
