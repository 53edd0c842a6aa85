#include "studio/ui/shell/StudioApplication.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tesk::StudioApplication studio;
    if (!studio.start(tesk::StudioApplication::parseCommandLine(app.arguments().mid(1))))
        return 1;
    return app.exec();
}
