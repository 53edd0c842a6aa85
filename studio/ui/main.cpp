#include "studio/ui/platform/HeadlessCommand.h"
#include "studio/ui/shell/StudioApplication.h"
#include "studio/ui/shell/TerminationSignals.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The commands (--write-page, --publish, --check, --resave), --help, --version
    // and refused arguments are answered without a display and without the studio.
    if (tesk::isHeadlessCommand(argc, argv))
        return tesk::runHeadlessCommand(argc, argv);
    QApplication app(argc, argv);
    tesk::StudioApplication studio;
    // SIGTERM and SIGHUP end the studio as closing it does, without questions.
    tesk::TerminationSignals termination;
    QObject::connect(&termination, &tesk::TerminationSignals::terminationRequested, &studio,
                     &tesk::StudioApplication::endSession);
    if (!studio.start(tesk::StudioApplication::parseCommandLine(app.arguments().mid(1))))
        return 1;
    return app.exec();
}
