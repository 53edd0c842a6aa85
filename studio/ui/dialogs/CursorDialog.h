#pragma once

#include <QDialog>

class QComboBox;

namespace tesk {

class CursorAction;

// "Cursor": the cursor shape, as the row of an unsorted list.
class CursorDialog : public QDialog {
    Q_OBJECT

public:
    explicit CursorDialog(const CursorAction& action, QWidget* parent = nullptr);

    void apply(CursorAction& action) const;
    // The chosen row, 0 to 13, or -1 when none is chosen.
    int cursor() const;

    QComboBox* cursorList() const { return m_list; }

private:
    QComboBox* m_list;
};

}  // namespace tesk
