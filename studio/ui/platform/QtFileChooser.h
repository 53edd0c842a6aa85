#pragma once

#include "studio/core/ports/FileChooserPort.h"

#include <QString>

class QWidget;

namespace tesk {

// The desktop's file choosers.
class QtFileChooser : public FileChooserPort {
public:
    explicit QtFileChooser(QWidget* parent = nullptr) : m_parent(parent) {}

    std::optional<std::string> chooseSaveFile(const Request& request) override;
    std::optional<std::string> chooseOpenFile(const Request& request) override;

    // "HTML Files (*.html, *.htm)|*.htm;*.html|All Files (*.*)|*.*||" as Qt writes
    // filters: "HTML Files (*.htm *.html);;All Files (*)".
    static QString qtFilter(const std::string& filter);
    // The name with ".ext" added when it has no extension of its own.
    static QString withDefaultExtension(const QString& path, const std::string& extension);

private:
    // The initial path, or the initial folder without one.
    static QString startPath(const Request& request);

    QWidget* m_parent;
};

}  // namespace tesk
