// How long the table's drawing takes: one LED message pair, one card, a five-card deal.

#include "game/table/tfm_main.h"
#include "platform/app_style.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times drawing calls on a TFM_Main loaded from LUNVEX_DIST_DIR. Each benchmark makes its own
// table before its loop, so loading is not counted, and a display that fails to load ends the
// program. The main function sets up the application and its style before the benchmarks run, as
// widgets need a QApplication to exist.
std::unique_ptr<TFM_Main> LoadedTable() {
    auto table = std::make_unique<TFM_Main>();
    table->ProgramDir = QStringLiteral(LUNVEX_DIST_DIR "/");
    if (!table->LoadTableDisplay())
        std::abort();
    return table;
}

void BM_ShowLedPair(benchmark::State& state) {
    const auto table = LoadedTable();
    for (auto _ : state)
        table->ShowLedPair(QStringLiteral("Jacks or better"), QStringLiteral("WIN $000050"));
}
BENCHMARK(BM_ShowLedPair);

void BM_PaintCard(benchmark::State& state) {
    const auto table = LoadedTable();
    CardCode code = 0;
    for (auto _ : state) {
        // Both arguments change from call to call, even at the wrap: code 51 goes with 1, then
        // code 0 with 0.
        table->PaintCard(code, code % 5);
        code = static_cast<CardCode>((code + 1) % 52);
    }
}
BENCHMARK(BM_PaintCard);

void BM_DrawFiveCards(benchmark::State& state) {
    const auto table = LoadedTable();
    table->show();
    for (auto _ : state)
        table->DrawCards({}, {0, 13, 26, 39, 52});
}
BENCHMARK(BM_DrawFiveCards);

} // namespace

int main(int argc, char* argv[]) {
    // Has to come before QApplication is constructed, which chooses its platform plugin then; no
    // display is needed with this one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ApplyLunvexStyle(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
