// The record checksum: every stored bit and every byte of the name takes part.
#include "rules/player_checksum.h"

#include <gtest/gtest.h>

#include <set>

namespace {

ComboTable SampleTable() {
    ComboTable table = BuiltInPayTable();
    for (int n = 0; n < ComboCount; ++n)
        table[n].HitCount = static_cast<std::int16_t>(100 * n + 7);
    return table;
}

// The last figure is negative, so set upper bytes and a set sign bit are covered too.
const PlayerStats SampleStats{1200, 345, 890, -17};

TEST(RecordChecksum, EveryStoredBitChangesIt) {
    const ComboTable table = SampleTable();
    const std::int32_t base = RecordChecksum(table, SampleStats, "BOB");
    for (int n = 0; n < ComboCount; ++n) {
        for (int bit = 0; bit < 16; ++bit) {
            ComboTable edited = table;
            // The XOR works in int, where bit 15 is plain 32768, and the cast narrows the result
            // back, so the sign bit gets its turn.
            edited[n].HitCount = static_cast<std::int16_t>(edited[n].HitCount ^ (1 << bit));
            EXPECT_NE(RecordChecksum(edited, SampleStats, "BOB"), base) << n << " " << bit;
        }
    }
    for (int n = 0; n < 4; ++n) {
        for (int bit = 0; bit < 32; ++bit) {
            PlayerStats edited = SampleStats;
            edited[n] = static_cast<std::int32_t>(static_cast<std::uint32_t>(edited[n]) ^
                                                  (std::uint32_t{1} << bit));
            EXPECT_NE(RecordChecksum(table, edited, "BOB"), base) << n << " " << bit;
        }
    }
}

TEST(RecordChecksum, AddingWholeBytesToANumberIsNoticed) {
    const ComboTable table = SampleTable();
    const std::int32_t base = RecordChecksum(table, SampleStats, "BOB");
    for (const std::int32_t added : {256, 512, 65536, 1 << 24}) {
        PlayerStats edited = SampleStats;
        // -17 is 0xFFFFFFEF and adding 256 gives 0x000000EF: the lowest byte stays the same in all
        // four cases, so a sum over low bytes alone would not notice.
        edited[3] += added;
        EXPECT_NE(RecordChecksum(table, edited, "BOB"), base) << added;
    }
}

TEST(RecordChecksum, BindsTheName) {
    const ComboTable table = SampleTable();
    const std::int32_t base = RecordChecksum(table, SampleStats, "ALICE");
    // A changed last letter, a changed first letter, one letter fewer, one more, no name at all,
    // and the same letters in lower case.
    for (const char* other : {"ALICF", "BLICE", "ALIC", "ALICEE", "", "alice"})
        EXPECT_NE(RecordChecksum(table, SampleStats, other), base) << other;
}

// These values are fixed results, so a change to the algorithm or to the built-in pay table's
// checksummed content shows up here before stored records stop matching.
TEST(RecordChecksum, StaysTheSameSoStoredRecordsStayValid) {
    EXPECT_EQ(RecordChecksum(BuiltInPayTable(), PlayerStats{}, ""), 0x174A9E2C);
    EXPECT_EQ(RecordChecksum(SampleTable(), SampleStats, "MR. ACE"), 1514874002);
}

TEST(PermuteChecksum, MovesEachByteToAnotherPlace) {
    std::set<std::uint32_t> places;
    for (int byte = 0; byte < 4; ++byte) {
        // Only one byte is set, so the result shows where that byte went; four different places in
        // the set prove that no two bytes land on each other.
        const std::uint32_t in = std::uint32_t{0xA5} << (8 * byte);
        const auto out = static_cast<std::uint32_t>(PermuteChecksum(static_cast<std::int32_t>(in)));
        EXPECT_NE(out, in);
        EXPECT_TRUE(out == 0xA5 || out == 0xA500 || out == 0xA50000 || out == 0xA5000000) << out;
        places.insert(out);
    }
    EXPECT_EQ(places.size(), 4u);
    // From the top, bytes 11 22 33 44 come out as 22 44 11 33, which pins the exact order and not
    // just that bytes move.
    EXPECT_EQ(PermuteChecksum(static_cast<std::int32_t>(0x11223344)),
              static_cast<std::int32_t>(0x22441133));
}

} // namespace
