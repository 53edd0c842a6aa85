/*
 * Gives each editing test a fresh document built on a fake studio's ports, a ProjectEditor over
 * it, and a recorder attached to its change events. SetUp installs the counting action editor in
 * the ports before the document is made, then builds the editor and attaches the recorder.
 * TearDown drops the editor before the document it was built over. Helpers reach the main object
 * and its event graphs, create actions through the editor, and capture saved bytes or page text so
 * tests can compare state before an edit with state after undo.
 */
#pragma once

// A document of the fake plug-in (tests/support/FakePlugin.cpp) with its
// editor, an action editor port that edits built-in actions by script, and a
// recorder of the document's change events.

#include "common/archive/Archive.h"
#include "common/archive/ByteStream.h"
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/actions/ConditionAction.h"
#include "studio/core/actions/StartAction.h"
#include "studio/core/actions/builtin/OutputAction.h"
#include "studio/core/actions/builtin/TimerAction.h"
#include "studio/core/editing/ProjectEditor.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/page/PageWriter.h"
#include "studio/core/ports/ActionEditorPort.h"
#include "studio/core/project/DocumentObserver.h"
#include "studio/core/project/ProjectDocument.h"
#include "tests/support/Bytes.h"
#include "tests/support/FakeStudio.h"
#include "tests/support/MapSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tesk::test {

// Edits each built-in action it is asked to by changing one field.
struct CountingEditor : ActionEditorPort {
    // Pre-increments the count, so the first edit gives "mouseX > 1" and each later edit a
    // different text; returning 1 reports a change.
    int editCondition(ConditionAction& action) override
    {
        action.setExpression("mouseX > " + std::to_string(++edits));
        return 1;
    }
    int editTimer(TimerAction& action) override
    {
        // Each timer edit adds 5, so a new timer reads 5 after one edit.
        action.setDuration(action.duration() + 5);
        ++edits;
        return 1;
    }
    int editOutput(OutputAction& action) override
    {
        action.setText(action.text() + "!");
        ++edits;
        return 1;
    }
    int edits = 0;
};

struct ChangeRecorder : DocumentObserver {
    void documentChanged(const DocumentChange& change) override
    {
        // Undo stack notices are dropped so that tests compare only the events of the edits
        // themselves.
        if (change.kind != ChangeKind::UndoStackChanged)
            changes.push_back(change);
    }
    std::vector<ChangeKind> kinds() const
    {
        std::vector<ChangeKind> result;
        for (const DocumentChange& change : changes)
            result.push_back(change.kind);
        return result;
    }
    std::vector<DocumentChange> changes;
};

class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        StudioPorts& ports = studio.ports();
        ports.actionEditor = &dialogs;
        document = std::make_unique<ProjectDocument>(ports);
        // A failed assertion in SetUp skips the test body, so no test runs without a main object.
        ASSERT_TRUE(document->mainObjectLoaded());
        editor = std::make_unique<ProjectEditor>(*document);
        document->addObserver(&recorder);
    }

    void TearDown() override
    {
        // The editor was built over *document, so it is destroyed first.
        editor.reset();
        document.reset();
    }

    ObjectRecord* main() { return &document->mainObject(); }
    ActionGraph* graph(int event = 0) { return main()->eventGraph(event); }
    Action* create(int code, Point at = {0, 100}, int event = 0)
    {
        return editor->createAction(event, main(), code, at);
    }

    // The project file as it would be saved now.
    Bytes saved()
    {
        MemoryStream stream;
        // Store mode writes the whole document into the memory stream, giving the bytes a save
        // would write.
        Archive archive(stream, Archive::Mode::Store);
        document->serialize(archive);
        return stream.takeBytes();
    }
    std::string page()
    {
        return PageWriter(*document, settings).generate(PageMode::File).text;
    }
    // As ProjectWindow does after a successful save.
    void markSaved()
    {
        // Clears both the document's flag and the editor's saved mark, so a later undo back to
        // this point reads as unmodified.
        document->setModified(false);
        editor->markSaved();
    }

    FakeStudio studio;
    CountingEditor dialogs;
    MapSettings settings;
    ChangeRecorder recorder;
    std::unique_ptr<ProjectDocument> document;
    std::unique_ptr<ProjectEditor> editor;
};

}  // namespace tesk::test
