#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

namespace tesk::test {

// Runs answer on the next modal window of type T once it is in front (the
// dialog's exec() then continues in the test's own call). So that a test never
// hangs, whatever is in front is closed after five seconds without such a window,
// and again when the answered window is still open five seconds after its answer
// (an answer that did not close it, or a message box it raised); the test then
// fails on what the dialog left, with a warning naming what was closed.
template <typename T>
void whenModal(std::function<void(T*)> answer)
{
    // Owned by the application, so that a watch still running when the tests end
    // is deleted with it.
    auto* timer = new QTimer(QCoreApplication::instance());
    auto clock = std::make_shared<QElapsedTimer>();
    auto answered = std::make_shared<QPointer<QWidget>>();
    auto hasAnswered = std::make_shared<bool>(false);
    clock->start();
    const auto finish = [timer] {
        timer->stop();
        timer->deleteLater();
    };
    const auto closeFront = [] {
        while (auto* stuck = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            qWarning("Closing the modal %s left open", stuck->metaObject()->className());
            stuck->reject();
            if (QApplication::activeModalWidget() == stuck)
                break;
        }
    };
    QObject::connect(timer, &QTimer::timeout, [=] {
        if (*hasAnswered) {
            if (answered->isNull() || !(*answered)->isVisible()) {
                finish();
            } else if (clock->elapsed() > 5000) {
                finish();
                closeFront();
            }
            return;
        }
        if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget())) {
            *hasAnswered = true;
            *answered = window;
            clock->restart();
            answer(window);
        } else if (clock->elapsed() > 5000) {
            finish();
            closeFront();
        }
    });
    timer->start(10);
}

// Closes the next message box and keeps its text in *text.
inline void answerMessage(QString* text)
{
    whenModal<QMessageBox>([text](QMessageBox* box) {
        *text = box->text();
        box->accept();
    });
}

}  // namespace tesk::test
