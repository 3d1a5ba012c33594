/*
 * Turns the command line into an OddsOptions whose combination of options has been checked, or
 * throws std::invalid_argument with a message fit for the user. Arguments are first split into
 * words, so that options, values and cards may come one by one or together in quotes, and small
 * helpers turn each word into a card, a number or a range. ParseOddsOptions reads the words from
 * left to right, keeping those not yet used in a queue. Rules that span several options are tested
 * only once all words are read, so the order of options on the command line does not matter to
 * them.
 */
#include "tools/lvodds/odds_options.h"

#include "rules/card_text.h"
#include "rules/pay_table.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <utility>

// Printed as it stands, so its figures do not follow the code: the limits on threads, parts and
// multipliers must be changed here by hand whenever MaxJobs, ThreeDealParts or Multiplier change.
const char* const OddsUsage =
    R"(Usage: lvodds [--joker] [--pays M0 ... M9] [--jobs N]
       lvodds [--joker] [--pays M0 ... M9] [--out "CARD ..."] CARD CARD CARD CARD CARD
       lvodds --three-deals [--joker] [--pays M0 ... M9] [--jobs N] [--checkpoint FILE]
              [--parts FIRST-LAST]
       lvodds --three-deals --spread [--joker] [--pays M0 ... M9] [--jobs N] [--parts FIRST-LAST]
       lvodds --three-deals [--joker] [--pays M0 ... M9] CARD CARD CARD CARD CARD
       lvodds --strategy [--joker] [--pays M0 ... M9] [--list | CARD CARD CARD CARD CARD]
       lvodds --strategy --three-deals [--joker] [--pays M0 ... M9] [--jobs N]
              [--list | CARD CARD CARD CARD CARD]

Without cards: the exact return of the game when every hand of two deals is played
perfectly, how often each combination ends the hand, and how far one hand's result swings:
the variance and standard deviation of what it pays less its stake, and how often each
such net result occurs.
With five cards: the 32 ways to hold them before the last deal, best first, with the
expected payout of each in multiples of the stake.

With --three-deals, the game where a third deal is offered for a second stake, played
perfectly, on the assumption that the player can always pay for the third deal. Without
cards: its exact return, per credit staked and per first stake, and how often the third
deal is taken. With --spread, how its hands end instead: how often each combination ends
the hand after the second deal and after a third, and the variance and standard deviation
of what a hand pays less both its stakes, in first stakes; this run takes about three
times as long as the return's and keeps no checkpoint. With five cards: the 32 ways to hold
them before the second deal, best first, each with its value in stakes (net of the second
stake where the third deal is taken) and how often its best play takes the third deal.

With --strategy, the strategy chart for two deals: hold patterns in order, where
the player holds the first line the hand shows, with how often each line decides the
hand and what it costs against perfect play, and the chart's exact return. With five
cards: the line that decides them and the cards it holds. With --list: every distinct
first deal (one per change of suits), one a line: its five cards, how many deals it
stands for, then the cards the chart holds.
With --strategy --three-deals, the same for the first hold of a game of three deals,
made from the exact three-deal worth of every first hold, and a table for HOLD AGAIN?:
for each kind of second hand, the holds worth a third deal, else collect; with the
exact return of following both, per credit staked. For the game's own pay table the
chart shipped with the game is shown; for any other, it is made, which takes the whole
game of three deals twice (minutes on many processors; see --jobs).

Cards are written AS, KD, 10H (or TH), 3C, JOKER; suits H, S, D, C. They may be given
one by one or together in quotes: "AS KD 10H 3C JOKER".

