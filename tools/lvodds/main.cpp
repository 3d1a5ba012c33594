// lvodds: the exact odds of the game played perfectly, and the best hold of five cards.

#include "tools/lvodds/odds_options.h"
#include "tools/lvodds/odds_report.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <stdexcept>
#include <thread>

namespace {

// Shows the share done on stderr once the work has run for longer than a moment.
class Progress {
  public:
    void operator()(double done) {
        using namespace std::chrono;
        if (steady_clock::now() - Start < milliseconds(500))
            return;
        Shown = true;
        std::cerr << "\rAnalysing every deal: " << static_cast<int>(done * 100) << " %"
                  << std::flush;
    }
    void Finish() {
        if (Shown)
            std::cerr << "\r" << std::string(30, ' ') << "\r" << std::flush;
    }

  private:
    std::chrono::steady_clock::time_point Start = std::chrono::steady_clock::now();
    bool Shown = false;
};

int Run(const OddsOptions& options) {
    const std::int16_t deckSize = options.Joker ? 53 : 52;
    if (options.Cards.empty()) {
        Progress progress;
        const DrawCounts& counts = GameDrawCounts(deckSize);
        const int processors = static_cast<int>(std::thread::hardware_concurrency());
        const int jobs = options.Jobs > 0 ? options.Jobs : std::clamp(processors, 1, MaxJobs);
        const GameAnalysis analysis = AnalyseGame(
            counts, options.Pays, [&](double done) { progress(done); }, {}, jobs);
        progress.Finish();
        PrintGameAnalysis(std::cout, analysis, options.Pays, options.Joker);
        return 0;
    }
    Hand cards{};
    UsedCardFlags used{};
    for (int i = 0; i < 5; ++i) {
        cards[i] = options.Cards[i];
        used[cards[i]] = true;
    }
    for (const CardCode c : options.Out)
        used[c] = true;
    const auto outcomes = EvaluateHolds(GameDrawCounts(deckSize), cards, used, options.Pays);
    PrintRankedHolds(std::cout, cards, RankedHolds(outcomes));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const OddsOptions options = ParseOddsOptions({argv + 1, argv + argc});
        if (options.Help) {
            std::cout << OddsUsage;
            return 0;
        }
        if (options.Version) {
            std::cout << "lvodds " LUNVEX_VERSION "\n";
            return 0;
        }
        return Run(options);
    } catch (const std::invalid_argument& e) {
        std::cerr << "lvodds: " << e.what() << '\n';
        return 2;
    }
}
