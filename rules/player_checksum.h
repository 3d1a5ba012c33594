#pragma once
// The checksum that binds a player's stored numbers to the player's name, so that a hand-edited
// record is noticed and thrown away.

#include "rules/pay_table.h"

#include <array>
#include <cstdint>
#include <string_view>

// HighScore, TotalHands, CreditsSpent, Credits.
using PlayerStats = std::array<std::int32_t, 4>;

inline constexpr std::int32_t ChecksumStart = 0x2C9E4A17;

// Folds one stored number into the running checksum: its four bytes fill four lanes, the
// name's bytes are mixed into the lanes in turn, and the packed lanes are added in.
std::int32_t FoldChecksum(std::int32_t value, std::string_view name, std::int32_t checksum);

// A fixed rearrangement of the four bytes of a 32-bit value.
std::int32_t PermuteChecksum(std::int32_t checksum);

// The checksum of a whole record: the ten hit counts, then the four statistics.
std::int32_t RecordChecksum(const ComboTable& table, const PlayerStats& stats,
                            std::string_view name);
