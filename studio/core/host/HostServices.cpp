/*
 * Supplies plug-ins with a fixed table of C function pointers, each called with an opaque host
 * pointer that it casts back to the object record. Each entry forwards to the record's expression
 * engine, plug-in context, picker port or resources. Returned texts point into storage held by the
 * record rather than into temporaries. A null host gives "", 0, -1 or null depending on the entry.
 * Reserved positions are filled with no-op functions.
 */
#include "studio/core/host/HostServices.h"

#include "studio/core/actions/RecordEncoding.h"
#include "studio/core/expr/ExpressionEngine.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/ports/PickerPort.h"

#include <string>

namespace tesk {

namespace {

// Assumes the host pointer handed to the plug-in is the ObjectRecord itself.
ObjectRecord* recordOf(void* host)
{
    return static_cast<ObjectRecord*>(host);
}

std::string textOf(const char* text)
{
    // Constructing std::string from a null pointer is undefined, so null becomes the empty text.
    return text ? std::string(text) : std::string();
}

// No-op fillers for reserved table positions, keeping later entries at their places.
void reservedVoid(void*) {}

int32_t reservedZero(void*)
{
    return 0;
}

const char* actionHeader(void* host, int32_t actionType)
{
    ObjectRecord* record = recordOf(host);
    if (!record)
        return "";
    // Every plug-in record starts with one: written in place, without a string of its own.
    std::string& header = record->scratchText();
    // Clearing first makes each call rebuild the same scratch string, so a later call on this
    // record overwrites the text returned earlier.
    header.clear();
    AppendActionHeader(header, record, actionType);
    return header.c_str();
}

const char* encodeParameter(void* host, const char* text, int32_t last)
{
    ObjectRecord* record = recordOf(host);
    if (!record)
        return "";
    // Any nonzero last counts as true.
    return record->keepScratch(EncodeParameter(textOf(text), record, last != 0));
}

int32_t appendWizardAction(void* host, int32_t eventNumber, int32_t actionType, const void* initData,
                           int32_t restart)
{
    ObjectRecord* record = recordOf(host);
    // Without a plug-in context no action can be appended, so 0 is returned.
    if (!record || !record->context())
        return 0;
    return record->context()->appendWizardAction(eventNumber, actionType, initData, restart);
}

const char* expandEmbeddedText(void* host, const char* text)
{
    ObjectRecord* record = recordOf(host);
    if (!record)
        return "";
    return record->keepScratch(record->engine().ExpandEmbedded(textOf(text)));
}

const VariableSlot* slotOf(void* host, int32_t slot, int32_t table)
{
    ObjectRecord* record = recordOf(host);
    // Table must be 0 to 2 and slot below SlotCount. Anything else gives null before the engine is
    // touched.
    if (!record || table < 0 || table > 2 || slot < 0 || slot >= ExpressionEngine::SlotCount)
        return nullptr;
    return record->engine().Variable(slot, table);
}

const char* variableName(void* host, int32_t slot, int32_t table)
{
    const VariableSlot* variable = slotOf(host, slot, table);
    return variable ? variable->name.c_str() : nullptr;
}

const char* variableDescription(void* host, int32_t slot, int32_t table)
{
    const VariableSlot* variable = slotOf(host, slot, table);
    return variable ? variable->help.c_str() : nullptr;
}

void addVariable(void* host, const char* name, const char* description)
{
    ObjectRecord* record = recordOf(host);
    if (!record || !name)
        return;
    // Null descriptions become empty; the engine's result is not passed back to the plug-in.
    record->engine().AddVariable(name, textOf(description), ObjectRecord::kUserTable, VariableSlot::User, -1, "", 0);
}

int32_t renameVariable(void* host, int32_t slot, const char* newName, int32_t table)
{
    ObjectRecord* record = recordOf(host);
    if (!record || !newName || table < 0 || table > 2 || slot < 0 || slot >= ExpressionEngine::SlotCount)
        return 0;
    VariableSlot* variable = record->engine().Variable(slot, table);
    // Locked variables cannot be renamed and give 0; otherwise the name is assigned directly and 1
    // is returned.
    if (!variable || variable->lock != 0)
        return 0;
    variable->name = newName;
    return 1;
}

const char* pickVariable(void* host)
{
    ObjectRecord* record = recordOf(host);
    if (!record)
        return "";
    PickerPort* pickers = record->ports().pickers;
    // Without a picker port the empty text is kept and returned.
    return record->keepScratch(pickers ? pickers->pickVariable(*record) : std::string());
}

const char* pickFunction(void* host)
{
    ObjectRecord* record = recordOf(host);
    if (!record)
        return "";
    PickerPort* pickers = record->ports().pickers;
    return record->keepScratch(pickers ? pickers->pickFunction(*record) : std::string());
}

int32_t addAudioResource(void* host, const char* path)
{
    ObjectRecord* record = recordOf(host);
    if (!record)
        return -1;
    // -1 signals that there is no record; otherwise the record's result is returned unchanged.
    return record->addAudioResource(textOf(path));
}

// The entry order is the layout plug-ins index into, so entries must not be reordered.
const OvixHostServices kServices = {
    &reservedVoid,       &reservedZero,       &reservedVoid,        &actionHeader,   &encodeParameter,
    &appendWizardAction, &expandEmbeddedText, &reservedVoid,        &reservedVoid,   &variableName,
    &variableDescription, &addVariable,       &renameVariable,      &pickVariable,   &pickFunction,
    &addAudioResource,   &reservedVoid,       &reservedVoid,
};

}  // namespace

const OvixHostServices& hostServices()
{
    // Every caller receives the same static table.
    return kServices;
}

}  // namespace tesk
