/*
 * Checks the text form of a checkpoint: CheckpointText writes it, and ParseCheckpoint gives the
 * parts back or throws CheckpointError with a line number. A text is a head line naming the game,
 * one line for each part in rising order, and an end line with the number of parts, so three parts
 * make five lines. The tests build a good text from planted sums, then cut, reorder, edit or forge
 * it and expect the refusal at the right line.
 */
#include "rules/pay_table.h"
#include "tools/lvodds/checkpoint_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const Multipliers BuiltIn = MultipliersOf(BuiltInPayTable());

// Sums a run could have saved for these parts: their own classes and deals, a value each.
DoneParts Planted(const DrawCounts& counts, const std::vector<int>& parts) {
    const auto sizes = ThreeDealPartSizes(counts.Deck());
    DoneParts done;
    for (const int p : parts) {
        const auto& size = sizes[static_cast<std::size_t>(p)];
        // The first two sums grow with p, so parts mixed up in reading would not compare equal:
        // part 7 gets 8000024 and 136. The sizes are the real ones, because the parser refuses
        // others.
        done[p] = {__int128(1000003) * (p + 1), 17 * (p + 1), size.DealClasses, size.Deals};
    }
    return done;
}

// The line of text numbered line (from 1), without its end.
std::string LineOf(const std::string& text, int line) {
    std::size_t at = 0;
    for (int i = 1; i < line; ++i)
        at = text.find('\n', at) + 1;
    return text.substr(at, text.find('\n', at) - at);
}

// Parses text, expecting a refusal that names line and says what.
void ExpectRefused(const std::string& text, int line, const std::string& what,
                   const DrawCounts& counts = GameDrawCounts(52),
                   const Multipliers& pays = BuiltIn) {
    try {
        ParseCheckpoint(text, counts, pays);
        ADD_FAILURE() << "taken: " << text;
    } catch (const CheckpointError& e) {
        EXPECT_EQ(e.Line, line) << e.what();
        EXPECT_NE(std::string(e.what()).find(what), std::string::npos) << e.what();
        if (!text.empty() &&
            std::string(e.what()).find("line " + std::to_string(line)) == std::string::npos)
            ADD_FAILURE() << "the message does not name line " << line << ": " << e.what();
    }
}

TEST(CheckpointText, AWrittenCheckpointReadsBackWhole) {
    for (const std::int16_t deck : {52, 53}) {
        const DrawCounts& counts = GameDrawCounts(deck);
        // Parts are numbered from 0 to 4095, so this takes both ends of the range and one between.
        const DoneParts parts = Planted(counts, {0, 7, 4095});
        const std::string text = CheckpointText(counts, BuiltIn, parts);
        EXPECT_EQ(ParseCheckpoint(text, counts, BuiltIn), parts);
        EXPECT_TRUE(ParseCheckpoint(CheckpointText(counts, BuiltIn, {}), counts, BuiltIn).empty());
    }
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u); // the standard check value
}

// However a file is cut, even between its lines, it is not taken as a smaller checkpoint.
TEST(CheckpointText, ACutAtAnyByteIsRefusedWithItsLine) {
    const DrawCounts& counts = GameDrawCounts(52);
    const std::string text = CheckpointText(counts, BuiltIn, Planted(counts, {3, 9, 12}));
    for (std::size_t length = 0; length < text.size(); ++length) {
        SCOPED_TRACE(length);
        const std::string cut = text.substr(0, length);
        int line = 1;
        for (const char c : cut)
            line += c == '\n';
        EXPECT_THROW(ParseCheckpoint(cut, counts, BuiltIn), CheckpointError);
        // Until the head line is whole with its line end, the cut must be refused but the wording
        // is left open; at length 0, for instance, the text is simply empty.
        if (length > LineOf(text, 1).size())
            ExpectRefused(cut, line, "cut short");
    }
}

