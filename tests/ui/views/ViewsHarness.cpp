// Shows the event list above the action palette over a project bound to the
// studio's plug-in (TESK_STUDIO_DIR), with one inserted object and one action, so
// that the views can be looked at and driven by hand. Not part of the studio.
#include "studio/core/editing/ProjectEditor.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/project/ProjectDocument.h"
#include "studio/ui/views/ViewAction.h"
#include "studio/ui/views/ViewEvent.h"
#include "tests/support/ScriptedMessagePort.h"

#include <QApplication>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

#include <cstdio>

using namespace tesk;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    test::ScriptedMessagePort messages;
    StudioPorts ports;
    ports.messages = &messages;
    ports.studioFolder = qEnvironmentVariable("TESK_STUDIO_DIR").toStdString() + "/";
    ProjectDocument document(ports);
    if (!document.mainObjectLoaded()) {
        std::fprintf(stderr, "Tesk.ovix not found in TESK_STUDIO_DIR\n");
        return 1;
    }
    ProjectEditor editor(document);
    editor.insertObject("Tesk.ovix", [](const std::string&) { return std::string("Banner"); });
    editor.createAction(3, &document.mainObject(), 4, {60, 60});

    QWidget window;
    window.setWindowTitle(QStringLiteral("Views"));
    auto* layout = new QVBoxLayout(&window);
    auto* splitter = new QSplitter(Qt::Vertical, &window);
    auto* events = new ViewEvent(document, {}, splitter);
    auto* actions = new ViewAction(editor, {}, splitter);
    auto* status = new QLabel(QStringLiteral("-"), &window);
    layout->addWidget(splitter);
    layout->addWidget(status);
    events->setCurrentEvent(0);
    QObject::connect(events, &ViewEvent::eventChosen, status,
                     [status](int event) { status->setText(QStringLiteral("eventChosen %1").arg(event)); });
    QObject::connect(actions, &ViewAction::actionTypeActivated, status, [status](ObjectRecord* owner, int type) {
        status->setText(QStringLiteral("actionTypeActivated %1 %2").arg(QString::fromStdString(owner->name())).arg(type));
    });
    window.resize(420, 760);
    window.show();
    return app.exec();
}
