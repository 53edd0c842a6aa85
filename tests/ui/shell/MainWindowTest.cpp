#include "studio/ui/shell/MainWindow.h"

#include <QtTest>

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void showsWithProductTitle()
    {
        tesk::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.windowTitle().contains(QStringLiteral("VarekTesk")));
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
