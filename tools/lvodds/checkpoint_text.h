#pragma once
// The text of a three-deal checkpoint, which proves itself line by line. The first line names
// what the sums were made for: the analysis's version, the deck and the pay table. A line per
// part done follows, in rising order of parts, then an end line with the number of parts. Each
// line ends in a CRC-32 of its own: the first line's of its words, a part's of the first line's
// words and its own (so that a line from another game's file fails), the end line's of all the
// text before it.
//     lvodds three-deal checkpoint 2 analysis 2 deck 52 pays 0 1 2 3 5 7 10 30 40 50 8c3a10f2
//     part 1287 43364351829576960 898930824 33 580 0d1e5b77
//     end 1 5a0c33e9

#include "rules/draw_counts.h"
#include "rules/hold_evaluator.h"
#include "rules/three_deal_game.h"

#include <map>
#include <stdexcept>
#include <string>

using DoneParts = std::map<int, ThreeDealSums>;

std::string CheckpointText(const DrawCounts& counts, const Multipliers& pays,
                           const DoneParts& parts);

// Why a text is not a checkpoint of this game that can be believed: what() goes after the
// file's name in a message, Line is the first line found wrong (from 1).
struct CheckpointError : std::invalid_argument {
    CheckpointError(int line, const std::string& what) : std::invalid_argument(what), Line(line) {}
    int Line;
};

// The parts of text once every line of it is proven whole, in its place and possible for its
// part of this game; throws CheckpointError otherwise.
DoneParts ParseCheckpoint(const std::string& text, const DrawCounts& counts,
                          const Multipliers& pays);

// The CRC-32 of ISO-HDLC (as zlib and PNG have it) of bytes.
std::uint32_t Crc32(std::string_view bytes);