Options:
  --joker            play the 53-card deck with the joker (a JOKER among the cards
                     implies it)
  --pays M0 .. M9    ten multipliers, from Nothing up to Royal flush, whole numbers
                     from 0 to 32767 (default: the game's own 0 1 2 3 5 7 10 30 40 50)
  --out "CARD ..."   cards already out of the deck in this hand, such as the discards
                     of the second deal before a third one
  --jobs N           share the analysis of the whole game among N threads, 1 to 256
                     (default: one for each processor); not with five cards, but
                     for the three-deal strategy of another pay table
  --three-deals      the game of three deals
  --strategy         the strategy chart (with --three-deals, the chart and the table
                     for HOLD AGAIN?), or the line that decides five cards
  --list             with --strategy: every distinct first deal and the chart's hold
  --checkpoint FILE  keep the parts of the three-deal game done so far in FILE, and
                     take up a run stopped earlier from there; a FILE that is cut,
                     edited or of another game is refused, naming its first wrong line,
                     and so is one in use by another run, a link, a FIFO or a read-only
                     file
  --spread           with --three-deals: how its hands end and how far they swing
  --parts FIRST-LAST analyse only these of the three-deal game's 4096 parts, 0 to 4095,
                     all about as long
  --help             show this text
  --version          show the version
)";

namespace {

// Splits at any run of white space, so an empty or blank argument gives no words at all, which the
// callers must tell apart from the end of the arguments.
std::vector<std::string> Words(const std::string& arg) {
    std::vector<std::string> words;
    std::string w;
    std::istringstream in(arg);
    while (in >> w)
        words.push_back(w);
    return words;
}

// Throws rather than returning nothing, so a caller can store the result straight away; the
// message quotes the word as it was typed.
CardCode Card(const std::string& text) {
    if (const auto c = ParseCardText(text))
        return *c;
    throw std::invalid_argument("\"" + text +
                                "\" is not a card: write cards as AS, KD, 10H, 3C or JOKER.");
}

// The whole number text spells, from low to high; else what, in "\"text\" is not what".
int WholeNumber(const std::string& text, int low, int high, const std::string& what) {
    // from_chars takes no leading space or plus sign and stops at the first character that does
    // not fit. "12x" therefore parses as 12 but fails the test for the end, an empty text or a
    // number too big for an int sets error, and "-5" parses but falls below low.
    int value = low - 1;
    const auto* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || value < low || value > high)
        throw std::invalid_argument("\"" + text + "\" is not " + what);
    return value;
}

// The upper bound is the largest std::int16_t, so the cast cannot change the value.
std::int16_t Multiplier(const std::string& text) {
    return static_cast<std::int16_t>(
        WholeNumber(text, 0, 32767, "a multiplier: give whole numbers from 0 to 32767."));
}

// FIRST-LAST, two part numbers in order.
std::pair<int, int> Parts(const std::string& text) {
    // Splits at the first dash: "0-99" gives "0" and "99". In "-5" the dash comes first, which
    // leaves an empty first number, and WholeNumber refuses it.
    const auto dash = text.find('-');
    const std::string what = "a range of parts: give FIRST-LAST, from 0 to " +
                             std::to_string(ThreeDealParts - 1) + ", such as 0-99.";
    if (dash == std::string::npos)
        throw std::invalid_argument("\"" + text + "\" is not " + what);
    const int first = WholeNumber(text.substr(0, dash), 0, ThreeDealParts - 1, what);
    // The first part is the lower bound of the last, which keeps the range in order: "7-7" is one
    // part, while "5-3" is refused because 3 is below 5.
    const int last = WholeNumber(text.substr(dash + 1), first, ThreeDealParts - 1, what);
    return {first, last};
}

// The message for a list of multipliers that ends after given of them.
std::string MissingPays(int given) {
    // given serves as a count and as an index: with 3 given, entries 0 to 2 are filled and
    // table[3] names the first one lacking. When only the last is lacking, the message names it
    // alone instead of saying "up".
    const auto& table = BuiltInPayTable();
    const std::string missing = given == RoyalFlush
                                    ? "the one for " + table[RoyalFlush].Name + " is missing"
                                    : "those from " + table[given].Name + " up are missing";
    return "--pays needs ten multipliers, from Nothing up to Royal flush: " +
           std::to_string(given) + " given, " + missing + ".";
}

// Refusing 0 keeps that value free to mean that --jobs was not given, which the checks below and
// the choice of a default both rely on.
int Jobs(const std::string& text) {
    return WholeNumber(text, 1, MaxJobs,
                       "a number of jobs: give a whole number from 1 to " +
                           std::to_string(MaxJobs) + ".");
}

} // namespace

