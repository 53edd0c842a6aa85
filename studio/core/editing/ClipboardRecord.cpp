/*
 * Copies selected actions to clipboard bytes and turns such bytes back into new, unlinked actions.
 * encode renumbers the graph and writes a count followed by, for each action, its type code and
 * its own serialized record. decode reads records in the same layout under the document's current
 * schema and shifts every position by the paste offset. It puts the file schema back whether
 * reading succeeds or throws.
 */
#include "studio/core/editing/ClipboardRecord.h"

#include "common/archive/Archive.h"
#include "common/archive/ByteStream.h"
#include "studio/core/actions/Action.h"
#include "studio/core/actions/ActionFactory.h"
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/project/ProjectDocument.h"

#include <limits>

namespace tesk::clipboard_record {

namespace {

// The fewest bytes one entry takes: its type code, schema, comment length,
// position, next id and owner index.
constexpr std::uint64_t kMinimumEntryBytes = 2 + 1 + 1 + 8 + 4 + 4;

// Adds kPasteOffset unless that would overflow int. For example, 100 becomes 110, but INT_MAX - 5
// is kept as it is.
int offset(int coordinate)
{
    return coordinate > std::numeric_limits<int>::max() - kPasteOffset ? coordinate : coordinate + kPasteOffset;
}

}  // namespace

Bytes encode(ActionGraph& graph, const std::vector<Action*>& selection)
{
    // Renumbering comes first, so the next ids that each record writes follow the graph's current
    // order.
    graph.Renumber();
    std::vector<Action*> copied;
    // Null entries and the start action are dropped, and the count written is the number actually
    // kept.
    for (Action* action : selection)
        if (action && !action->isStart())
            copied.push_back(action);

    MemoryStream stream;
    Archive archive(stream, Archive::Mode::Store);
    archive.writeInt(static_cast<std::int32_t>(copied.size()));
    for (Action* action : copied) {
        // Only the low 16 bits of the type code are stored, and decode reads them back as a word.
        archive.writeWord(static_cast<std::uint16_t>(action->typeCode() & 0xFFFF));
        action->Serialize(archive);
    }
    return stream.takeBytes();
}

std::vector<std::unique_ptr<Action>> decode(ProjectDocument& document, ActionOwner* owner, const Bytes& bytes)
{
    const std::uint8_t savedSchema = document.fileSchema();
    // Records are written in the current encoding, so they are read with the current schema. The
    // file schema is put back afterwards on both paths.
    document.setFileSchema(document.currentSchema());
    std::vector<std::unique_ptr<Action>> actions;
    try {
        MemoryStream stream(bytes);
        Archive archive(stream, Archive::Mode::Load);
        const std::int32_t count = archive.readInt();
        if (count < 0)
            throw ArchiveError(ArchiveError::Kind::EndOfFile, "negative action count");
        // Given the count and the 20-byte minimum per entry before the vector reserves room for
        // count actions.
        archive.requireRemaining(static_cast<std::uint64_t>(count), kMinimumEntryBytes);
        actions.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            const int typeCode = archive.readWord();
            actions.push_back(CreateActionObject(owner, typeCode, {0, 0}, nullptr));
            Action& action = *actions.back();
            action.Serialize(archive);
            const Point stored = action.position();
            // The stored position is moved by the paste offset on both axes, so pasted actions
            // land beside their originals.
            action.MoveTo(offset(stored.x), offset(stored.y));
        }
    } catch (...) {
        // On any failure the schema is put back before rethrowing, and the partly built actions
        // are destroyed with the vector.
        document.setFileSchema(savedSchema);
        throw;
    }
    document.setFileSchema(savedSchema);
    return actions;
}

}  // namespace tesk::clipboard_record
