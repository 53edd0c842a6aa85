/*
 * Turns actions, event graphs and an object's plug-in data into byte vectors and reads them back,
 * using the same archive format as the project file. Each object has one Serialize method that
 * both writes and reads; the mode of the Archive decides which. store writes into a MemoryStream
 * and takes its bytes. load reads from a stream over the bytes while a CurrentSchemaScope makes
 * the document expect the current schema. The document's own schema is put back when the read
 * ends, even when it throws.
 */
#include "studio/core/editing/RecordBytes.h"

#include "common/archive/Archive.h"
#include "common/archive/ByteStream.h"
#include "studio/core/actions/Action.h"
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/project/ProjectDocument.h"

namespace tesk::record_bytes {

namespace {

// The document reads records of the current schema while the scope lasts.
class CurrentSchemaScope {
public:
    // Saves the document's file schema first, so the destructor can restore it after the read has
    // finished.
    explicit CurrentSchemaScope(ProjectDocument& document)
        : m_document(document), m_saved(document.fileSchema())
    {
        m_document.setFileSchema(m_document.currentSchema());
    }
    ~CurrentSchemaScope() { m_document.setFileSchema(m_saved); }
    CurrentSchemaScope(const CurrentSchemaScope&) = delete;
    CurrentSchemaScope& operator=(const CurrentSchemaScope&) = delete;

private:
    ProjectDocument& m_document;
    std::uint8_t m_saved;
};

template <typename Write>
Bytes store(Write write)
{
    MemoryStream stream;
    Archive archive(stream, Archive::Mode::Store);
    write(archive);
    // The archive has written everything by now, so the bytes taken from the stream are the whole
    // record.
    return stream.takeBytes();
}

template <typename Read>
void load(ProjectDocument& document, const Bytes& bytes, Read read)
{
    // The scope is declared first, so it is destroyed last: the schema is restored only after the
    // archive and the stream are gone, and also when read throws.
    CurrentSchemaScope schema(document);
    MemoryStream stream(bytes);
    Archive archive(stream, Archive::Mode::Load);
    read(archive);
}

}  // namespace

Bytes ofAction(Action& action)
{
    return store([&](Archive& archive) { action.Serialize(archive); });
}

void readAction(ProjectDocument& document, Action& action, const Bytes& bytes)
{
    load(document, bytes, [&](Archive& archive) { action.Serialize(archive); });
}

Bytes ofGraph(ActionGraph& graph)
{
    return store([&](Archive& archive) { graph.Serialize(archive); });
}

void readGraph(ProjectDocument& document, ActionGraph& graph, const Bytes& bytes)
{
    load(document, bytes, [&](Archive& archive) { graph.Serialize(archive); });
}

Bytes ofPluginData(ObjectRecord& object)
{
    return store([&](Archive& archive) { object.serializePluginData(archive); });
}

void readPluginData(ProjectDocument& document, ObjectRecord& object, const Bytes& bytes)
{
    load(document, bytes, [&](Archive& archive) { object.serializePluginData(archive); });
}

}  // namespace tesk::record_bytes
