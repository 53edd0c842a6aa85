#pragma once

#include "plugins/animation/ui/DialogServices.h"
#include "plugins/animation/ui/EditValues.h"

#include <QFileDialog>
#include <QHash>
#include <QIcon>

class QListWidget;
class QPushButton;

namespace tesk::animation {

// "Edit Frames": a file browser with the "Frame Sequence" panel beside it. Files
// chosen in the browser are inserted as frames before or after the selected one
// (confirming a file with a double-click or Enter inserts it after); each frame's
// audio and URL are set in Frame Properties. The panel's OK ends the dialog.
class FrameAssignDialog : public QFileDialog {
    Q_OBJECT

public:
    FrameAssignDialog(const FrameList& frames, const DialogServices& services, QWidget* parent = nullptr);

    // The sequence as edited; the caller takes it only after OK.
    const FrameList& frames() const { return m_frames; }

    QListWidget* sequence() const { return m_sequence; }
    QPushButton* insertBeforeButton() const { return m_insertBefore; }
    QPushButton* insertAfterButton() const { return m_insertAfter; }
    QPushButton* removeButton() const { return m_remove; }
    QPushButton* propertiesButton() const { return m_properties; }
    QPushButton* okButton() const { return m_ok; }

    // The file chosen in the browser, or "" when none (folders do not count).
    QString chosenFile() const;

    // The text of a frame's line: the image, then audio and URL in brackets.
    static QString lineText(const FrameList& frames, std::size_t index);

    // A file confirmed in the browser goes after the selected frame; a folder is
    // opened as usual.
    void accept() override;

private:
    QWidget* makePanel();
    void placePanel(QWidget* panel);
    void insertFrame(bool before);
    void removeFrame();
    void editProperties();
    void rebuildList(int selected);
    void updateButtons();
    int selectedRow() const;
    QIcon thumbnail(const std::string& image);

    FrameList m_frames;
    DialogServices m_services;
    QHash<QString, QIcon> m_thumbnails;
    QListWidget* m_sequence = nullptr;
    QPushButton* m_insertBefore = nullptr;
    QPushButton* m_insertAfter = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_properties = nullptr;
    QPushButton* m_ok = nullptr;
};

}  // namespace tesk::animation
