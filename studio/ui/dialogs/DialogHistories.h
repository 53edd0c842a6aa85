#pragma once

#include <string>
#include <vector>

class QComboBox;

namespace tesk {

// The per-run memory of the studio's dialogs: the newest-first lists that their
// combo boxes offer (never stored), and the counter that names new variables.
// The application object owns one and hands it to the dialogs.
class DialogHistories {
public:
    using List = std::vector<std::string>;

    // urls starts with the maker's address and e-mail link, pluginFiles with the
    // studio's own plug-in file; the other lists start empty.
    DialogHistories(List urls, List pluginFiles);
    DialogHistories() = default;

    List urls;
    List conditions;
    List assignments;
    List audioFiles;
    List pluginFiles;

    // The number that the next "MyVariable%i" proposed by the Variables dialog gets.
    int nextVariableNumber = 1;

    // Puts value at the front unless it already is the first entry (duplicates
    // further down stay).
    static void remember(List& list, const std::string& value);
    // Makes combo a box to type into that offers a list: what is typed stays as
    // typed (no completion from the list, nothing added to it).
    static void makeEditable(QComboBox* combo);
    // Fills combo with the list's entries, empty ones skipped, and sets its text.
    static void fill(QComboBox* combo, const List& list, const std::string& text);
};

}  // namespace tesk
