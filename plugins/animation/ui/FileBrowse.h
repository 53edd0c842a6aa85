#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QToolButton;
class QWidget;

namespace tesk::animation {

// The file filters of the plug-in's choosers, in the form "Text|patterns|...||".
inline constexpr const char* kBackgroundImageFilter = "Image Files (*.jpg,*.gif)|*.jpg;*.jpeg;*.gif|All Files (*.*)|*.*||";
inline constexpr const char* kFrameImageFilter =
    "Image Files (*.gif, *.jpg, *.jpeg)|*.gif;*.jpg;*.jpeg|All Files (*.*)|*.*||";
inline constexpr const char* kFrameAudioFilter = "Audio Files (*.au)|*.au|All Files (*.*)|*.*||";
inline constexpr const char* kFramesEditorFilter =
    "Image Files (*.jpg,*.gif,*.jpeg)|*.jpg;*.jpeg;*.gif|All Files (*.*)|*.*||";

// The name filters of a file dialog for such a filter: "Image Files (*.jpg *.jpeg
// *.gif)", "All Files (*)" (on this system a file need not have an extension).
QStringList nameFilters(const char* filter);

// Makes a project's file name full (relative names refer to the studio's folder).
using PathResolver = std::function<QString(const QString&)>;

// A "..." button beside box that opens a file chooser on the file the box names
// (made full by resolve) and puts the chosen file's full path into the box.
// Only existing files can be chosen.
QToolButton* makeBrowseButton(QComboBox* box, const char* filter, const QString& defaultSuffix,
                              PathResolver resolve, QWidget* parent);

}  // namespace tesk::animation
