// The yardstick of the studio's start-up: a bare Qt main window with a menu bar
// of a few menus, started and ended the way bench_startup starts and ends the
// studio (TESK_EXIT_WHEN_IDLE=1 closes it once painted and idle), in the window
// the studio opens on its first start.
#include "studio/ui/shell/ExitWhenIdle.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&New"));
    file->addAction(QStringLiteral("&Open..."));
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
    QMenu* edit = window.menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("&Undo"));
    edit->addAction(QStringLiteral("&Redo"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    // The size and place the studio takes on its first start, so that both paint
    // and hand the X server the same area.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QRect placed(QPoint(0, 0), area.size() * 0.85);
    placed.moveCenter(area.center());
    window.setGeometry(placed);
    tesk::exitWhenIdleIfAsked(window);
    window.show();
    return app.exec();
}
