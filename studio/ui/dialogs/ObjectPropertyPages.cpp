/*
 * Implements the General, Summary and Size pages of the object properties sheet. Text moves
 * between std::string and QString through the local 8-bit encoding in both directions. GeneralPage
 * and SizePage check their input in leavePage. On a refusal they report it through the shared
 * MessagePort and return false to keep the page. SummaryPage has no check. SizePage keeps its
 * numbers in members that only setSize and a successful leavePage change.
 */
#include "studio/ui/dialogs/ObjectPropertyPages.h"

#include "studio/core/ports/MessagePort.h"
#include "studio/core/project/ProjectDocument.h"
#include "studio/ui/dialogs/RangeCheck.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tesk {

namespace {

// This pairs with the overload below. Text the local encoding cannot represent does not survive a
// round trip.
QString local(const std::string& text)
{
    return QString::fromLocal8Bit(text.c_str());
}

std::string local(const QString& text)
{
    return text.toLocal8Bit().toStdString();
}

// The object name lets a field be found with findChild.
QLineEdit* field(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

}  // namespace

GeneralPage::GeneralPage(NameTaken nameTaken, MessagePort& messages, QWidget* parent)
    : PropertyPage(parent), m_nameTaken(std::move(nameTaken)), m_messages(messages),
      m_name(field(QStringLiteral("name"), this))
{
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Name:"), m_name);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    auto* note = new QLabel(QStringLiteral("Other Ovixs on the same HTML page address this Ovix by its name."), this);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch(1);
}

void GeneralPage::setName(const std::string& name)
{
    m_name->setText(local(name));
}

std::string GeneralPage::name() const
{
    return local(m_name->text());
}

bool GeneralPage::leavePage()
{
    const std::string wanted = name();
    // The name is passed together with whether it is taken. An empty NameTaken counts as not
    // taken. A set optional holds the text of the refusal.
    const std::optional<std::string> refusal =
        ProjectDocument::objectNameRefusal(wanted, m_nameTaken && m_nameTaken(wanted));
    if (refusal) {
        // After the stop message the name is focused and selected so it can be retyped at once.
        m_messages.showStop(*refusal);
        m_name->setFocus();
        m_name->selectAll();
        return false;
    }
    return true;
}

SummaryPage::SummaryPage(QWidget* parent)
    : PropertyPage(parent), m_firstName(field(QStringLiteral("firstName"), this)),
      m_surname(field(QStringLiteral("surname"), this)), m_company(field(QStringLiteral("company"), this)),
      m_description(new QPlainTextEdit(this))
{
    m_description->setObjectName(QStringLiteral("description"));
    // Tab moves focus to the next widget instead of inserting a tab character into the
    // description.
    m_description->setTabChangesFocus(true);
    auto* author = new QGroupBox(QStringLiteral("Author"), this);
    auto* authorForm = new QFormLayout(author);
    authorForm->addRow(QStringLiteral("&First Name:"), m_firstName);
    authorForm->addRow(QStringLiteral("&Surname:"), m_surname);
    auto* company = new QGroupBox(QStringLiteral("Company/Organization"), this);
    auto* companyForm = new QFormLayout(company);
    companyForm->addRow(QStringLiteral("&Name:"), m_company);
    auto* description = new QLabel(QStringLiteral("&Description:"), this);
    // The buddy makes the &Description mnemonic focus the text box, which has no form row of its
    // own.
    description->setBuddy(m_description);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(author);
    layout->addWidget(company);
    layout->addWidget(description);
    // Stretch factor 1 gives the description box all the spare height of the page.
    layout->addWidget(m_description, 1);
}

void SummaryPage::setValues(const std::string& firstName, const std::string& surname, const std::string& company,
                            const std::string& description)
{
    m_firstName->setText(local(firstName));
    m_surname->setText(local(surname));
    m_company->setText(local(company));
    m_description->setPlainText(local(description));
}

std::string SummaryPage::firstName() const { return local(m_firstName->text()); }
std::string SummaryPage::surname() const { return local(m_surname->text()); }
std::string SummaryPage::company() const { return local(m_company->text()); }
std::string SummaryPage::description() const { return local(m_description->toPlainText()); }

SizePage::SizePage(MessagePort& messages, QWidget* parent)
    : PropertyPage(parent), m_messages(messages), m_widthField(field(QStringLiteral("width"), this)),
      m_heightField(field(QStringLiteral("height"), this))
{
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Width:"), m_widthField);
    form->addRow(QStringLiteral("&Height:"), m_heightField);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    auto* note = new QLabel(QStringLiteral("The size of the project on the page, in pixels (0 to 5000)."), this);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch(1);
}

void SizePage::setSize(int width, int height)
{
    // The members are set along with the fields, so width() and height() are valid even if
    // leavePage never runs.
    m_width = width;
    m_height = height;
    m_widthField->setText(QString::number(width));
    m_heightField->setText(QString::number(height));
}

bool SizePage::leavePage()
{
    // The range 0 to kMaxSize (5000) is checked together with the MessagePort. An empty result
    // returns false at once, so when both fields are bad, only the width is refused on this
    // attempt.
    const auto width = readUnsignedField(m_widthField, 0, kMaxSize, m_messages);
    if (!width)
        return false;
    const auto height = readUnsignedField(m_heightField, 0, kMaxSize, m_messages);
    if (!height)
        return false;
    // Both members change only after both fields pass. For example, width 300 with height 9000
    // keeps the old width as well.
    m_width = *width;
    m_height = *height;
    return true;
}

}  // namespace tesk
