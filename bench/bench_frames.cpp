// Frame cost of the home screen and of the rain alone, rendered offscreen
// frame after frame with the animation clock advanced one frame each time.
#include "copperwhistler_app.h"
#include "screens/home_screen.h"
#include "ui/manual_clock.h"
#include "widgets/terminal_widget.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

ManualClock *g_clock = nullptr;

// A whole frame of the fully revealed home screen: rain, typing banner,
// glowing boxes, menu and footer, every pixel repainted.
void BM_HomeScreenFrame(benchmark::State &state)
{
    HomeScreen home;
    home.resize(1280, 800);
    home.show();
    g_clock->advance(3400);
    QImage frame(1280, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        g_clock->advance(16);
        home.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_HomeScreenFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Its own function, so a profiler can count the loop's frames alone
// (valgrind --tool=callgrind --toggle-collect='*steadyFrame*').
[[gnu::noinline]] void steadyFrame() { g_clock->advance(16); }

// One frame of the running program at 1280 x 800 as the window paints
// it: a frame of animation time, then the window's repaint pass (only
// what changed: the rain's strips, the typing line, the pulsing glow).
void BM_HomeScreenSteadyFrame(benchmark::State &state)
{
    CopperwhistlerApp window(QStringLiteral("/"));
    window.resize(1280, 800);
    window.show();
    g_clock->advance(4000);
    for (auto _ : state)
        steadyFrame();
}
// A fixed run of frames (five seconds of animation) makes runs comparable.
BENCHMARK(BM_HomeScreenSteadyFrame)->Unit(benchmark::kMicrosecond)->Iterations(300);

// The rain alone: one advance and a full draw of the twenty drops.
void BM_RainFrame(benchmark::State &state)
{
    std::vector<MatrixDrop> drops(MatrixBackground::kDrops);
    // Spread the drops as they are after a while of falling.
    for (size_t i = 0; i < drops.size(); ++i) {
        drops[i].resetFrom(qint64(i) * 37 + 11);
        drops[i].y = double(i) / drops.size();
    }
    QImage frame(1280, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        frame.fill(Qt::black);
        QPainter p(&frame);
        MatrixPainter(drops).paint(p, QSizeF(frame.size()));
        p.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_RainFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The rain as the screen draws it: only the dirty strips repainted.
void BM_RainWidgetTick(benchmark::State &state)
{
    MatrixBackground rain(new QWidget);
    rain.resize(1280, 800);
    rain.show();
    g_clock->advance(2000);
    for (auto _ : state) {
        rain.tick();
        rain.repaint();
    }
}
BENCHMARK(BM_RainWidgetTick)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CopperwhistlerApp::prepareApplication();
    ManualClock clock;
    g_clock = &clock;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
