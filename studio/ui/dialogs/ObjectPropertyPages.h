#pragma once

#include "studio/ui/dialogs/PropertySheet.h"

#include <functional>
#include <string>

class QLineEdit;
class QPlainTextEdit;

namespace tesk {

class MessagePort;

// "General": the object's name, by which other objects of the page address it.
class GeneralPage : public PropertyPage {
    Q_OBJECT

public:
    // True when another object of the project already has the name.
    using NameTaken = std::function<bool(const std::string& name)>;

    GeneralPage(NameTaken nameTaken, MessagePort& messages, QWidget* parent = nullptr);

    void setName(const std::string& name);
    std::string name() const;
    // Refuses a name that another object has (message 2222) and keeps the page.
    bool leavePage() override;

    QLineEdit* nameField() const { return m_name; }

private:
    NameTaken m_nameTaken;
    MessagePort& m_messages;
    QLineEdit* m_name;
};

// "Summary": the author and the description of the project.
class SummaryPage : public PropertyPage {
    Q_OBJECT

public:
    explicit SummaryPage(QWidget* parent = nullptr);

    void setValues(const std::string& firstName, const std::string& surname, const std::string& company,
                   const std::string& description);
    std::string firstName() const;
    std::string surname() const;
    std::string company() const;
    std::string description() const;

    QLineEdit* firstNameField() const { return m_firstName; }
    QLineEdit* surnameField() const { return m_surname; }
    QLineEdit* companyField() const { return m_company; }
    QPlainTextEdit* descriptionField() const { return m_description; }

private:
    QLineEdit* m_firstName;
    QLineEdit* m_surname;
    QLineEdit* m_company;
    QPlainTextEdit* m_description;
};

// "Size": the project's width and height in pixels, 0 to 5000 each.
class SizePage : public PropertyPage {
    Q_OBJECT

public:
    static constexpr int kMaxSize = 5000;

    explicit SizePage(MessagePort& messages, QWidget* parent = nullptr);

    void setSize(int width, int height);
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool leavePage() override;

    QLineEdit* widthField() const { return m_widthField; }
    QLineEdit* heightField() const { return m_heightField; }

private:
    MessagePort& m_messages;
    QLineEdit* m_widthField;
    QLineEdit* m_heightField;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace tesk
