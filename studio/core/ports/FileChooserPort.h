#pragma once

#include <optional>
#include <string>

namespace tesk {

// The file choosers. Filters are written as the studio's resources write them:
// "Description|patterns|Description|patterns||", patterns separated by ";".
class FileChooserPort {
public:
    struct Request {
        std::string defaultExtension;  // without dot, appended when the name has none
        std::string initialPath;
        std::string initialFolder;     // where the chooser opens when there is no initial path
        std::string filter;
        bool mustExist = false;        // open choosers: the file and its path must exist
        bool confirmOverwrite = false; // save choosers: ask before replacing a file
    };

    virtual ~FileChooserPort() = default;

    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<std::string> chooseSaveFile(const Request& request) = 0;
    virtual std::optional<std::string> chooseOpenFile(const Request& request) = 0;
};

}  // namespace tesk
