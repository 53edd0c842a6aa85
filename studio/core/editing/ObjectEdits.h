#pragma once

#include "studio/core/actions/Geometry.h"
#include "studio/core/editing/EditPrimitive.h"
#include "studio/core/editing/RecordBytes.h"
#include "studio/core/expr/ExpressionEngine.h"

#include <memory>
#include <string>

namespace tesk {

class ObjectRecord;

// An inserted object put into the project or taken out. While it is out, this
// edit owns it, and its plug-in stays loaded for the actions that undo may bring back.
class ObjectPresenceEdit : public EditPrimitive {
public:
    // The object at position appeared (it was inserted).
    static std::unique_ptr<ObjectPresenceEdit> appeared(int position);
    // Takes the object out of the project now.
    static std::unique_ptr<ObjectPresenceEdit> disappeared(ProjectDocument& document, ObjectRecord* record);

    ~ObjectPresenceEdit() override;

    void undo(ProjectDocument& document) override { m_presentAfter ? take(document) : put(document); }
    void redo(ProjectDocument& document) override { m_presentAfter ? put(document) : take(document); }
    std::size_t cost() const override;

private:
    ObjectPresenceEdit(int position, bool presentAfter) : m_position(position), m_presentAfter(presentAfter) {}
    void put(ProjectDocument& document);
    void take(ProjectDocument& document);

    int m_position;
    bool m_presentAfter;
    std::unique_ptr<ObjectRecord> m_held;
};

// What the object properties sheet edits: the object's name and, for the main
// object, the summary texts and the size.
struct ObjectProperties {
    std::string name;
    std::string firstName;
    std::string surname;
    std::string company;
    std::string description;
    int width = 0;
    int height = 0;

    bool operator==(const ObjectProperties& other) const;
    bool operator!=(const ObjectProperties& other) const { return !(*this == other); }
};

class PropertiesEdit : public EditPrimitive {
public:
    // The properties of record as they stand in the document.
    static ObjectProperties current(const ProjectDocument& document, const ObjectRecord& record);
    // Stores properties (the summary and size only for the main object).
    static void apply(ProjectDocument& document, ObjectRecord& record, const ObjectProperties& properties);

    PropertiesEdit(ObjectRecord* record, ObjectProperties before, ObjectProperties after)
        : m_record(record), m_before(std::move(before)), m_after(std::move(after))
    {
    }

    void undo(ProjectDocument& document) override;
    void redo(ProjectDocument& document) override;

private:
    ObjectRecord* m_record;
    ObjectProperties m_before;
    ObjectProperties m_after;
};

// The plug-in's own data of the main object and its size (the wizard's settings).
class PluginDataEdit : public EditPrimitive {
public:
    PluginDataEdit(ObjectRecord* record, Bytes before, Size sizeBefore, Bytes after, Size sizeAfter)
        : m_record(record), m_before(std::move(before)), m_after(std::move(after)), m_sizeBefore(sizeBefore),
          m_sizeAfter(sizeAfter)
    {
    }

    void undo(ProjectDocument& document) override { read(document, m_before, m_sizeBefore); }
    void redo(ProjectDocument& document) override { read(document, m_after, m_sizeAfter); }
    std::size_t cost() const override { return sizeof(*this) + m_before.size() + m_after.size(); }

private:
    void read(ProjectDocument& document, const Bytes& data, Size size);

    ObjectRecord* m_record;
    Bytes m_before;
    Bytes m_after;
    Size m_sizeBefore;
    Size m_sizeAfter;
};

// An object's variable tables before and after (the Variables dialog).
class VariablesEdit : public EditPrimitive {
public:
    VariablesEdit(ObjectRecord* record, ExpressionEngine::Tables before, ExpressionEngine::Tables after)
        : m_record(record), m_before(std::move(before)), m_after(std::move(after))
    {
    }

    void undo(ProjectDocument& document) override { restore(document, m_before); }
    void redo(ProjectDocument& document) override { restore(document, m_after); }
    std::size_t cost() const override { return sizeof(*this) + 2 * sizeof(ExpressionEngine::Tables); }

private:
    void restore(ProjectDocument& document, const ExpressionEngine::Tables& tables);

    ObjectRecord* m_record;
    ExpressionEngine::Tables m_before;
    ExpressionEngine::Tables m_after;
};

// The flag that says actions were edited by hand since the wizard built them.
class WizardEditedEdit : public EditPrimitive {
public:
    WizardEditedEdit(bool before, bool after) : m_before(before), m_after(after) {}

    void undo(ProjectDocument& document) override;
    void redo(ProjectDocument& document) override;

private:
    bool m_before;
    bool m_after;
};

}  // namespace tesk
