/*
 * Counts a few parts of the 52-card game and checks that threads, shares and checkpoint files all
 * lead to the same sums, then checks the options that set up such a run. The checkpoint tests go
 * through the disk: a file is written by a run or by the test itself, read back with
 * ParseCheckpoint and taken up by a further run. Invented sums in a file show whether a result was
 * counted or read.
 */
#include "rules/pay_table.h"
#include "rules/three_deal_returns.h"
#include "tools/lvodds/checkpoint_text.h"
#include "tools/lvodds/odds_options.h"
#include "tools/lvodds/three_deal_run.h"

#include "tests/tools/every_run_ends.h"
#include "tests/tools/scratch_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

const Multipliers BuiltIn = MultipliersOf(BuiltInPayTable());

// Removes what an earlier test run left under this name, since an old checkpoint would be taken up
// instead of counted afresh.
std::string ScratchPath(const std::string& name) {
    const char* dir = std::getenv("LUNVEX_TEST_TMP");
    const std::string path = std::string(dir ? dir : "/tmp") + "/three_deal_run_" + name;
    std::filesystem::remove(path);
    return path;
}

// Both ends belong to the range: 20 to 22 is three parts.
ThreeDealRun PartsRun(int first, int last, int jobs, const std::string& checkpoint = {}) {
    ThreeDealRun run;
    run.FirstPart = first;
    run.LastPart = last;
    run.Jobs = jobs;
    run.Checkpoint = checkpoint;
    return run;
}

TEST(ThreeDealRun, ThreadsSharesAndAResumedRunAddUpTheSameSums) {
    const DrawCounts& counts = GameDrawCounts(52);
    const KnownThreeDealSums& known = KnownThreeDealFigures(false);
    // The first part has sums on record to compare with. The next is checked by counting it twice,
    // with different threads and shares.
    const int first = known.CheckPart, last = first + 1;
    const std::string path = ScratchPath("sums");
    const ThreeDealSums threads = RunThreeDeals(counts, BuiltIn, PartsRun(first, last, 2, path));
    const DoneParts saved = ParseCheckpoint(Read(path), counts, BuiltIn);
    // Fatal on failure, because at() below would throw for a part that is not there.
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved.at(first), known.Check);
    ThreeDealRun second = PartsRun(first, last, 3);
    // Shares count from 0: of these two parts, share 1 of 2 gets the second.
    second.Share = 1;
    second.Shares = 2;
    EXPECT_EQ(RunThreeDeals(counts, BuiltIn, second), saved.at(last));
    ThreeDealSums both = known.Check;
    both += saved.at(last);
    EXPECT_EQ(threads, both);
    // Parts found in the file are not counted again: a planted sum shows through.
    DoneParts planted = saved;
    // The file is made anew by CheckpointText, so its checks match the planted sum. One more also
    // stays within the limit ParseCheckpoint sets on a part's value.
    planted[last].Value += 1;
    Write(path, CheckpointText(counts, BuiltIn, planted));
    both.Value += 1;
    EXPECT_EQ(RunThreeDeals(counts, BuiltIn, PartsRun(first, last, 1, path)), both);
}

// Nothing left to do, however many threads: the run ends at once with the file's sums.
TEST(ThreeDealRun, AFinishedCheckpointTakenUpEndsAtOnce) {
    const DrawCounts& counts = GameDrawCounts(52);
    const auto sizes = ThreeDealPartSizes(counts.Deck());
    DoneParts parts;
    ThreeDealSums all;
    for (int p = 20; p <= 22; ++p) {
        // ParseCheckpoint wants the exact deal classes and deals of each part, so these come from
        // the real sizes. Value and third deals are only held under a limit, so part 21 can carry
        // 21000 and 21.
        parts[p] = {__int128(p) * 1000, p, sizes[p].DealClasses, sizes[p].Deals};
        all += parts[p];
    }
    const std::string path = ScratchPath("finished");
    Write(path, CheckpointText(counts, BuiltIn, parts));
    struct Case {
        int First, Last, Jobs;
    };
    // Far more threads than parts, one part out of the three in the file, and a single thread. The
    // middle case must give part 21 alone, not the file's total.
    for (const Case c : {Case{20, 22, 256}, {21, 21, 15}, {20, 22, 1}}) {
        ThreeDealSums expected;
        for (int p = c.First; p <= c.Last; ++p)
            expected += parts[p];
        ExpectEveryRunEnds(100, [&] {
            EXPECT_EQ(RunThreeDeals(counts, BuiltIn, PartsRun(c.First, c.Last, c.Jobs, path)),
                      expected);
        });
    }
    // A run asked for part 21 alone must also leave parts 20 and 22 in the file.
    EXPECT_EQ(ParseCheckpoint(Read(path), counts, BuiltIn), parts);
    EXPECT_FALSE(std::filesystem::exists(path + ".lock"));
}

TEST(OddsOptions, OptionsAreCheckedWithMessages) {
    const OddsOptions run = ParseOddsOptions(
        {"--three-deals", "--parts", "10-20", "--checkpoint", "run.txt", "--jobs", "3"});
    EXPECT_TRUE(run.ThreeDeals);
    EXPECT_EQ(run.FirstPart, 10);
    EXPECT_EQ(run.LastPart, 20);
    EXPECT_EQ(run.Checkpoint, "run.txt");
    EXPECT_EQ(run.Jobs, 3);
    struct Case {
        std::vector<std::string> Args;
        const char* Message;
    };
    // Each message is only a piece of the full text. The multipliers of --pays may come in one
    // argument or several, and the message names the first one missing: after three, that is the
    // fourth, Three of a kind.
    const Case cases[] = {
        {{"--three-deals", "--parts", "20-10"}, "is not a range of parts"},
        {{"--three-deals", "--parts", "0-4096"}, "is not a range of parts"},
        {{"--three-deals", "--parts"}, "--parts needs a range of parts"},
        {{"--parts", "0-9"}, "go with --three-deals and no cards"},
        {{"--three-deals", "--checkpoint", "f", "AS KD 10H 3C 4C"}, "go with --three-deals"},
        {{"--three-deals", "--out", "2C", "AS KD 10H 3C 4C"}, "--out does not go with"},
        {{"--pays", "0 1 2 3 5 7 10 30 40", "AS", "KD", "10H", "3C", "4C"},
         "9 given, the one for Royal flush is missing"},
        {{"--pays", "0", "1", "2", "--joker"}, "3 given, those from Three of a kind up"},
        {{"--pays", "0 1 2 3 5 7 10 30 40"}, "the one for Royal flush is missing"},
        {{"--pays", "0 1 2 3 5 7 10 30 40 x"}, "\"x\" is not a multiplier"},
        {{"--jobs", "3", "AS KD 10H 3C 4C"}, "--jobs goes with the analysis of the whole game"},
        {{"--three-deals", "AS KD 10H 3C 4C", "--jobs", "2"}, "--jobs goes with"},
    };
    for (const Case& c : cases) {
        try {
            ParseOddsOptions(c.Args);
            ADD_FAILURE() << c.Message;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
        }
    }
}

} // namespace
