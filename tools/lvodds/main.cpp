// lvodds: the exact odds of the game played perfectly, and the best hold of five cards.

#include "tools/lvodds/odds_options.h"
#include "tools/lvodds/odds_report.h"
#include "tools/lvodds/spread_report.h"
#include "tools/lvodds/strategy_report.h"
#include "tools/lvodds/three_deal_ends_run.h"
#include "tools/lvodds/three_deal_run.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <stdexcept>
#include <thread>

namespace {

// Shows the share done on stderr once the work has run for longer than a moment.
class Progress {
  public:
    // done is a share from 0 to 1, and the cast cuts it to a whole percent, so 0.999 shows as 99
    // %. The carriage return writes each report over the last one.
    void operator()(double done) {
        using namespace std::chrono;
        // A run that ends within half a second leaves stderr untouched; after that, each call
        // writes.
        if (steady_clock::now() - Start < milliseconds(500))
            return;
        Shown = true;
        std::cerr << "\rAnalysing every deal: " << static_cast<int>(done * 100) << " %"
                  << std::flush;
    }
    void Finish() {
        // Thirty spaces cover the longest report, 27 characters at 100 %, and the second return
        // puts the cursor back at the start of the line.
        if (Shown)
            std::cerr << "\r" << std::string(30, ' ') << "\r" << std::flush;
    }

  private:
    std::chrono::steady_clock::time_point Start = std::chrono::steady_clock::now();
    bool Shown = false;
};

// Shows the share of the deal classes done on stderr, with the time left by the pace so far.
class PartProgress {
  public:
    void operator()(std::int64_t done, std::int64_t total) {
        using namespace std::chrono;
        const auto now = steady_clock::now();
        // The first count reported is the baseline for the pace, so that work already done by then
        // does not make this run look faster than it is.
        if (First < 0)
            First = done;
        // Keeps reports half a second apart, but lets the call that completes the total through at
        // once.
        if ((now - Start < milliseconds(500) || now - Shown < milliseconds(500)) && done < total)
            return;
        Shown = now;
        // Multiplying before the whole-number division keeps the share from dropping to 0, and a
        // total of 0 is divided as 1.
        std::cerr << "\rThree deals: " << done * 100 / std::max<std::int64_t>(total, 1) << " % of "
                  << total << " deal classes";
        const double elapsed = duration<double>(now - Start).count();
        // Without progress past First the pace would divide by zero. With First 100, done 300,
        // total 1100 and 20 s gone, the 800 classes left take 0.1 s each: 80 s, shown as 1 min 20
        // s.
        if (done > First && done < total) {
            const double left = elapsed / (done - First) * (total - done);
            std::cerr << ", about " << static_cast<long>(left / 60) << " min "
                      << static_cast<long>(left) % 60 << " s left";
        }
        // The spaces wipe the tail of a longer report before this one, as when the minutes lose a
        // digit.
        std::cerr << "      " << std::flush;
    }
    void Finish() {
        if (Shown != std::chrono::steady_clock::time_point{})
            std::cerr << "\r" << std::string(70, ' ') << "\r" << std::flush;
    }

  private:
    std::chrono::steady_clock::time_point Start = std::chrono::steady_clock::now();
    std::int64_t First = -1;
    std::chrono::steady_clock::time_point Shown{}; // last shown, or never
};

// Jobs is 0 when the option was not given, since the parser takes only 1 and up.
// hardware_concurrency may return 0 when it cannot tell, which the clamp turns into one thread.
int Jobs(const OddsOptions& options) {
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
    return options.Jobs > 0 ? options.Jobs : std::clamp(processors, 1, MaxJobs);
}

int RunThreeDealGame(const OddsOptions& options) {
    const DrawCounts& counts = GameDrawCounts(options.Joker ? 53 : 52);
    ThreeDealRun run;
    run.FirstPart = options.FirstPart;
    run.LastPart = options.LastPart;
    run.Jobs = Jobs(options);
    run.Checkpoint = options.Checkpoint;
    run.Joker = options.Joker;
    PartProgress progress;
    ThreeDealSums sums;
    try {
        sums = RunThreeDeals(counts, options.Pays, run,
                             [&](std::int64_t done, std::int64_t total) { progress(done, total); });
    } catch (const std::runtime_error& e) {
        // Erased first, so that the message starts on a clean line. An invalid_argument is not a
        // runtime_error, so it passes this handler and ends in main with status 2.
        progress.Finish();
        std::cerr << "lvodds: " << e.what() << '\n';
        return 1;
    }
    progress.Finish();
    PrintThreeDealGame(std::cout, counts, sums, options.Pays, options.FirstPart, options.LastPart);
    return 0;
}

int RunThreeDealEnds(const OddsOptions& options) {
    const DrawCounts& counts = GameDrawCounts(options.Joker ? 53 : 52);
    PartProgress progress;
    const ThreeDealEndSums sums =
        RunThreeDealEnds(counts, options.Pays, options.FirstPart, options.LastPart, Jobs(options),
                         [&](std::int64_t done, std::int64_t total) { progress(done, total); });
    progress.Finish();
    PrintThreeDealEnds(std::cout, counts, sums, options.Pays, options.FirstPart, options.LastPart);
    return 0;
}

// The order of the tests picks the run: the narrower combinations come first, so that --strategy
// with --three-deals is not taken for the two-deal chart, nor a three-deal run without cards for
// the two-deal analysis.
int Run(const OddsOptions& options) {
    const std::int16_t deckSize = options.Joker ? 53 : 52;
    if (options.Spread)
        return RunThreeDealEnds(options);
    if (options.Strategy && options.ThreeDeals) {
        PartProgress progress;
        const int status = RunThreeDealStrategy(
            std::cout, options.Joker, options.Pays, Jobs(options), options.List, options.Cards,
            [&](std::int64_t done, std::int64_t total) { progress(done, total); },
            [&] { progress.Finish(); });
        return status;
    }
    if (options.Strategy)
        return RunStrategy(std::cout, options.Joker, options.Pays, options.List, options.Cards);
    if (options.ThreeDeals && options.Cards.empty())
        return RunThreeDealGame(options);
    if (options.Cards.empty()) {
        Progress progress;
        const DrawCounts& counts = GameDrawCounts(deckSize);
        const GameAnalysis analysis = AnalyseGame(
            counts, options.Pays, [&](double done) { progress(done); }, {}, Jobs(options));
        progress.Finish();
        PrintGameAnalysis(std::cout, analysis, options.Pays, options.Joker);
        PrintSpread(std::cout, HandEndsOf(analysis), options.Pays, false);
        return 0;
    }
    Hand cards{};
    UsedCardFlags used{};
    // The parser lets through either no cards or exactly five, so the index stays in range here.
    // Cards on the table and cards thrown away are both marked, since neither can be drawn.
    for (int i = 0; i < 5; ++i) {
        cards[i] = options.Cards[i];
        used[cards[i]] = true;
    }
    for (const CardCode c : options.Out)
        used[c] = true;
    if (options.ThreeDeals) {
        const auto holds =
            EvaluateThreeDealHolds(GameDrawCounts(deckSize), cards, used, options.Pays);
        PrintRankedThreeDealHolds(std::cout, cards, RankedThreeDealHolds(holds));
        return 0;
    }
    const auto outcomes = EvaluateHolds(GameDrawCounts(deckSize), cards, used, options.Pays);
    PrintRankedHolds(std::cout, cards, RankedHolds(outcomes));
    return 0;
}

} // namespace

// The exit status is 0 for a result, the help or the version, 1 for a three-deal run that failed,
// and 2 for arguments that were refused.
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
