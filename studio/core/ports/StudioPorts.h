#pragma once

#include <string>

namespace tesk {

class MessagePort;
class SettingsPort;
class FileChooserPort;
class HintWordsPort;
class PickerPort;
class ActionEditorPort;

// Everything the project spine needs from the desktop, handed to a document and
// from there to its object records and actions. Only messages is required; a
// missing chooser cancels, missing hint words are not kept, a missing picker
// answers the empty text, a missing action editor changes nothing.
struct StudioPorts {
    MessagePort* messages = nullptr;
    SettingsPort* settings = nullptr;
    FileChooserPort* files = nullptr;
    HintWordsPort* hints = nullptr;
    PickerPort* pickers = nullptr;
    ActionEditorPort* actionEditor = nullptr;
    // The folder that relative plug-in and resource names resolve against, ending
    // with a separator; empty means the folder of the running executable.
    std::string studioFolder;
};

}  // namespace tesk
