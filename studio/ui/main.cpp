#include "studio/ui/shell/MainWindow.h"

#include "tesk/Version.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QString::fromLatin1(tesk::version::kCompanyName));
    QApplication::setApplicationName(QString::fromLatin1(tesk::version::kProductName));
    QApplication::setApplicationVersion(QString::fromLatin1(tesk::version::kProductVersion));

    tesk::MainWindow window;
    window.show();
    return app.exec();
}
