#include "studio/ui/platform/HeadlessCommand.h"
#include "studio/ui/shell/StudioApplication.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // --write-page, --publish, --check and --resave run without a display.
    if (tesk::isHeadlessCommand(argc, argv))
        return tesk::runHeadlessCommand(argc, argv);
    QApplication app(argc, argv);
    tesk::StudioApplication studio;
    if (!studio.start(tesk::StudioApplication::parseCommandLine(app.arguments().mid(1))))
        return 1;
    return app.exec();
}
