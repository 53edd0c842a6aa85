/*
 * Default bodies for action slots that an action leaves alone: no edit, empty texts, nothing
 * saved.
 */
#include "plugin_sdk/PluginActionBase.h"

#include "plugin_sdk/PluginObjectBase.h"

namespace tesk::sdk {

std::int32_t PluginActionBase::edit()
{
    return 0;
}

const char* PluginActionBase::generate()
{
    // Even empty text overwrites the owner's shared scratch text.
    return m_owner.returnText({});
}

const char* PluginActionBase::info()
{
    return m_owner.returnText({});
}

void PluginActionBase::serialize(OvixArchive*) {}

void PluginActionBase::resourcePrepare() {}

}  // namespace tesk::sdk