OddsOptions ParseOddsOptions(const std::vector<std::string>& args) {
    OddsOptions options;
    // The built-in table holds unless --pays is given, which then replaces all ten multipliers or
    // throws; a mix of the two is never returned.
    options.Pays = MultipliersOf(BuiltInPayTable());
    // Each argument may hold several words, as in "AS KD 10H 3C JOKER".
    std::vector<std::string> pending;
    // The unread input is pending followed by the arguments from next on. Both lambdas keep that
    // order: they open a new argument only once pending is empty.
    std::size_t next = 0;
    const auto nextWords = [&]() -> std::vector<std::string> {
        // The exchange empties pending as it hands the words over, so none is read twice.
        if (!pending.empty())
            return std::exchange(pending, {});
        if (next == args.size())
            return {};
        return Words(args[next++]);
    };
    // The next word of an option's value: the rest of the option's argument first.
    const auto takeValue = [&]() -> std::optional<std::string> {
        // The value may sit in the option's own argument or in the next: "--jobs 4" in quotes and
        // --jobs 4 as two arguments both give 4. A blank next argument counts as no value.
        if (pending.empty())
            pending = nextWords();
        if (pending.empty())
            return std::nullopt;
        std::string value = std::move(pending.front());
        pending.erase(pending.begin());
        return value;
    };
    while (true) {
        auto words = nextWords();
        // No words alone does not mean the end, since a blank argument has none either; the loop
        // stops only when no argument is left as well.
        if (words.empty() && next == args.size())
            break;
        for (std::size_t i = 0; i < words.size(); ++i) {
            // The reference stays valid while an option refills pending, because words is a
            // separate vector that owns its strings.
            const std::string& w = words[i];
            if (w == "--help" || w == "-h") {
                options.Help = true;
            } else if (w == "--version") {
                options.Version = true;
            } else if (w == "--joker") {
                options.Joker = true;
            } else if (w == "--pays") {
                // Hands the rest of this argument to takeValue. Given "--pays 0 1 2" in quotes and
                // then 3 5 7 10 30 40 50 as arguments, the first three come from pending and the
                // others from the arguments after it.
                pending.assign(words.begin() + static_cast<long>(i) + 1, words.end());
                for (int c = 0; c < ComboCount; ++c) {
                    auto value = takeValue();
                    // A card or an option where a multiplier should be: the list ended early.
                    if (value && (value->starts_with("--") || ParseCardText(*value))) {
                        pending.insert(pending.begin(), *value);
                        value.reset();
                    }
                    // c multipliers have been read when number c is lacking, so it is the count
                    // that MissingPays expects: a card after three numbers reports 3 given.
                    if (!value)
                        throw std::invalid_argument(MissingPays(c));
                    options.Pays[c] = Multiplier(*value);
                }
                // Leaves the loop over words, as those still unread are now in pending and come
                // back through nextWords. Going on here would handle the values a second time, as
                // cards.
                break;
            } else if (w == "--jobs") {
                pending.assign(words.begin() + static_cast<long>(i) + 1, words.end());
                const auto value = takeValue();
                if (!value)
                    throw std::invalid_argument("--jobs needs the number of threads.");
                options.Jobs = Jobs(*value);
                break;
            } else if (w == "--strategy" || w == "--list") {
                (w == "--list" ? options.List : options.Strategy) = true;
            } else if (w == "--three-deals") {
                options.ThreeDeals = true;
            } else if (w == "--spread") {
                options.Spread = true;
            } else if (w == "--checkpoint" || w == "--parts") {
                pending.assign(words.begin() + static_cast<long>(i) + 1, words.end());
                const auto value = takeValue();
                if (!value)
                    throw std::invalid_argument(w == "--parts"
                                                    ? "--parts needs a range of parts: FIRST-LAST."
                                                    : "--checkpoint needs the name of a file.");
                if (w == "--parts")
                    std::tie(options.FirstPart, options.LastPart) = Parts(*value);
                else
                    options.Checkpoint = *value;
                break;
            } else if (w == "--out") {
                // The number of cards is open, so only the bounds of an argument can tell them
                // from the five on the table. --out must therefore be the last word of its own
                // argument and takes the whole next one, past takeValue.
                if (i + 1 < words.size() || next == args.size())
                    throw std::invalid_argument(
                        "--out needs the cards out of the deck as its next argument, in quotes "
                        "when there are several: --out \"2C 7D\".");
                for (const auto& card : Words(args[next++]))
                    options.Out.push_back(Card(card));
            } else if (w.starts_with("-")) {
                // Comes after the known options, so whatever else begins with a dash ends here, a
                // stray "-5" included, instead of being reported as a bad card.
                throw std::invalid_argument("Unknown option \"" + w +
                                            "\": lvodds --help lists them.");
            } else {
                options.Cards.push_back(Card(w));
            }
        }
    }
    // Help and version skip the checks on combinations, so --help --list still shows the help. A
    // word that cannot be read has already thrown by now.
    if (options.Help || options.Version)
        return options;
    // From here on, Cards is either empty, which means a whole game, or holds one full hand; the
    // checks below need only ask whether it is empty.
    if (!options.Cards.empty() && options.Cards.size() != 5)
        throw std::invalid_argument("Give five cards, not " + std::to_string(options.Cards.size()) +
                                    ".");
    if (options.Cards.empty() && !options.Out.empty())
        throw std::invalid_argument("--out goes with the five cards on the table.");
    if (options.ThreeDeals && !options.Out.empty())
        throw std::invalid_argument(
            "--out does not go with --three-deals: the first hold comes before any card is "
            "thrown away.");
    if (options.List && (!options.Strategy || !options.Cards.empty()))
        throw std::invalid_argument("--list goes with --strategy and no cards.");
    if (options.Strategy && !options.Out.empty())
        throw std::invalid_argument("--strategy is for the first deal: it takes no --out.");
    // The one case where five cards may come with --jobs: a chart for another pay table has to be
    // made before it can decide the hand.
    const bool threeDealChart = options.Strategy && options.ThreeDeals;
    if (!options.Cards.empty() && options.Jobs != 0 && !threeDealChart)
        throw std::invalid_argument("--jobs goes with the analysis of the whole game, not with "
                                    "five cards.");
    if (options.Strategy && !options.ThreeDeals && options.Jobs != 0)
        throw std::invalid_argument("--jobs goes with --strategy only for --three-deals.");
    // The only kind of run that is divided into parts, so --checkpoint, --parts and --spread all
    // depend on it.
    const bool wholeRun = options.ThreeDeals && options.Cards.empty() && !options.Strategy;
    // A range counts as given when it differs from the defaults, so the full range spelled out,
    // 0-4095, passes with other runs too, where it changes nothing.
    if (!wholeRun && (!options.Checkpoint.empty() || options.FirstPart != 0 ||
                      options.LastPart != ThreeDealParts - 1))
        throw std::invalid_argument("--checkpoint and --parts go with --three-deals and no cards.");
    // Since wholeRun implies --three-deals without cards or --strategy, a caller may test Spread
    // first and need not look at those again.
    if (options.Spread && (!wholeRun || !options.Checkpoint.empty()))
        throw std::invalid_argument(
            "--spread goes with --three-deals and no cards, and keeps no checkpoint.");
    if (options.Out.size() > 10)
        throw std::invalid_argument("At most ten cards can be out of the deck besides the five.");
    // Both lists are checked as one, so a card on the table that is also given as out is caught,
    // as well as one repeated within a list. Each card counts itself, hence more than 1.
    std::vector<CardCode> all = options.Cards;
    all.insert(all.end(), options.Out.begin(), options.Out.end());
    for (const CardCode c : all) {
        if (std::count(all.begin(), all.end(), c) > 1)
            throw std::invalid_argument("The card " + CardText(c) + " is given twice.");
        // The joker exists only in the 53-card deck, so finding it on the table or among the cards
        // out selects that deck even without --joker.
        options.Joker = options.Joker || c == JokerCode;
    }
    return options;
}
