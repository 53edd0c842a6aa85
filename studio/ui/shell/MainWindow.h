#pragma once

#include <QMainWindow>

namespace tesk {

// The studio's main window.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace tesk
