#include "studio/ui/shell/AppPorts.h"

#include "studio/ui/shell/QtMessagePort.h"
#include "studio/ui/shell/QtSettings.h"
#include "studio/ui/shell/StudioFolder.h"
#include "studio/ui/shell/StudioSettings.h"

#include <QDir>

namespace tesk {

StudioPorts& appPorts()
{
    static StudioPorts ports;
    ports.messages = &appMessages();
    ports.settings = &appSettings();
    ports.hints = &studioSettings();
    ports.studioFolder = QDir::toNativeSeparators(studioDir() + QLatin1Char('/')).toStdString();
    return ports;
}

}  // namespace tesk
