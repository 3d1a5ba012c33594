#include "tools/lvodds/odds_report.h"

#include "rules/card_text.h"

#include <iomanip>
#include <string>

namespace {

std::string Grouped(std::int64_t n) {
    const std::string digits = std::to_string(n);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string PayList(const Multipliers& pays) {
    std::string s;
    for (const auto m : pays) {
        if (!s.empty())
            s += ' ';
        s += std::to_string(m);
    }
    return s;
}

std::string HoldText(const Hand& cards, std::uint8_t mask) {
    std::string s;
    for (int i = 0; i < 5; ++i) {
        const std::string card = mask & (1 << i) ? CardText(cards[i]) : "--";
        s += card;
        s.append(6 - card.size(), ' ');
    }
    return s;
}

} // namespace

void PrintGameAnalysis(std::ostream& out, const GameAnalysis& analysis, const Multipliers& pays,
                       bool joker) {
    const auto& table = BuiltInPayTable();
    out << "Perfect play of a hand of two deals, "
        << (joker ? "53 cards with the joker" : "52 cards") << "\nPay table: " << PayList(pays)
        << "\nFirst deals: " << Grouped(analysis.Deals) << ", " << Grouped(analysis.DealClasses)
        << " up to a change of suits\n\n";
    out << std::left << std::setw(18) << "Final hand" << std::right << std::setw(5) << "Pays"
        << std::setw(16) << "Chance" << std::setw(16) << "One hand in" << std::setw(12)
        << "Of return" << '\n';
    out << std::fixed;
    for (int c = RoyalFlush; c >= Nothing; --c) {
        const double chance = analysis.FinalChance[c];
        out << std::left << std::setw(18) << table[c].Name << std::right << std::setw(5) << pays[c]
            << std::setw(16) << std::setprecision(10) << chance << std::setw(16);
        if (chance > 0)
            out << std::setprecision(2) << 1 / chance;
        else
            out << "never";
        const double share = analysis.Return > 0 ? chance * pays[c] / analysis.Return : 0;
        out << std::setw(11) << std::setprecision(4) << share * 100 << "%\n";
    }
    out << "\nReturn: " << std::setprecision(10) << analysis.Return * 100 << " % of the stake\n";
    out << std::defaultfloat;
}

void PrintRankedHolds(std::ostream& out, const Hand& cards, const HoldOutcomes& ranked) {
    out << std::right << std::setw(4) << ""
        << "  " << std::left << std::setw(30) << "Hold" << std::right << std::setw(14) << "Expected"
        << std::setw(12) << "Draws" << '\n';
    out << std::fixed << std::setprecision(6);
    int place = 0;
    for (const HoldOutcome& o : ranked)
        out << std::right << std::setw(4) << ++place << "  " << std::left << std::setw(30)
            << HoldText(cards, o.HoldMask) << std::right << std::setw(14) << o.ExpectedPayout()
            << std::setw(12) << Grouped(o.DrawCount) << '\n';
    out << std::defaultfloat;
}
