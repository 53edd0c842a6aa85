#pragma once

// A project over the built Tesk.ovix with scripted messages, and helpers to
// answer modal dialogs.
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/ports/PickerPort.h"
#include "studio/core/project/ProjectDocument.h"
#include "tests/support/ScriptedMessagePort.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>

namespace tesk::test {

inline std::string studioFolder()
{
    return qEnvironmentVariable("TESK_STUDIO_DIR").toStdString() + "/";
}

struct DialogProject {
    DialogProject()
    {
        ports.messages = &messages;
        ports.studioFolder = studioFolder();
        document = std::make_unique<ProjectDocument>(ports);
    }
    bool loaded() const { return document->mainObjectLoaded(); }
    ObjectRecord& main() { return document->mainObject(); }
    template <typename T>
    T& add(int typeCode, int event = 0)
    {
        return dynamic_cast<T&>(*main().eventGraph(event)->CreateAction(&main(), typeCode, 10, 10, nullptr));
    }

    ScriptedMessagePort messages;
    StudioPorts ports;
    std::unique_ptr<ProjectDocument> document;
};

// Answers the pickers with fixed texts.
struct FixedPickers : PickerPort {
    std::string variable;
    std::string function;
    std::string pickVariable(ObjectRecord&) override { return variable; }
    std::string pickFunction(ObjectRecord&) override { return function; }
};

// Clicks OK (or Cancel) of a dialog's button box.
inline void press(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    auto* box = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(box);
    QTest::mouseClick(box->button(which), Qt::LeftButton);
}

// Runs work on the next modal dialog of type T once it is open.
template <typename T>
void onNextDialog(std::function<void(T&)> work)
{
    QTimer::singleShot(0, [work] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        work(*dialog);
    });
}

}  // namespace tesk::test
