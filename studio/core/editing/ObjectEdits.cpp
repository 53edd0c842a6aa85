/*
 * Undo primitives for inserted objects and object-level state. ObjectPresenceEdit moves an
 * inserted object between the document and itself by position, and notifies before and after a
 * removal. PropertiesEdit reads and writes one common set of properties, where the summary and
 * size apply only to the main object. PluginDataEdit, VariablesEdit and WizardEditedEdit replay
 * byte records, variable tables or the wizard-edited flag. Every primitive except WizardEditedEdit
 * raises a change event for the object it touched.
 */
#include "studio/core/editing/ObjectEdits.h"

#include "studio/core/host/ObjectRecord.h"
#include "studio/core/project/ProjectDocument.h"

namespace tesk {

namespace {

// A taken object keeps its plug-in loaded and its object alive: count it as this much.
constexpr std::size_t kObjectCost = 64 * 1024;

}  // namespace

// ---- Objects --------------------------------------------------------------------------

std::unique_ptr<ObjectPresenceEdit> ObjectPresenceEdit::appeared(int position)
{
    // The object is already in the project, so no take happens here; undo takes it out later.
    return std::unique_ptr<ObjectPresenceEdit>(new ObjectPresenceEdit(position, true));
}

std::unique_ptr<ObjectPresenceEdit> ObjectPresenceEdit::disappeared(ProjectDocument& document, ObjectRecord* record)
{
    // The position is read while the object is still present; take then removes it from that
    // position.
    std::unique_ptr<ObjectPresenceEdit> edit(new ObjectPresenceEdit(document.objectPosition(record), false));
    edit->take(document);
    return edit;
}

ObjectPresenceEdit::~ObjectPresenceEdit()
{
    // Its graphs' actions belong to its own plug-in: they go before the object.
    if (m_held)
        m_held->destroyGraphs();
}

void ObjectPresenceEdit::put(ProjectDocument& document)
{
    // The pointer is kept before the move, because m_held is empty once putObject has taken it.
    ObjectRecord* record = m_held.get();
    document.putObject(m_position, std::move(m_held));
    document.notify({ChangeKind::ObjectInserted, record});
}

void ObjectPresenceEdit::take(ProjectDocument& document)
{
    // The object is found by position, which is right because each replay starts in the state the
    // previous one left.
    ObjectRecord* record = document.insertedObjects()[static_cast<std::size_t>(m_position)].get();
    document.notify({ChangeKind::ObjectAboutToBeRemoved, record});
    m_held = document.takeObject(record);
    document.notify({ChangeKind::ObjectRemoved, record});
}

std::size_t ObjectPresenceEdit::cost() const
{
    // An edit holding a taken object counts sizeof(*this) + 65536; one whose object is in the
    // project counts only its own size.
    return sizeof(*this) + (m_held ? kObjectCost : 0);
}

// ---- Properties -----------------------------------------------------------------------

bool ObjectProperties::operator==(const ObjectProperties& other) const
{
    return name == other.name && firstName == other.firstName && surname == other.surname &&
           company == other.company && description == other.description && width == other.width &&
           height == other.height;
}

ObjectProperties PropertiesEdit::current(const ProjectDocument& document, const ObjectRecord& record)
{
    // For a non-main object the summary stays empty and the size stays 0 x 0. Two reads of such an
    // object therefore differ only by name.
    ObjectProperties properties;
    properties.name = record.name();
    if (record.isMain()) {
        properties.firstName = document.firstName();
        properties.surname = document.surname();
        properties.company = document.companyName();
        properties.description = document.description();
        const Size size = record.size();
        properties.width = size.cx;
        properties.height = size.cy;
    }
    return properties;
}

void PropertiesEdit::apply(ProjectDocument& document, ObjectRecord& record, const ObjectProperties& properties)
{
    // The name is set for every object. The non-main case returns before the document-wide summary
    // or the size is touched.
    record.setName(properties.name);
    if (!record.isMain())
        return;
    document.setFirstName(properties.firstName);
    document.setSurname(properties.surname);
    document.setCompanyName(properties.company);
    document.setDescription(properties.description);
    record.setSize(properties.width, properties.height);
}

void PropertiesEdit::undo(ProjectDocument& document)
{
    apply(document, *m_record, m_before);
    document.notify({ChangeKind::ObjectChanged, m_record});
}

void PropertiesEdit::redo(ProjectDocument& document)
{
    apply(document, *m_record, m_after);
    document.notify({ChangeKind::ObjectChanged, m_record});
}

// ---- Plug-in data, variables, flags ---------------------------------------------------------

void PluginDataEdit::read(ProjectDocument& document, const Bytes& data, Size size)
{
    // The plug-in data is read first, then the size saved with it is applied, so both return to
    // the same moment.
    record_bytes::readPluginData(document, *m_record, data);
    m_record->setSize(size.cx, size.cy);
    document.notify({ChangeKind::ObjectChanged, m_record});
}

void VariablesEdit::restore(ProjectDocument& document, const ExpressionEngine::Tables& tables)
{
    // The whole set of tables is replaced in one call, whether undoing or redoing.
    m_record->engine().setTables(tables);
    document.notify({ChangeKind::VariablesChanged, m_record});
}

void WizardEditedEdit::undo(ProjectDocument& document)
{
    // Only the flag changes here, and no change event is raised for it.
    document.setWizardEdited(m_before);
}

void WizardEditedEdit::redo(ProjectDocument& document)
{
    document.setWizardEdited(m_after);
}

}  // namespace tesk
