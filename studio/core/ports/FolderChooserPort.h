#pragma once

#include <optional>
#include <string>

namespace tesk {

// The folder chooser: the user picks an existing file-system folder.
class FolderChooserPort {
public:
    virtual ~FolderChooserPort() = default;

    // The chosen folder, or nothing when the user cancelled. initialFolder is
    // selected when the chooser opens (ignored when empty).
    virtual std::optional<std::string> chooseFolder(const std::string& title, const std::string& initialFolder) = 0;
};

}  // namespace tesk
