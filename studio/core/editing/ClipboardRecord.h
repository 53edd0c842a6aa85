#pragma once

#include "studio/core/editing/RecordBytes.h"

#include <memory>
#include <vector>

namespace tesk {

class Action;
class ActionGraph;
class ActionOwner;
class ProjectDocument;

// The "OvixAction" clipboard format: an int32 count of actions, then for each its
// type code as a 16-bit word followed by its record, in the project file's encoding.
namespace clipboard_record {

constexpr const char* kFormatName = "OvixAction";
// Pasted actions land this far right and down of where they were copied.
constexpr int kPasteOffset = 10;

// The record of the selected actions of graph, in selection order; the start
// action is left out.
Bytes encode(ActionGraph& graph, const std::vector<Action*>& selection);
// The actions of a record, made for owner and moved by the paste offset, not yet
// in any graph. Throws ArchiveError when the record is damaged (nothing is kept).
std::vector<std::unique_ptr<Action>> decode(ProjectDocument& document, ActionOwner* owner, const Bytes& bytes);

}  // namespace clipboard_record

}  // namespace tesk
