#pragma once
// One hand of the history as a line of text, proven whole by a checksum of its own:
//     "1767225600 ALICE 110 10 2 6 100 9.25 10.5 12.2 5f3a09c1d2e4b786"
// the time in seconds since 1970 (UTC), the player's record section, the three options as
// digits, the stake, the stakes paid (1, or 2 after a third deal), the final hand's class,
// what it paid, then the hand's judged figures in credits (the expected payout of the play,
// that of perfect play of the same cards, and perfect play's expected stakes), "-" for each
// when the hand was not judged, and the checksum of everything before it, fields apart by
// tabs (shown as blanks above). Text that is not what the game writes reads as nothing.

#include "rules/game_options.h"
#include "rules/hand_class.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct HandJudged {
    double Played = 0;     // expected credits back from the player's decisions
    double Best = 0;       // from perfect play's on the same cards
    double BestStaked = 0; // the credits perfect play stakes on them, on average
    bool operator==(const HandJudged&) const = default;
};

struct HandLine {
    std::int64_t Time = 0;
    std::string Player; // as the record file names the player's section
    GameOptions Options;
    std::int32_t Stake = 0;
    std::int32_t StakesPaid = 1;
    HandClass Final = Nothing;
    std::int32_t Paid = 0;
    std::optional<HandJudged> Judged;

    std::int32_t Staked() const { return Stake * StakesPaid; }
    bool operator==(const HandLine&) const = default;
};

// Without the line end.
std::string HandLineText(const HandLine& hand);
// A section of printable characters without tabs, a stake of 1 to 1000, the paid amount no
// more than the stakes times 32767, and the checksum of the rest.
std::optional<HandLine> ParseHandLine(std::string_view text);
