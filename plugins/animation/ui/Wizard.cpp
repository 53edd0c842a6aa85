/*
 * Runs a tabbed dialog of five wizard pages over a copy of the object's settings and size, and
 * writes them back only on OK. Leaving a tab and pressing OK both call the pages' store on scratch
 * copies. A page that refuses is kept in front or brought there, and m_switching stops the
 * dialog's own tab changes from being checked again. Only a full pass in accept replaces m_values,
 * which run then copies into the object before rebuilding its actions.
 */
#include "plugins/animation/ui/Wizard.h"

#include "plugins/animation/model/WizardActions.h"
#include "plugins/animation/ui/Histories.h"
#include "plugins/animation/ui/QtText.h"
#include "plugins/animation/ui/WizardBackground.h"
#include "plugins/animation/ui/WizardBorder.h"
#include "plugins/animation/ui/WizardFrames.h"
#include "plugins/animation/ui/WizardPath.h"
#include "plugins/animation/ui/WizardSize.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tesk::animation {

Wizard::Wizard(const WizardValues& values, int startPage, const DialogServices& services, QWidget* parent)
    : QDialog(parent), m_values(values), m_services(services), m_tabs(new QTabWidget(this))
{
    setWindowTitle(QStringLiteral("Tesk Wizard"));
    m_tabs->setObjectName(QStringLiteral("wizardPages"));
    // Pages are added in this order, so an index in m_pages is also that page's tab index.
    const struct {
        WizardPage* page;
        const char* title;
    } pages[] = {
        {new WizardFrames(values, services, this), "Frames"},
        {new WizardPath(values, values.width, values.height, this), "Path"},
        {new WizardBackground(values, services, this), "Background"},
        {new WizardBorder(values, this), "Border Styles"},
        {new WizardSize(values, this), "Size"},
    };
    for (const auto& entry : pages) {
        m_pages.push_back(entry.page);
        m_tabs->addTab(entry.page, QString::fromLatin1(entry.title));
    }
    // An out-of-range startPage leaves the first page in front.
    if (startPage >= 0 && startPage < pageCount()) {
        m_current = startPage;
        m_tabs->setCurrentIndex(startPage);
    }
    // Connected after the start page is chosen, so opening on it is not taken for a page change.
    connect(m_tabs, &QTabWidget::currentChanged, this, &Wizard::onTabChanged);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &Wizard::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &Wizard::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    setMinimumSize(640, 420);
}

WizardPage* Wizard::page(int index) const
{
    return index >= 0 && index < pageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

void Wizard::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // After the dialog's own choice of focus, which would be the tab bar.
    QTimer::singleShot(0, this, &Wizard::focusFirstField);
}

void Wizard::focusFirstField()
{
    QWidget* current = m_tabs->currentWidget();
    // Nothing is done when the keyboard is already inside the page. Otherwise the focus chain is
    // walked from the page until it comes back round, and focus goes to the first enabled, visible
    // descendant that accepts Tab.
    if (!current || (focusWidget() && current->isAncestorOf(focusWidget())))
        return;
    for (QWidget* next = current->nextInFocusChain(); next && next != current; next = next->nextInFocusChain()) {
        if (current->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) && next->isEnabled()
            && next->isVisible()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// A page is left only when its fields are accepted.
void Wizard::onTabChanged(int index)
{
    if (m_switching || index == m_current)
        return;
    // The page that is left is read while it is still in front, so that a refusal
    // speaks over the page it is about.
    m_switching = true;
    // Setting the index emits currentChanged again, which m_switching turns away. The read copy is
    // thrown away, since this only checks the page.
    m_tabs->setCurrentIndex(m_current);
    WizardValues read = m_values;
    const bool stored = page(m_current)->store(read);
    if (stored) {
        m_tabs->setCurrentIndex(index);
        m_current = index;
    }
    m_switching = false;
}

// The page in front is read first, so that a refusal keeps it there; then every
// other page, which brings forward the first one that refuses.
void Wizard::accept()
{
    // Reading into a copy leaves m_values as it was if any page refuses.
    WizardValues read = m_values;
    const int front = m_tabs->currentIndex();
    if (!page(front)->store(read))
        return;
    for (int index = 0; index < pageCount(); ++index) {
        if (index == front)
            continue;
        if (!page(index)->store(read)) {
            // Guarded so that this forced change does not make onTabChanged check the old front
            // page.
            m_switching = true;
            m_tabs->setCurrentIndex(index);
            m_current = index;
            m_switching = false;
            return;
        }
    }
    m_values = std::move(read);
    QDialog::accept();
}

int Wizard::run(AnimationObject& object, int& startPage, const DialogServices& services, QWidget* parent)
{
    WizardValues values;
    values.settings = object.settings();
    const OvixSize size = object.sizeGet();
    values.width = size.width;
    values.height = size.height;
    Wizard wizard(values, startPage, services, parent);
    // Any result but OK returns here, before the object is touched.
    if (wizard.exec() != QDialog::Accepted)
        return 0;
    // The new size is not stored here; it is handed to buildWizardActions along with the object.
    startPage = wizard.tabs()->currentIndex();
    object.settings() = wizard.values().settings;
    // The chosen background image is added to the image history.
    remember(services.histories.images, toQString(object.settings().backgroundImage));
    buildWizardActions(object, wizard.values().width, wizard.values().height);
    return 1;
}

}  // namespace tesk::animation
