/*
 * Turns a coded hold pattern into chart text in English or Italian. A single pattern is worded by
 * BaseName from its kind, Detail, High and Ranks, and JokerSuffix then adds the joker. A chart
 * line of several patterns words each one and then folds what they share. That folding works on
 * finished text, cutting names at comma and space, so the punctuation in the wording is part of
 * the logic. The helpers index small tables directly by pattern fields and so rely on the ranges
 * PatternOfHold gives them.
 */
#include "rules/hold_pattern_names.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <string_view>

namespace {

// One phrase in both languages. The views point at string literals, so they stay valid for the
// whole run and the tables of them can be constexpr.
struct Words {
    std::string_view En;
    std::string_view It;
    std::string_view Of(NameLanguage l) const { return l == NameLanguage::Italian ? It : En; }
};

// The held ranks from the ace down, as the cards show them: "AK", "QJ", "J10".
std::string RankLetters(unsigned ranks) {
    // Indexed by rank bit: bit 0 is the ace, bit 9 the ten, bit 12 the king.
    static constexpr std::array<std::string_view, 13> letters = {"A", "2", "3",  "4", "5", "6", "7",
                                                                 "8", "9", "10", "J", "Q", "K"};
    std::string text;
    // The ace sits in the lowest bit but ranks highest, so it is written before the downward loop,
    // which stops at bit 1. Bits 0 and 9 give "A10".
    if (ranks & 1u)
        text += letters[0];
    for (int r = 12; r >= 1; --r)
        if (ranks & (1u << r))
            text += letters[r];
    return text;
}

// count must be 0 to 4. High meets this in patterns from PatternOfHold, being a count among the
// four ranks J, Q, K and A.
std::string HighCards(int count, NameLanguage l) {
    static constexpr std::array<Words, 5> words = {{{"no high card", "nessuna carta alta"},
                                                    {"1 high card", "1 carta alta"},
                                                    {"2 high cards", "2 carte alte"},
                                                    {"3 high cards", "3 carte alte"},
                                                    {"4 high cards", "4 carte alte"}}};
    return std::string(words[static_cast<std::size_t>(count)].Of(l));
}

// The text brings its own leading comma, so it can be appended straight after another part and
// later be split off again by Parts.
std::string Straights(int count, NameLanguage l) {
    if (l == NameLanguage::Italian)
        return count == 0   ? ", in nessuna scala"
               : count == 1 ? ", in 1 scala"
                            : ", in " + std::to_string(count) + " scale";
    return count == 0   ? ", in no straight"
           : count == 1 ? ", in 1 straight"
                        : ", in " + std::to_string(count) + " straights";
}

// Empty for no kickers, otherwise it starts with a space and not a comma, so the kickers stay in
// one part with the name they follow. count must be 0 to 3.
std::string Kickers(int count, NameLanguage l) {
    static constexpr std::array<Words, 4> words = {{{"", ""},
                                                    {" and a kicker", " e una carta in più"},
                                                    {" and two kickers", " e due carte in più"},
                                                    {" and three kickers", " e tre carte in più"}}};
    return std::string(words[static_cast<std::size_t>(count)].Of(l));
}

// ranks holds one bit or none. The table spells out ten to ace because the Italian article changes
// with the noun ("Un asso", "Una donna").
std::string CardOf(unsigned ranks, NameLanguage l) {
    static constexpr std::array<std::pair<unsigned, Words>, 5> cards = {{
        {1u, {"One ace", "Un asso"}},
        {1u << 12, {"One king", "Un re"}},
        {1u << 11, {"One queen", "Una donna"}},
        {1u << 10, {"One jack", "Un jack"}},
        {1u << 9, {"One ten", "Un dieci"}},
    }};
    for (const auto& [bit, words] : cards)
        if (ranks == bit)
            return std::string(words.Of(l));
    // No bit means a low card whose rank does not matter. This must come before the bit is counted
    // below, as zero has no lowest set bit to name.
    if (ranks == 0)
        return l == NameLanguage::Italian ? "Una carta bassa" : "One low card";
    // Reached for ranks below ten, which PatternOfHold records only beside the joker. Bit 4 gives
    // 4 + 1, so "One 5".
    const std::string rank = std::to_string(std::countr_zero(ranks) + 1);
    return (l == NameLanguage::Italian ? "Un " : "One ") + rank;
}

// Three to a royal or a straight flush beside the joker: the straights first, so that a line of
// them shares its start.
std::string BesideTheJoker(const HoldPattern& p, NameLanguage l) {
    // Needs Detail of at least JokerDrawDetail. Detail 7 with High 2 gives 7 - 5 = 2, so ", in 2
    // straights, 2 high cards".
    return Straights(p.Detail - JokerDrawDetail, l) + ", " + HighCards(p.High, l);
}

// made is the class number that FiveCards stores in Detail for hands below a straight; the table's
// order has to follow those numbers, 0 to 3.
std::string ClassName(int made, NameLanguage l) {
    static constexpr std::array<Words, 4> classes = {{{"nothing made", "niente"},
                                                      {"jacks or better", "jack o meglio"},
                                                      {"two pair", "doppia coppia"},
                                                      {"three of a kind", "tris"}}};
    return std::string(classes[static_cast<std::size_t>(made)].Of(l));
}

// Words everything but the joker: p.Joker is not read here, so callers add it. A ", " starts a new
// part for SharingTheirWords; putting one in or taking one out changes how chart lines fold.
std::string BaseName(const HoldPattern& p, NameLanguage l) {
    const bool it = l == NameLanguage::Italian;
    const auto w = [&](std::string_view en, std::string_view itText) {
        return std::string(it ? itText : en);
    };
    switch (p.Kind) {
    case PatternKind::DrawFive:
        return w("Draw five new cards", "Cambia tutte e cinque le carte");
    case PatternKind::RoyalFlush:
        return w("Royal flush", "Scala reale");
    case PatternKind::StraightFlush:
        return w("Straight flush", "Scala colore");
    case PatternKind::FullHouse:
        return w("Full house", "Full");
    case PatternKind::Flush:
        return w("Flush", "Colore");
    case PatternKind::Straight:
        return w("Straight", "Scala");
    case PatternKind::AllFive:
        return w("All five cards, ", "Tutte e cinque le carte, ") + ClassName(p.Detail, l);
    case PatternKind::FourOfAKind:
        return w("Four of a kind", "Poker") + Kickers(p.Detail, l);
    case PatternKind::ThreeOfAKind:
        return w("Three of a kind", "Tris") + Kickers(p.Detail, l);
    case PatternKind::TwoPair:
        return w("Two pair", "Doppia coppia");
    case PatternKind::HighPair:
        return w("High pair (jacks or better)", "Coppia alta (jack o meglio)") +
               Kickers(p.Detail, l);
    case PatternKind::LowPair:
        return w("Low pair (tens or lower)", "Coppia bassa (dieci o meno)") + Kickers(p.Detail, l);
    case PatternKind::FourToRoyal:
        return w("Four to a royal flush", "Quattro carte di scala reale");
    case PatternKind::FourToStraightFlush:
        return p.Detail
                   ? w("Four to an open straight flush", "Quattro carte di scala colore aperta")
                   : w("Four to an inside straight flush", "Quattro carte di scala colore interna");
    case PatternKind::FourToFlush:
        return w("Four to a flush", "Quattro carte di colore");
    case PatternKind::FourToStraight:
        // Open means that the four ranks fit at least two straights. 5-6-7-8 fits 4 to 8 and 5 to
        // 9, so it is open; J-Q-K-A fits only 10 to ace and so reads "inside straight, 4 high
        // cards".
        return (p.Detail ? w("Four to an open straight, ", "Quattro carte di scala aperta, ")
                         : w("Four to an inside straight, ", "Quattro carte di scala interna, ")) +
               HighCards(p.High, l);
    case PatternKind::FourCards:
        return w("Four cards of no draw, ", "Quattro carte senza progetto, ") +
               HighCards(p.High, l);
    case PatternKind::ThreeToRoyal:
        return w("Three to a royal flush", "Tre carte di scala reale") +
               (p.Detail >= JokerDrawDetail ? BesideTheJoker(p, l) : "");
    case PatternKind::ThreeToStraightFlush: {
        // The joker's Details start at 5, past the end of the table below, so they have to return
        // before it is indexed.
        if (p.Detail >= JokerDrawDetail)
            return w("Three to a straight flush", "Tre carte di scala colore") +
                   BesideTheJoker(p, l);
        // Indexed by Detail 0 to 4. Gaps are 3 less the straights the cards fit: suited 9-J-Q fits
        // two, so one gap against two high cards gives 2 - 1 + 2 = 3, "more high cards than gaps".
        // By the same count 2-3-4 has one gap, as it fits only two straights.
        static constexpr std::array<Words, 5> kinds = {{
            {"two gaps, no high card", "due buchi, nessuna carta alta"},
            {"one gap more than high cards", "un buco più delle carte alte"},
            {"as many high cards as gaps", "tante carte alte quanti buchi"},
            {"more high cards than gaps", "più carte alte che buchi"},
            {"with the ace low", "con l'asso basso"},
        }};
        return w("Three to a straight flush, ", "Tre carte di scala colore, ") +
               std::string(kinds[p.Detail].Of(l));
    }
    case PatternKind::ThreeToFlush:
        return w("Three to a flush, ", "Tre carte di colore, ") + HighCards(p.High, l);
    case PatternKind::ThreeToStraight:
        // Ranks is set only when all three are high cards, and then the letters replace the
        // counts, as in "KQJ unsuited".
        if (p.Ranks != 0)
            return RankLetters(p.Ranks) + w(" unsuited", " di semi diversi");
        return w("Three to a straight, ", "Tre carte di scala, ") + HighCards(p.High, l) +
               Straights(p.Detail, l);
    case PatternKind::ThreeCards:
        return w("Three cards of no draw, ", "Tre carte senza progetto, ") + HighCards(p.High, l);
    case PatternKind::TwoHighSuited:
        return it ? RankLetters(p.Ranks) + " dello stesso seme" : "Suited " + RankLetters(p.Ranks);
    case PatternKind::TwoHighUnsuited:
        return RankLetters(p.Ranks) + w(" unsuited", " di semi diversi");
    case PatternKind::TwoSuited:
        return w("Two suited cards, ", "Due carte dello stesso seme, ") + HighCards(p.High, l) +
               Straights(p.Detail, l);
    case PatternKind::TwoUnsuited:
        return w("Two unsuited cards, ", "Due carte di semi diversi, ") + HighCards(p.High, l) +
               Straights(p.Detail, l);
    case PatternKind::OneCard:
        return CardOf(p.Ranks, l);
    }
    // Reached only by a Kind outside the enumeration, which FromCode can produce since it casts
    // the top byte as it is.
    return {};
}

std::string JokerSuffix(const HoldPattern& p, NameLanguage l) {
    if (!p.Joker || p.Kind == PatternKind::DrawFive)
        return {};
    const bool it = l == NameLanguage::Italian;
    // Depends on the order of PatternKind: the kinds up to LowPair are hands already made, with
    // the joker as one of their cards. In the later ones it is held beside the cards named, hence
    // "and the joker".
    if (p.Kind <= PatternKind::LowPair)
        return it ? ", con il jolly" : ", with the joker";
    return it ? ", e il jolly" : ", and the joker";
}

// "a, b or c" ("a, b o c").
std::string Listed(const std::vector<std::string>& items, NameLanguage l) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Only the last item is joined by "or"; a single item gets no separator and an empty list
        // gives an empty text.
        if (i > 0)
            text += i + 1 == items.size() ? (l == NameLanguage::Italian ? " o " : " or ") : ", ";
        text += items[i];
    }
    return text;
}

