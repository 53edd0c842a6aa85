/*
 * Builds one object's properties sheet from an ObjectPropertiesValues record. The General page is
 * always present, and the Summary and Size pages are added only when isMain is set. values()
 * starts from a copy of the record given to the constructor and overwrites only the fields whose
 * pages exist. As a result, an object that is not the main one returns its summary and size
 * exactly as they came in.
 */
#include "studio/ui/dialogs/ObjectPropertiesSheet.h"

namespace tesk {

ObjectPropertiesSheet::ObjectPropertiesSheet(const ObjectPropertiesValues& properties, GeneralPage::NameTaken nameTaken,
                                             MessagePort& messages, QWidget* parent)
    : PropertySheet(QStringLiteral("Properties ") + QString::fromLocal8Bit(properties.name.c_str()), parent),
      m_properties(properties), m_general(new GeneralPage(std::move(nameTaken), messages, this))
{
    addPage(m_general, QStringLiteral("General"));
    m_general->setName(properties.name);
    if (properties.isMain) {
        m_summary = new SummaryPage(this);
        m_summary->setValues(properties.firstName, properties.surname, properties.company, properties.description);
        addPage(m_summary, QStringLiteral("Summary"));
        m_size = new SizePage(messages, this);
        m_size->setSize(properties.width, properties.height);
        addPage(m_size, QStringLiteral("Size"));
    }
    resize(400, 340);
}

ObjectPropertiesValues ObjectPropertiesSheet::values() const
{
    ObjectPropertiesValues edited = m_properties;
    edited.name = m_general->name();
    // For an object that is not the main one, m_summary and m_size stay nullptr.
    if (m_summary) {
        edited.firstName = m_summary->firstName();
        edited.surname = m_summary->surname();
        edited.company = m_summary->company();
        edited.description = m_summary->description();
    }
    if (m_size) {
        // SizePage::width gives the value set by setSize or last accepted by leavePage, not the
        // raw text in the field.
        edited.width = m_size->width();
        edited.height = m_size->height();
    }
    return edited;
}

}  // namespace tesk
