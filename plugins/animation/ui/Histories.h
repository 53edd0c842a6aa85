#pragma once

#include <QStringList>

class QComboBox;

namespace tesk::animation {

// The texts recently confirmed in the plug-in's dialogs, newest first, shared by
// every dialog for as long as the plug-in is loaded and never stored.
struct Histories {
    QStringList images;  // Background and Frame Properties image boxes
    QStringList audio;   // Frame Properties audio box
    QStringList urls;    // Frame Properties URL box
};

// Puts value at the front of history unless it is already the first entry. Empty
// values are remembered too (they are skipped when a box is filled).
void remember(QStringList& history, const QString& value);

// Makes box a box to type into that offers a history: what is typed stays as
// typed (no completion from the history, nothing added to it).
void makeHistoryEditable(QComboBox* box);

// Fills an editable combo box with the non-empty entries of history (each once,
// in history order or sorted) and then shows text in its edit field.
void fillHistoryBox(QComboBox* box, const QStringList& history, bool sorted, const QString& text);

}  // namespace tesk::animation