// A name as it reads inside a sentence: its first letter small, unless the name begins with
// ranks such as "KQJ".
std::string Inside(std::string name) {
    // A small second letter marks a word, so "Flush" becomes "flush", while "KQJ" and "K10" stay.
    // The casts are needed because the character functions are undefined for negative char values.
    if (name.size() > 1 && std::islower(static_cast<unsigned char>(name[1])))
        name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

// The parts of a name between its commas.
std::vector<std::string> Parts(const std::string& name) {
    std::vector<std::string> parts;
    for (std::size_t at = 0;;) {
        const auto comma = name.find(", ", at);
        // With no comma left, comma is npos and the length is still larger than what remains, so
        // substr takes the rest of the name.
        parts.push_back(name.substr(at, comma - at));
        if (comma == std::string::npos)
            return parts;
        at = comma + 2;
    }
}

// Names that differ in one part only share the rest ("Three to a straight, 1 high card or 2 high
// cards, in 3 straights"); others are listed whole.
std::string SharingTheirWords(const std::vector<std::string>& names, NameLanguage l) {
    std::vector<std::vector<std::string>> parts;
    for (const auto& n : names)
        parts.push_back(Parts(n));
    const auto& first = parts.front();
    // first.size() stands for no differing part found yet. Sharing needs at least two parts, one
    // to differ and one to keep.
    std::size_t differing = first.size();
    bool shared = first.size() > 1;
    for (std::size_t i = 0; shared && i < first.size(); ++i) {
        const bool alike = std::all_of(parts.begin(), parts.end(), [&](const auto& p) {
            // The size test comes first so that p[i] is never read past a shorter name. A name of
            // another length is unlike at both index 0 and 1, which ends the sharing.
            return p.size() == first.size() && p[i] == first[i];
        });
        if (!alike && differing != first.size())
            shared = false;
        else if (!alike)
            differing = i;
    }
    std::vector<std::string> listed;
    // When shared, only the differing part of each name is listed. Otherwise whole names are, and
    // those after the first are made small since they stand inside the sentence.
    for (std::size_t n = 0; n < names.size(); ++n)
        listed.push_back(shared ? parts[n][differing] : n == 0 ? names[n] : Inside(names[n]));
    if (!shared || differing == first.size())
        return Listed(listed, l);
    std::string text;
    for (std::size_t i = 0; i < first.size(); ++i)
        text += (i ? ", " : "") + (i == differing ? Listed(listed, l) : first[i]);
    return text;
}

} // namespace

