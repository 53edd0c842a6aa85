// The entry of TeskSettings.so: the studio's settings in QSettings, for the
// headless commands, which read plain settings without Qt and load this module
// for everything else.
#include "studio/ui/shell/QtSettings.h"

extern "C" __attribute__((visibility("default"))) tesk::SettingsPort* tesk_settings_create()
{
    return new tesk::QtSettings;
}
