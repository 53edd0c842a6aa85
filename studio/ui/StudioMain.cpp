#include "studio/ui/StudioMain.h"

#include "studio/ui/shell/StudioApplication.h"
#include "studio/ui/shell/TerminationSignals.h"

#include <QApplication>

int tesk_studio_main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tesk::StudioApplication studio;
    // SIGTERM and SIGHUP end the studio as closing it does, without questions.
    tesk::TerminationSignals termination;
    QObject::connect(&termination, &tesk::TerminationSignals::terminationRequested, &studio,
                     &tesk::StudioApplication::endSession);
    if (!studio.start(tesk::StudioApplication::parseCommandLine(app.arguments().mid(1))))
        return 1;
    // Asked to end while a box of the start-up was open: ended now, as it would
    // have been then.
    if (studio.endPending()) {
        studio.endSession();
        return 0;
    }
    return app.exec();
}
