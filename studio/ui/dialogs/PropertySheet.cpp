/*
 * A tabbed dialog whose pages may refuse to be left, and which applies or resets only the pages
 * that were shown. Tab changes go through onTabChanged, which asks the page being left and, on
 * refusal, switches the tab back under the m_switching guard. m_wasShown is set both by a page's
 * own show event and by the sheet when a tab is entered. OK first asks the current page to let go
 * and then applies every shown page; Cancel resets every shown page.
 */
#include "studio/ui/dialogs/PropertySheet.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tesk {

void PropertyPage::showEvent(QShowEvent* event)
{
    m_wasShown = true;
    QWidget::showEvent(event);
}

PropertySheet::PropertySheet(const QString& title, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(title);
    m_tabs = new QTabWidget(this);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &PropertySheet::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &PropertySheet::reject);
    connect(m_tabs, &QTabWidget::currentChanged, this, &PropertySheet::onTabChanged);
}

void PropertySheet::addPage(PropertyPage* page, const QString& title)
{
    m_pages.push_back(page);
    m_tabs->addTab(page, title);
}

PropertyPage* PropertySheet::page(int index) const
{
    // Any index out of range, -1 included, gives null.
    return index >= 0 && index < pageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

bool PropertySheet::setCurrentPage(int index)
{
    m_tabs->setCurrentIndex(index);
    // After a refusal onTabChanged has already put the old tab back, so the indexes differ.
    return m_tabs->currentIndex() == index;
}

void PropertySheet::onTabChanged(int index)
{
    // m_switching keeps the switch back from being handled as a new tab change.
    if (m_switching || index == m_current)
        return;
    PropertyPage* leaving = page(m_current);
    if (leaving && !leaving->leavePage()) {
        m_switching = true;
        m_tabs->setCurrentIndex(m_current);
        m_switching = false;
        return;
    }
    m_current = index;
    // The page the user turned to counts as shown even before the sheet is painted.
    if (PropertyPage* entered = page(index))
        entered->m_wasShown = true;
}

void PropertySheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // After the dialog's own choice of focus, which would be the tab bar.
    QTimer::singleShot(0, this, &PropertySheet::focusFirstField);
}

void PropertySheet::focusFirstField()
{
    QWidget* current = m_tabs->currentWidget();
    // Focus that is already inside the current page is left where it is.
    if (!current || (focusWidget() && current->isAncestorOf(focusWidget())))
        return;
    // Walks the focus chain from the page and stops at the first widget outside it, taking the
    // first enabled, visible widget that accepts Tab focus.
    for (QWidget* next = current->nextInFocusChain(); next && current->isAncestorOf(next);
         next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisible()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void PropertySheet::accept()
{
    PropertyPage* current = page(m_tabs->currentIndex());
    // If the current page refuses to be left, OK does nothing and the sheet stays open.
    if (current && !current->leavePage())
        return;
    for (PropertyPage* page : m_pages)
        if (page->wasShown())
            page->applyPage();
    QDialog::accept();
}

void PropertySheet::reject()
{
    for (PropertyPage* page : m_pages)
        if (page->wasShown())
            page->resetPage();
    QDialog::reject();
}

}  // namespace tesk
