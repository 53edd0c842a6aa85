/*
 * Default bodies for the object slots and thin wrappers over the host services. The constructor
 * copies the kept service pointers out of the table. Each wrapper tests its pointer, answers a
 * default when it is null and copies host text at once. Text results go through returnText into
 * one scratch string shared with the object's actions. appendParameter adds the terminator itself
 * and calls the host only for text the host would rewrite.
 */
#include "plugin_sdk/PluginObjectBase.h"

#include "plugin_sdk/PluginActionBase.h"

namespace tesk::sdk {

namespace {

std::string copyText(const char* text)
{
    // A service that answered null becomes empty text, so callers need not test for it.
    return text ? std::string(text) : std::string();
}

}  // namespace

PluginObjectBase::PluginObjectBase(void* host, const OvixHostServices* services) : m_host(host)
{
    // One buffer for the object's whole life, so that a text handed out earlier
    // shows the latest text instead of freed memory (unless a text outgrows it).
    m_scratch.reserve(kScratchCapacity);
    // With no table, every kept pointer stays null and each wrapper answers its default.
    if (!services)
        return;
    m_actionHeader = services->actionHeader;
    m_encodeParameter = services->encodeParameter;
    m_appendWizardAction = services->appendWizardAction;
    m_expandEmbeddedText = services->expandEmbeddedText;
    m_variableName = services->variableName;
    m_variableDescription = services->variableDescription;
    m_addVariable = services->addVariable;
    m_renameVariable = services->renameVariable;
    m_pickVariable = services->pickVariable;
    m_pickFunction = services->pickFunction;
    m_addAudioResource = services->addAudioResource;
}

PluginObjectBase::~PluginObjectBase() = default;

const char* PluginObjectBase::description()
{
    return nullptr;
}

OvixSize PluginObjectBase::sizeGet()
{
    return m_size;
}

void PluginObjectBase::sizeSet(std::int32_t width, std::int32_t height)
{
    // Stores the size as given, with no check of sign or range; sizeGet answers it, and it is 100
    // by 100 until set.
    m_size = OvixSize{width, height};
}

std::int32_t PluginObjectBase::wizard()
{
    return 0;
}

void PluginObjectBase::serialize(OvixArchive*) {}

PluginActionBase* PluginObjectBase::actionCreate(std::int32_t, const void*)
{
    return nullptr;
}

std::int32_t PluginObjectBase::actionTotal()
{
    // Answers 20, the number from which a plug-in numbers its own actions.
    return OVIX_FIRST_PLUGIN_ACTION;
}

OvixBitmap* PluginObjectBase::actionImage(std::int32_t)
{
    return nullptr;
}

const char* PluginObjectBase::actionName(std::int32_t)
{
    return nullptr;
}

const char* PluginObjectBase::actionDescription(std::int32_t)
{
    return nullptr;
}

std::int32_t PluginObjectBase::actionExport(std::int32_t)
{
    return 1;
}

void PluginObjectBase::actionDestroy(PluginActionBase* action)
{
    // Deletes through the virtual destructor, so it fits only actions made with new; an
    // actionCreate that makes them otherwise must override this too.
    delete action;
}

std::int32_t PluginObjectBase::eventTotal()
{
    return OVIX_FIRST_PLUGIN_EVENT;
}

OvixBitmap* PluginObjectBase::eventImage(std::int32_t)
{
    return nullptr;
}

const char* PluginObjectBase::eventName(std::int32_t)
{
    return nullptr;
}

const char* PluginObjectBase::eventDescription(std::int32_t)
{
    return nullptr;
}

void PluginObjectBase::resourcePrepare() {}

const char* PluginObjectBase::resourceGenerate(std::int32_t)
{
    // Goes through returnText, so even the empty result replaces the text of the last call.
    return returnText({});
}

std::int32_t PluginObjectBase::resourceTotal()
{
    return 0;
}

const char* PluginObjectBase::resourceGet(std::int32_t)
{
    return nullptr;
}

std::int32_t PluginObjectBase::studioVersion()
{
    return 1;
}

const char* PluginObjectBase::returnText(const std::string& text)
{
    m_scratch.assign(text);
    return m_scratch.c_str();
}

std::string PluginObjectBase::actionHeader(std::int32_t actionType) const
{
    return m_actionHeader ? copyText(m_actionHeader(m_host, actionType)) : std::string();
}

void PluginObjectBase::appendActionHeader(std::string& out, std::int32_t actionType) const
{
    // Appends straight from the host's text, which is used before any later host call can replace
    // it.
    if (const char* header = m_actionHeader ? m_actionHeader(m_host, actionType) : nullptr)
        out += header;
}

namespace {

// The characters the host's encoding rewrites: quotes, separators, escapes and
// embedded expressions.
bool needsHostEncoding(const std::string& text)
{
    // Any one of these five characters sends the whole text to the host; for example "a|b" does
    // and "abc" does not.
    for (const char c : text)
        if (c == '"' || c == '|' || c == '~' || c == '{' || c == '\\')
            return true;
    return false;
}

}  // namespace

std::string PluginObjectBase::encodeParameter(const std::string& text, bool last) const
{
    std::string encoded;
    appendParameter(encoded, text, last);
    return encoded;
}

std::string PluginObjectBase::encodeParameter(std::int32_t number, bool last) const
{
    std::string encoded;
    appendParameter(encoded, number, last);
    return encoded;
}

void PluginObjectBase::appendParameter(std::string& out, const std::string& text, bool last) const
{
    // Without the service nothing is appended, not even the terminator.
    if (!m_encodeParameter)
        return;
    // Text the host would leave as it is only gains its terminator; most parameters
    // are numbers and names, and a page holds a great many of them.
    if (needsHostEncoding(text)) {
        // A null answer from the host appends nothing.
        if (const char* encoded = m_encodeParameter(m_host, text.c_str(), last ? 1 : 0))
            out += encoded;
        return;
    }
    // For example, "abc" not last appends "abc~", and last appends "abc|", the same ending the
    // host gives.
    out += text;
    out += last ? '|' : '~';
}

void PluginObjectBase::appendParameter(std::string& out, std::int32_t number, bool last) const
{
    // The buffer has room for "-2147483648" (11 characters) plus the terminator. writeParameter
    // answers the end, so the difference is the length, for example 3 for -5 last, "-5|".
    char digits[kNumberParameterRoom];
    out.append(digits, static_cast<std::size_t>(writeParameter(digits, number, last) - digits));
}

std::int32_t PluginObjectBase::appendWizardAction(std::int32_t eventNumber, std::int32_t actionType,
                                                  const void* initRecord, bool restart) const
{
    if (!m_appendWizardAction)
        return 0;
    return m_appendWizardAction(m_host, eventNumber, actionType, initRecord, restart ? 1 : 0);
}

std::string PluginObjectBase::expandEmbeddedText(const std::string& text) const
{
    return m_expandEmbeddedText ? copyText(m_expandEmbeddedText(m_host, text.c_str())) : std::string();
}

std::optional<std::string> PluginObjectBase::variableName(std::int32_t slot, std::int32_t table) const
{
    const char* name = m_variableName ? m_variableName(m_host, slot, table) : nullptr;
    // The optional keeps a free slot apart from a variable whose name is empty.
    return name ? std::optional<std::string>(name) : std::nullopt;
}

std::optional<std::string> PluginObjectBase::variableDescription(std::int32_t slot, std::int32_t table) const
{
    const char* text = m_variableDescription ? m_variableDescription(m_host, slot, table) : nullptr;
    return text ? std::optional<std::string>(text) : std::nullopt;
}

void PluginObjectBase::addVariable(const std::string& name, const std::string& description) const
{
    if (m_addVariable)
        m_addVariable(m_host, name.c_str(), description.c_str());
}

bool PluginObjectBase::renameVariable(std::int32_t slot, const std::string& newName, std::int32_t table) const
{
    // False without the service or when the host answers 0, for example for a locked variable.
    return m_renameVariable && m_renameVariable(m_host, slot, newName.c_str(), table) != 0;
}

std::string PluginObjectBase::pickVariable() const
{
    return m_pickVariable ? copyText(m_pickVariable(m_host)) : std::string();
}

std::string PluginObjectBase::pickFunction() const
{
    return m_pickFunction ? copyText(m_pickFunction(m_host)) : std::string();
}

std::int32_t PluginObjectBase::addAudioResource(const std::string& path) const
{
    // Answers -1 without the service, since 0 is already the first audio index.
    return m_addAudioResource ? m_addAudioResource(m_host, path.c_str()) : -1;
}

}  // namespace tesk::sdk
