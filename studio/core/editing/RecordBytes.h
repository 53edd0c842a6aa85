#pragma once

#include <cstdint>
#include <vector>

namespace tesk {

class Action;
class ActionGraph;
class ObjectRecord;
class ProjectDocument;

using Bytes = std::vector<std::uint8_t>;

// Records of a project's parts in the file's own form, for undo steps and the
// clipboard. Reading sets the document's schema to the current one while it
// reads, as records made by this studio carry their schema bytes.
namespace record_bytes {

// The action's record. Its links are written as the graph's current positions.
Bytes ofAction(Action& action);
// Reads a record of the same action back into it: fields, position, comment and
// the plug-in's data; its links are left as they are. Throws ArchiveError.
void readAction(ProjectDocument& document, Action& action, const Bytes& bytes);

// The event graph's record, and reading one back: every action but the start
// action is replaced. Throws ArchiveError.
Bytes ofGraph(ActionGraph& graph);
void readGraph(ProjectDocument& document, ActionGraph& graph, const Bytes& bytes);

// The plug-in's own data of an object (what OvixSerialize writes).
Bytes ofPluginData(ObjectRecord& object);
void readPluginData(ProjectDocument& document, ObjectRecord& object, const Bytes& bytes);

}  // namespace record_bytes

}  // namespace tesk
