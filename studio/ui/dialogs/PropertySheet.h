#pragma once

#include <QDialog>
#include <QWidget>

#include <vector>

class QDialogButtonBox;
class QTabWidget;

namespace tesk {

// One page of a PropertySheet. A page that has been shown takes part in OK and
// Cancel; a page never shown is left alone, as are its values.
class PropertyPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Leaving the page (another tab or OK): false keeps the page active.
    virtual bool leavePage() { return true; }
    // OK: store the page's values.
    virtual void applyPage() {}
    // Cancel of a sheet in which this page was shown.
    virtual void resetPage() {}

    bool wasShown() const { return m_wasShown; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend class PropertySheet;
    bool m_wasShown = false;
};

// A tabbed sheet of property pages with OK and Cancel, opening on its first page.
class PropertySheet : public QDialog {
    Q_OBJECT

public:
    explicit PropertySheet(const QString& title, QWidget* parent = nullptr);

    void addPage(PropertyPage* page, const QString& title);
    QTabWidget* tabs() const { return m_tabs; }
    QDialogButtonBox* buttons() const { return m_buttons; }
    PropertyPage* page(int index) const;
    int pageCount() const { return static_cast<int>(m_pages.size()); }

    // Switches to a page as a click on its tab does; false when the current page
    // refused to be left.
    bool setCurrentPage(int index);

    void accept() override;
    void reject() override;

protected:
    // The sheet opens with the keyboard in the first field of its page.
    void showEvent(QShowEvent* event) override;

private:
    void onTabChanged(int index);
    void focusFirstField();

    QTabWidget* m_tabs = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    std::vector<PropertyPage*> m_pages;
    int m_current = 0;
    bool m_switching = false;
};

}  // namespace tesk
