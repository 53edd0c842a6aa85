/*
 * Keeps the dialogs' newest-first history lists, with helpers that push a value to the front and
 * load a list into an editable combo.
 */
#include "studio/ui/dialogs/DialogHistories.h"
#include "studio/ui/dialogs/DialogText.h"

#include <QComboBox>

#include <utility>

namespace tesk {

DialogHistories::DialogHistories(List urlList, List pluginFileList)
    : urls(std::move(urlList)), pluginFiles(std::move(pluginFileList))
{
}

void DialogHistories::remember(List& list, const std::string& value)
{
    // Only the first entry is compared, so remembering "a" in ["b","a"] gives ["a","b","a"].
    if (list.empty() || list.front() != value)
        list.insert(list.begin(), value);
}

void DialogHistories::makeEditable(QComboBox* combo)
{
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
}

void DialogHistories::fill(QComboBox* combo, const List& list, const std::string& text)
{
    combo->clear();
    for (const std::string& entry : list) {
        if (!entry.empty())
            combo->addItem(toQt(entry));
    }
    // Clearing the index stops the combo from showing the first entry instead of the given text.
    combo->setCurrentIndex(-1);
    combo->setEditText(toQt(text));
}

}  // namespace tesk
