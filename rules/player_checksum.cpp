/*
 * Chains a record's numbers into one 32-bit checksum, mixing the name into each of them. Every
 * step XORs a packed word into the running value and then moves its bytes, so the order of the
 * numbers matters as well as their values.
 */
#include "rules/player_checksum.h"

std::int32_t FoldChecksum(std::int32_t value, std::string_view name, std::int32_t checksum) {
    const auto bits = static_cast<std::uint32_t>(value);
    std::array<std::uint8_t, 4> lanes{};
    for (std::size_t i = 0; i < lanes.size(); ++i)
        lanes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    // The name wraps round the four lanes: its fifth byte meets the first in lane 0. An empty name
    // leaves the lanes as they are.
    for (std::size_t p = 0; p < name.size(); ++p)
        lanes[p % 4] ^= static_cast<std::uint8_t>(name[p]);
    // Lane order in the word: L3, L1, L4, L2 from the low byte up.
    const std::uint32_t word = std::uint32_t{lanes[2]} | std::uint32_t{lanes[0]} << 8 |
                               std::uint32_t{lanes[3]} << 16 | std::uint32_t{lanes[1]} << 24;
    return PermuteChecksum(static_cast<std::int32_t>(static_cast<std::uint32_t>(checksum) ^ word));
}

std::int32_t PermuteChecksum(std::int32_t checksum) {
    // Unsigned, so that the top byte shifts down without sign bits. 0x44332211 becomes 0x33114422.
    const auto s = static_cast<std::uint32_t>(checksum);
    const std::uint32_t b0 = s & 0xFF, b1 = s >> 8 & 0xFF, b2 = s >> 16 & 0xFF, b3 = s >> 24;
    // Bytes 0 1 2 3 move to positions 2 0 3 1.
    return static_cast<std::int32_t>(b1 | b3 << 8 | b0 << 16 | b2 << 24);
}

std::int32_t RecordChecksum(const ComboTable& table, const PlayerStats& stats,
                            std::string_view name) {
    std::int32_t checksum = ChecksumStart;
    for (const ComboEntry& entry : table)
        checksum = FoldChecksum(entry.HitCount, name, checksum);
    for (const std::int32_t value : stats)
        checksum = FoldChecksum(value, name, checksum);
    return checksum;
}