// patterns must not be empty, and the first one's kind decides the form of the whole line.
std::string RowName(const std::vector<HoldPattern>& patterns, NameLanguage language) {
    if (patterns.size() == 1)
        return PatternName(patterns.front(), language);
    const bool it = language == NameLanguage::Italian;
    const auto kind = patterns.front().Kind;
    // Made hands with the joker and without share a line: each says which it is.
    const bool mixed = std::any_of(patterns.begin(), patterns.end(), [&](const HoldPattern& p) {
        return p.Joker != patterns.front().Joker;
    });
    // Made hands that come with the joker and without, each of them, are named once.
    std::vector<HoldPattern> kinds;
    for (const auto& p : patterns)
        if (std::none_of(kinds.begin(), kinds.end(), [&](const HoldPattern& k) {
                return k.Kind == p.Kind && k.Detail == p.Detail;
            }))
            kinds.push_back(p);
    // Twice as many patterns as kinds means that each comes in both forms, provided no pattern is
    // repeated. Three of a kind with no kicker and with one, each with and without the joker, are
    // 4 patterns of 2 kinds. With one of the four absent, 2 * 2 is not 3 and the names are
    // labelled singly below.
    if (mixed && 2 * kinds.size() == patterns.size()) {
        std::vector<std::string> made;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            auto natural = kinds[i];
            natural.Joker = false;
            made.push_back(i == 0 ? BaseName(natural, language)
                                  : Inside(BaseName(natural, language)));
        }
        return Listed(made, language) +
               (it ? ", con il jolly o senza" : ", with the joker or without");
    }
    std::vector<std::string> names;
    // Two high cards give only their letters here, since the word for suited or unsuited is added
    // once for the line. The joker label has no comma, so it stays in the last part of its name
    // when the names are split.
    for (const auto& p : patterns)
        names.push_back(kind == PatternKind::TwoHighSuited || kind == PatternKind::TwoHighUnsuited
                            ? RankLetters(p.Ranks)
                        : mixed && p.Joker
                            ? BaseName(p, language) + (it ? " con il jolly" : " with the joker")
                            : BaseName(p, language));
    std::string text;
    if (kind == PatternKind::TwoHighSuited) {
        text = it ? Listed(names, language) + " dello stesso seme"
                  : "Suited " + Listed(names, language);
    } else if (kind == PatternKind::TwoHighUnsuited) {
        text = Listed(names, language) + (it ? " di semi diversi" : " unsuited");
    } else {
        text = SharingTheirWords(names, language);
    }
    // In a mixed line the names already say which has the joker; otherwise all agree on it and the
    // first speaks for the line.
    return text + (mixed ? std::string() : JokerSuffix(patterns.front(), language));
}

std::string PatternName(const HoldPattern& pattern, NameLanguage language) {
    // The joker held alone is coded as DrawFive, whose base name would say that all five cards are
    // changed, so it is caught first.
    if (pattern.Joker && pattern.Kind == PatternKind::DrawFive)
        return language == NameLanguage::Italian ? "Il jolly da solo" : "The joker alone";
    return BaseName(pattern, language) + JokerSuffix(pattern, language);
}
