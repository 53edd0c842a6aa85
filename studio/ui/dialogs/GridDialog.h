#pragma once

#include "studio/ui/views/CanvasMapping.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace tesk {

class MessagePort;

// "Grid": snap and show switches and the spacing (3 to 100 pixels each way).
// OK refuses a spacing out of range with the standard message and stays open.
class GridDialog : public QDialog {
    Q_OBJECT

public:
    GridDialog(const GridSettings& grid, MessagePort& messages, QWidget* parent = nullptr);

    GridSettings values() const { return m_grid; }

    QCheckBox* snapBox() const { return m_snap; }
    QCheckBox* showBox() const { return m_show; }
    QLineEdit* widthField() const { return m_width; }
    QLineEdit* heightField() const { return m_height; }

    void accept() override;

private:
    GridSettings m_grid;
    MessagePort& m_messages;
    QCheckBox* m_snap;
    QCheckBox* m_show;
    QLineEdit* m_width;
    QLineEdit* m_height;
};

}  // namespace tesk
