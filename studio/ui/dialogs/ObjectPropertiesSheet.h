#pragma once

#include "studio/ui/dialogs/ObjectPropertyPages.h"
#include "studio/ui/dialogs/PropertySheet.h"

#include <string>

namespace tesk {

class MessagePort;

// What the object properties sheet shows and returns. The summary and the size
// belong to the project's main object only.
struct ObjectPropertiesValues {
    std::string name;
    bool isMain = false;
    std::string firstName;
    std::string surname;
    std::string company;
    std::string description;
    int width = 0;
    int height = 0;
};

// "Properties <name>": General for every object, Summary and Size in addition
// for the main object. values() holds the edits after OK.
class ObjectPropertiesSheet : public PropertySheet {
    Q_OBJECT

public:
    ObjectPropertiesSheet(const ObjectPropertiesValues& properties, GeneralPage::NameTaken nameTaken, MessagePort& messages,
                          QWidget* parent = nullptr);

    ObjectPropertiesValues values() const;

    GeneralPage* generalPage() const { return m_general; }
    SummaryPage* summaryPage() const { return m_summary; }
    SizePage* sizePage() const { return m_size; }

private:
    ObjectPropertiesValues m_properties;
    GeneralPage* m_general;
    SummaryPage* m_summary = nullptr;
    SizePage* m_size = nullptr;
};

}  // namespace tesk
