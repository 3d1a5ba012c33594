#pragma once
// The parts of a three-deal run done so far, kept in a text file that a stopped run takes up
// again: a heading naming the deck and the pay table, then a line per part done. Each save
// replaces the file whole (a new file beside it, flushed to the disk, renamed over it), so a
// run stopped at any moment leaves the last save or the one before, never half of one.

#include "rules/hold_evaluator.h"
#include "rules/three_deal_game.h"

#include <map>
#include <string>

using DoneParts = std::map<int, ThreeDealSums>;

// The parts in the file at path, or none when there is no such file. Throws
// std::invalid_argument with a message for the user when the file cannot be read, is not a
// checkpoint or belongs to another deck or pay table.
DoneParts LoadCheckpoint(const std::string& path, bool joker, const Multipliers& pays);

// Throws std::runtime_error with a message for the user when the file cannot be written.
void SaveCheckpoint(const std::string& path, bool joker, const Multipliers& pays,
                    const DoneParts& parts);
