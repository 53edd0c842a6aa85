#pragma once

namespace tesk {

class DialogHistories;
class PickerDialogs;

// Registers the project commands that run the studio's dialogs with every
// project window: Publish, Insert Ovix, Remove Ovix, Variables, Functions and
// Embedded Expressions. The histories and pickers outlive every window.
void registerDialogCommands(DialogHistories& histories, PickerDialogs& pickers);

}  // namespace tesk
