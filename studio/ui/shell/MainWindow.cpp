#include "studio/ui/shell/MainWindow.h"

#include "tesk/Version.h"

namespace tesk {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QString::fromLatin1(version::kProductName));
    resize(900, 640);
}

}  // namespace tesk
