/*
 * Checks that a run over a few parts gives the same sums however it is split, and that its
 * checkpoint file and command line are handled strictly. A single-threaded run or a run without a
 * checkpoint serves as the reference, and the other ways of working must equal it exactly. The
 * checkpoint tests write real files through ScratchPath, read them back as text with Read, and
 * also edit them to see what the loader believes or refuses.
 */
#include "rules/pay_table.h"
#include "tools/lvodds/checkpoint_file.h"
#include "tools/lvodds/odds_options.h"
#include "tools/lvodds/three_deal_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// Parts of single deals of one suit, each settled in a few milliseconds.
constexpr int First = 0, Last = 9;

// Removes whatever an earlier run left at the path, since a leftover checkpoint would be taken up
// and change what the test measures.
std::string ScratchPath(const std::string& name) {
    const char* dir = std::getenv("LUNVEX_TEST_TMP");
    const std::string path = std::string(dir ? dir : "/tmp") + "/three_deal_run_" + name;
    std::filesystem::remove(path);
    return path;
}

std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ThreeDealRun PartsRun(int first, int last, int jobs, const std::string& checkpoint = {}) {
    ThreeDealRun run;
    run.FirstPart = first;
    run.LastPart = last;
    run.Jobs = jobs;
    run.Checkpoint = checkpoint;
    return run;
}

// The run on one thread is the reference. Its ten deal classes for parts 0 to 9 show that each of
// these parts holds exactly one class on average, so none is dropped or counted twice.
TEST(ThreeDealRun, ThreadsAndSharesAddUpTheSameSums) {
    const DrawCounts& counts = GameDrawCounts(52);
    const Multipliers pays = MultipliersOf(BuiltInPayTable());
    const ThreeDealSums alone = RunThreeDeals(counts, pays, PartsRun(First, Last, 1));
    EXPECT_EQ(alone.DealClasses, Last - First + 1);
    EXPECT_EQ(RunThreeDeals(counts, pays, PartsRun(First, Last, 3)), alone);
    ThreeDealSums shared;
    // Shares are numbered from 0, and the three together must cover every part once: an overlap or
    // a gap would make the sum differ from the reference.
    for (int share = 0; share < 3; ++share) {
        ThreeDealRun run = PartsRun(First, Last, 2);
        run.Share = share;
        run.Shares = 3;
        shared += RunThreeDeals(counts, pays, run);
    }
    EXPECT_EQ(shared, alone);
}

TEST(ThreeDealRun, AStoppedRunTakesUpFromItsCheckpoint) {
    const DrawCounts& counts = GameDrawCounts(52);
    const Multipliers pays = MultipliersOf(BuiltInPayTable());
    const std::string path = ScratchPath("resume");
    const ThreeDealSums fresh = RunThreeDeals(counts, pays, PartsRun(First, Last, 2));
    // The first half done, then the whole range from the same file.
    RunThreeDeals(counts, pays, PartsRun(First, Last / 2, 2, path));
    // Last / 2 is 4, so the file now holds parts 0 to 4 and must not mention part 9 yet. The space
    // after the number keeps a longer part number from matching.
    const std::string half = Read(path);
    EXPECT_NE(half.find("part 0 "), std::string::npos);
    EXPECT_EQ(half.find("part 9 "), std::string::npos);
    EXPECT_EQ(RunThreeDeals(counts, pays, PartsRun(First, Last, 2, path)), fresh);
    EXPECT_NE(Read(path).find("part 9 "), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
    // Parts found in the file are not counted again: a planted sum shows through.
    DoneParts parts = LoadCheckpoint(path, false, pays);
    // The file already holds all ten parts, so the rerun only adds them up and gives one more than
    // the fresh value. A recount of part 3 would lose the planted 1.
    parts[3].Value += 1;
    SaveCheckpoint(path, false, pays, parts);
    EXPECT_EQ(RunThreeDeals(counts, pays, PartsRun(First, Last, 1, path)).Value, fresh.Value + 1);
}

TEST(ThreeDealRun, ACheckpointOfAnotherGameOrDamagedIsRefusedAndKept) {
    const Multipliers pays = MultipliersOf(BuiltInPayTable());
    const std::string path = ScratchPath("refused");
    // Saves part 0 as the line "part 0 5 1 1 4": value, third deals, deal classes, deals.
    SaveCheckpoint(path, false, pays, {{0, {5, 1, 1, 4}}});
    const std::string saved = Read(path);
    Multipliers other = pays;
    other[RoyalFlush] = 800;
    struct Case {
        bool Joker;
        Multipliers Pays;
        const char* Text; // replaces the file's text when given
        const char* Message;
    };
    // The case with a text overwrites the file, so it stands last: the two before it need the
    // valid checkpoint to get as far as the header comparison.
    const Case cases[] = {
        {true, pays, nullptr, "belongs to another deck or pay table"},
        {false, other, nullptr, "belongs to another deck or pay table"},
        {false, pays, "[Player]\nName=Ann\n", "is not a checkpoint file of lvodds"},
    };
    for (const Case& c : cases) {
        if (c.Text)
            std::ofstream(path) << c.Text;
        try {
            LoadCheckpoint(path, c.Joker, c.Pays);
            ADD_FAILURE() << c.Message;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
        }
    }
    // Restores the valid text and adds one line whose value has a letter in it, so the heading
    // passes and the line itself is refused.
    std::ofstream(path) << saved << "part 1 12x 0 1 4\n";
    EXPECT_THROW(LoadCheckpoint(path, false, pays), std::invalid_argument);
    // A refusal leaves the file as it was, byte for byte, and a missing file is no error but an
    // empty start.
    EXPECT_EQ(Read(path), saved + "part 1 12x 0 1 4\n");
    EXPECT_TRUE(LoadCheckpoint(ScratchPath("missing"), false, pays).empty());
}

TEST(OddsOptions, ThreeDealOptionsAreCheckedWithMessages) {
    const OddsOptions run = ParseOddsOptions(
        {"--three-deals", "--parts", "10-20", "--checkpoint", "run.txt", "--jobs", "3"});
    EXPECT_TRUE(run.ThreeDeals);
    EXPECT_EQ(run.FirstPart, 10);
    EXPECT_EQ(run.LastPart, 20);
    EXPECT_EQ(run.Checkpoint, "run.txt");
    struct Case {
        std::vector<std::string> Args;
        const char* Message;
    };
    // The range 20-10 runs backwards, and 0-4096 ends one past the last part, 4095. The later
    // cases are well formed word by word and fail only in the checks on how options combine.
    const Case cases[] = {
        {{"--three-deals", "--parts", "20-10"}, "is not a range of parts"},
        {{"--three-deals", "--parts", "0-4096"}, "is not a range of parts"},
        {{"--three-deals", "--parts"}, "--parts needs a range of parts"},
        {{"--parts", "0-9"}, "go with --three-deals and no cards"},
        {{"--three-deals", "--checkpoint", "f", "AS KD 10H 3C 4C"}, "go with --three-deals"},
        {{"--three-deals", "--out", "2C", "AS KD 10H 3C 4C"}, "--out does not go with"},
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
