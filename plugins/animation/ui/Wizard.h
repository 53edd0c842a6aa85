#pragma once

#include "plugins/animation/ui/DialogServices.h"
#include "plugins/animation/ui/WizardPage.h"

#include <QDialog>

#include <vector>

class QTabWidget;

namespace tesk::animation {

// "Tesk Wizard": five pages (Frames, Path, Background, Border Styles, Size) that
// set up a whole animation. A page is read when it is left and when the sheet
// ends with OK; a page that refuses its fields stays in front.
class Wizard : public QDialog {
    Q_OBJECT

public:
    Wizard(const WizardValues& values, int startPage, const DialogServices& services, QWidget* parent = nullptr);

    // The values read from the pages at OK.
    const WizardValues& values() const { return m_values; }

    QTabWidget* tabs() const { return m_tabs; }
    WizardPage* page(int index) const;
    int pageCount() const { return static_cast<int>(m_pages.size()); }

    void accept() override;

    // Runs the wizard on the object, opening at startPage. On OK startPage becomes
    // the page in front, the object takes the pages' settings and size, and the
    // object's "PageEnter" actions are rebuilt through the studio: answers 1.
    // Cancel changes nothing: answers 0.
    static int run(AnimationObject& object, int& startPage, const DialogServices& services, QWidget* parent);

protected:
    // The sheet opens with the keyboard in the first field of its page.
    void showEvent(QShowEvent* event) override;

private:
    void onTabChanged(int index);
    void focusFirstField();

    WizardValues m_values;
    DialogServices m_services;
    QTabWidget* m_tabs;
    std::vector<WizardPage*> m_pages;
    int m_current = 0;
    bool m_switching = false;
};

}  // namespace tesk::animation
