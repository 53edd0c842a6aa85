/*
 * Holds one process-wide set of studio ports, built from the application's message, settings and
 * hint services on first use. Its studio folder is refreshed on every call.
 */
#include "studio/ui/shell/AppPorts.h"

#include "studio/ui/platform/QtFileChooser.h"
#include "studio/ui/shell/QtMessagePort.h"
#include "studio/ui/shell/QtSettings.h"
#include "studio/ui/shell/StudioFolder.h"
#include "studio/ui/shell/StudioSettings.h"

#include <QDir>

namespace tesk {

namespace {

StudioPorts defaultPorts()
{
    StudioPorts ports;
    ports.messages = &appMessages();
    ports.settings = &appSettings();
    ports.hints = &studioSettings();
    // Static so that the chooser outlives every document holding the pointer.
    static QtFileChooser files;
    ports.files = &files;
    return ports;
}

}  // namespace

StudioPorts& appPorts()
{
    // Built only on the first call; ports filled in later by other parts stay in this same object.
    static StudioPorts ports = defaultPorts();
    // The studio folder follows setStudioDir().
    ports.studioFolder = QDir::toNativeSeparators(studioDir() + QLatin1Char('/')).toStdString();
    return ports;
}

}  // namespace tesk