TEST(CheckpointText, AnEditedRepeatedOrMovedLineIsRefusedWithItsNumber) {
    const DrawCounts& counts = GameDrawCounts(52);
    const std::string text = CheckpointText(counts, BuiltIn, Planted(counts, {3, 9, 12}));
    const std::string head = LineOf(text, 1) + "\n";
    const std::string l3 = LineOf(text, 2) + "\n", l9 = LineOf(text, 3) + "\n",
                      l12 = LineOf(text, 4) + "\n";
    const std::string end = LineOf(text, 5) + "\n";
    // Part 9's line from a checkpoint of the 53-card deck is sound where it came from. It must
    // fail here, so a line's check has to depend on the game as well as on the line's own text.
    const std::string other =
        LineOf(CheckpointText(GameDrawCounts(53), BuiltIn, Planted(GameDrawCounts(53), {9})), 2) +
        "\n";
    struct Case {
        std::string Text;
        int Line;
        const char* What;
    };
    const std::vector<Case> cases = {
        {head + l3 + l9 + l9 + l12 + end, 4, "part 9 comes again (first at line 3)"},
        {head + l3 + l12 + l9 + end, 4, "part 9 comes after part 12"},
        {head + l3 + l12 + end, 4, "counts 3 parts, the lines before it 2"},
        {head + l3 + other + l12 + end, 3, "does not match its check"},
        {head + l3 + l9 + l12 + end + end, 6, "a line follows the end line"},
        {head + l3 + "\n" + l9 + l12 + end, 3, "does not match its check"},
        {head + l3 + l9 + l12, 5, "its end line, is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ExpectRefused(c.Text, c.Line, c.What);
    }
    // Every digit of every line changed in turn.
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9')
            continue;
        std::string edited = text;
        // 9 turns to 0 and any other digit goes up by one, so the text keeps its length and shape
        // and only the value is wrong.
        edited[at] = text[at] == '9' ? '0' : static_cast<char>(text[at] + 1);
        int line = 1;
        for (std::size_t i = 0; i < at; ++i)
            line += text[i] == '\n';
        SCOPED_TRACE(edited);
        EXPECT_THROW(ParseCheckpoint(edited, counts, BuiltIn), CheckpointError);
        // A changed digit in the head need only be refused, with no set wording; on later lines
        // the message must call that line damaged.
        if (line > 1)
            ExpectRefused(edited, line, "damaged at line " + std::to_string(line));
    }
}

// A line whose check was made again after an edit is still held to what its part can sum to.
TEST(CheckpointText, ALineWithSumsNoRunCanGiveIsRefused) {
    const DrawCounts& counts = GameDrawCounts(52);
    const auto size = ThreeDealPartSizes(counts.Deck())[5];
    const ThreeDealDenominators d = ThreeDealDenominatorsOf(counts);
    // Each entry oversteps one limit by one and keeps the others: a deal class too many, a deal
    // too few, the second sum over the third deals of all its deals, and the value over the top
    // pay of 50 on every one. Starting from __int128 keeps that last product in 128 bits.
    const ThreeDealSums forged[] = {
        {1, 1, size.DealClasses + 1, size.Deals},
        {1, 1, size.DealClasses, size.Deals - 1},
        {1, d.ThirdDeals * size.Deals + 1, size.DealClasses, size.Deals},
        {__int128(50) * d.Value * size.Deals + 1, 1, size.DealClasses, size.Deals},
    };
    for (const ThreeDealSums& sums : forged)
        ExpectRefused(CheckpointText(counts, BuiltIn, {{5, sums}}), 2,
                      "its sums cannot be those of part 5");
}

TEST(CheckpointText, AnotherGamesOrAnOldCheckpointIsRefusedAtItsFirstLine) {
    const DrawCounts& plain = GameDrawCounts(52);
    const DrawCounts& joker = GameDrawCounts(53);
    Multipliers other = BuiltIn;
    other[RoyalFlush] = 800;
    const std::string text = CheckpointText(plain, BuiltIn, Planted(plain, {1}));
    // A mismatch message names both games: this case looks for the one the file was made for, the
    // next for the one this run is about.
    ExpectRefused(text, 1, "it was made for the deck of 52 cards, pays 0 1 2 3 5 7 10 30 40 50",
                  joker);
    ExpectRefused(text, 1, "this run is for the deck of 52 cards, pays 0 1 2 3 5 7 10 30 40 800",
                  plain, other);
    ExpectRefused("lvodds three-deal checkpoint 1\ndeck 52\npays 0 1 2 3 5 7 10 30 40 50\n"
                  "part 1287 36420074758267200 822452400 13 156\n",
                  1, "was written by an earlier lvodds");
    ExpectRefused("[Player]\nName=Ann\n", 1, "is not a checkpoint file of lvodds");
    ExpectRefused("", 1, "is empty");
    // A head edited to name another deck must be called damaged, not taken for a sound checkpoint
    // of another game.
    std::string edited = text;
    edited.replace(edited.find("deck 52"), 7, "deck 53");
    ExpectRefused(edited, 1, "damaged at line 1");
}

} // namespace
