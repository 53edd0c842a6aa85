/*
 * Keeps newest-first string histories and loads them into editable combo boxes.
 */
#include "plugins/animation/ui/Histories.h"

#include <QComboBox>

namespace tesk::animation {

void remember(QStringList& history, const QString& value)
{
    // Only the first entry is compared, so remembering "a" over ["b","a"] gives ["a","b","a"]; the
    // duplicate is dropped when a box is filled.
    if (history.isEmpty() || history.first() != value)
        history.prepend(value);
}

void makeHistoryEditable(QComboBox* box)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
}

void fillHistoryBox(QComboBox* box, const QStringList& history, bool sorted, const QString& text)
{
    QStringList entries;
    for (const QString& entry : history)
        if (!entry.isEmpty() && !entries.contains(entry))
            entries << entry;
    if (sorted)
        entries.sort(Qt::CaseInsensitive);
    box->clear();
    box->addItems(entries);
    // Clearing the choice first keeps the first item from sitting in the edit field before text is
    // set.
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

}  // namespace tesk::animation
