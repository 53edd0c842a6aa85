// Tesk.ovix as the studio loads it: ActionEdit and OvixWizard open the dialogs
// linked into the module.
#include "tests/plugin/FakeHost.h"
#include "tests/plugin/OvixModule.h"
#include "tests/ui/plugin/ModalAnswer.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

using namespace tesk;

// init gives each test a freshly loaded module and object and cleanup releases them, so no test
// sees another's state.
class ModuleTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::OvixModule> m_ovix;
    test::FakeHost m_host;
    OvixObjectHandle m_object = nullptr;

private slots:
    void init()
    {
        m_ovix = std::make_unique<test::OvixModule>();
        // A module that failed to load stops the test here, with the loader's message.
        QVERIFY2(m_ovix->error().empty(), m_ovix->error().c_str());
        // The host's record of appended actions is emptied so the counts checked below belong to
        // this test only.
        m_host.appends.clear();
        m_object = m_ovix->OvixCreate(m_host.context(), m_host.services());
        QVERIFY(m_object);
    }

    void cleanup()
    {
        // The object is destroyed through the module before the module itself is released, because
        // the handle came from that module.
        if (m_ovix && m_object)
            m_ovix->OvixDestroy(m_object);
        m_object = nullptr;
        m_ovix.reset();
    }

    void actionEditOpensTheBorderDialog()
    {
        // The action made with type 25 opens the dialog titled Border; the width 7 set there shows
        // in the action's info text after ActionEdit returns 1.
        OvixActionHandle border = m_ovix->ActionCreate(m_object, 25, nullptr);
        QVERIFY(border);
        QString title;
        test::whenModal<QDialog>([&title](QDialog* dialog) {
            title = dialog->windowTitle();
            dialog->findChild<QLineEdit*>(QStringLiteral("width"))->setText(QStringLiteral("7"));
            dialog->accept();
        });
        QCOMPARE(m_ovix->ActionEdit(border), 1);
        QCOMPARE(title, QStringLiteral("Border"));
        QCOMPARE(QString::fromLatin1(m_ovix->ActionInfo(border)), QStringLiteral("Style: Bump Width: 7"));
        m_ovix->ActionDestroy(border);
    }

    void ovixWizardRunsTheWizard()
    {
        QString title;
        test::whenModal<QDialog>([&title](QDialog* dialog) {
            title = dialog->windowTitle();
            auto* pages = dialog->findChild<QTabWidget*>(QStringLiteral("wizardPages"));
            // The width is set on the wizard's fifth page, index 4; after OK the object's width is
            // 64 and the wizard has appended two entries to the host.
            pages->setCurrentIndex(4);
            pages->currentWidget()->findChild<QLineEdit*>(QStringLiteral("width"))->setText(QStringLiteral("64"));
            dialog->accept();
        });
        QCOMPARE(m_ovix->OvixWizard(m_object), 1);
        QCOMPARE(title, QStringLiteral("Tesk Wizard"));
        QCOMPARE(m_host.appends.size(), std::size_t(2));
        QCOMPARE(m_host.appends[0].actionType, -100);
        QCOMPARE(m_host.appends[1].eventNumber, -1);
        QCOMPARE(m_ovix->OvixSizeGet(m_object).width, 64);
    }
};

QTEST_MAIN(ModuleTest)
#include "ModuleTest.moc"
