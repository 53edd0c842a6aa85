// Painting 2,000 actions of an event as the canvas does (boxes, icons, texts and
// connections through the actions' own drawing), at zoom 1.0 and 3.0, beside
// painting 2,000 bare boxes with a line of text with the same painter. The
// canvas should stay within twice the bare cost: compare the two figures of a
// zoom in one run (bench_canvas prints both).
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/actions/StartAction.h"
#include "studio/core/actions/builtin/OutputAction.h"
#include "studio/core/actions/builtin/TimerAction.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/ports/MessagePort.h"
#include "studio/ui/views/PainterContext.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace tesk {
namespace {

constexpr int kActions = 2000;
constexpr int kColumns = 40;

class SilentMessages : public MessagePort {
public:
    Answer showMessage(const std::string&, Icon, Buttons) override { return Answer::Ok; }
};

QGuiApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_canvas";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

// The main object of the studio's plug-in with 2,000 linked actions on PageEnter.
struct Scene {
    Scene()
    {
        application();
        ports.messages = &messages;
        ports.studioFolder = std::string(TESK_BENCH_STUDIO_DIR) + "/";
        record = std::make_unique<ObjectRecord>(ports);
        if (!record->bind(nullptr, "Tesk.ovix", true))
            throw std::runtime_error("Tesk.ovix is not built");
        graph = record->eventGraph(0);
        Action* previous = graph->startAction();
        for (int i = 0; i < kActions; ++i) {
            const int x = 10 + (i % kColumns) * 200;
            const int y = 100 + (i / kColumns) * 100;
            Action* action = graph->CreateAction(record.get(), i % 2 ? ActionType::Timer : ActionType::Output, x, y);
            if (auto* output = dynamic_cast<OutputAction*>(action))
                output->setText("Hello " + std::to_string(i));
            previous->setNext(action);
            previous = action;
        }
    }

    SilentMessages messages;
    StudioPorts ports;
    std::unique_ptr<ObjectRecord> record;
    ActionGraph* graph = nullptr;
};

Scene& scene()
{
    static Scene shared;
    return shared;
}

void prepare(QPainter& painter, double zoom)
{
    painter.scale(zoom, zoom);
}

void BM_PaintCanvas(benchmark::State& state)
{
    const double zoom = state.range(0) / 100.0;
    Scene& s = scene();
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        prepare(painter, zoom);
        PainterContext context(painter);
        s.graph->DrawAll(context);
    }
    state.SetItemsProcessed(state.iterations() * kActions);
}

void BM_PaintBareBoxes(benchmark::State& state)
{
    const double zoom = state.range(0) / 100.0;
    Scene& s = scene();
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    for (auto _ : state) {
        QPainter painter(&image);
        prepare(painter, zoom);
        painter.setFont(font);
        painter.setBrush(Qt::white);
        for (const auto& action : s.graph->actions()) {
            const Rect box = action->GetRect(true);
            const QRect rect(box.left, box.top, box.width(), box.height());
            painter.drawRect(rect);
            painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QStringLiteral("Output\nHello"));
        }
    }
    state.SetItemsProcessed(state.iterations() * kActions);
}

BENCHMARK(BM_PaintCanvas)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintBareBoxes)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tesk
