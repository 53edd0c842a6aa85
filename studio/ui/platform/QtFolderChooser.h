#pragma once

#include "studio/core/ports/FolderChooserPort.h"

class QWidget;

namespace tesk {

// The desktop's folder chooser, file-system folders only.
class QtFolderChooser : public FolderChooserPort {
public:
    explicit QtFolderChooser(QWidget* parent = nullptr) : m_parent(parent) {}

    std::optional<std::string> chooseFolder(const std::string& title, const std::string& initialFolder) override;

private:
    QWidget* m_parent;
};

}  // namespace tesk
