#pragma once

#include "plugin_sdk/OvixPlugin.h"

namespace tesk {

// The one table of 18 host services that every plug-in object receives with
// OvixCreate. Each service takes the object's ObjectRecord as host context.
const OvixHostServices& hostServices();

}  // namespace tesk
