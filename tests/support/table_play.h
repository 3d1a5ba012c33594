#pragma once
// Plays the table window in tests: a shown window with chosen options and credits, real
// clicks and keys, and seeds found by search so that the dealt cards are known.

#include "game/dialogs/tfm_stats.h"
#include "game/table/tfm_main.h"
#include "rules/deck.h"
#include "rules/random.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

// Shows texts readably in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

struct TablePlay {
    explicit TablePlay(std::int32_t credits, bool jokers = false, bool threeDeals = false,
                       bool partial = false)
        : w(std::make_unique<TFM_Main>()), stats(std::make_unique<TFM_Stats>()) {
        w->FM_Stats = stats.get();
        w->Options[UseJokers] = jokers;
        w->Options[ThreeDeals] = threeDeals;
        w->Options[PartialDoubling] = partial;
        w->Credits = credits;
        w->SetupGame();
        w->show();
    }

    // Loads the shipped card sheet and LED fonts, so that the strip and displays draw.
    void LoadDisplay() const {
        w->ProgramDir = QStringLiteral(LUNVEX_DIST_DIR "/");
        ASSERT_TRUE(w->LoadTableDisplay());
        w->ClearHolds();
    }

    // The picture on the strip in slot, and the picture the card sheet has for code.
    QImage Slot(int slot) const { return w->IM_Cards->Canvas().copy(42 * slot, 0, 39, 50); }
    QImage Picture(CardCode code) const {
        QImage strip = w->IM_Cards->Canvas().copy();
        w->PaintCard(code, 0);
        QImage picture = Slot(0);
        w->IM_Cards->Canvas() = strip;
        return picture;
    }

    TFM_Main& operator*() const { return *w; }
    TFM_Main* operator->() const { return w.get(); }

    static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void Hold(int slot) const { Click(w->HoldButtons[slot]); }
    void HoldAll() const {
        for (int slot = 0; slot < 5; ++slot)
            Hold(slot);
    }
    void Key(char key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::keyClick(w.get(), key, modifiers);
    }

    // Enabled buttons as a string: holds 1-5, Deal, Bet, Bet10, New, Collect.
    std::string Enabled() const {
        std::string s;
        for (QPushButton* b : {w->BT_H1, w->BT_H2, w->BT_H3, w->BT_H4, w->BT_H5, w->BT_Deal,
                               w->BT_Bet, w->BT_Bet10, w->BT_NewGame, w->BT_Collect})
            s += b->isEnabled() ? '1' : '0';
        return s;
    }

    std::unique_ptr<TFM_Main> w;
    std::unique_ptr<TFM_Stats> stats;
};

// The five cards a fresh deck of deckSize codes deals from RandSeed = seed.
inline Hand DealFrom(std::uint32_t seed, std::int16_t deckSize) {
    const std::uint32_t saved = RandSeed;
    RandSeed = seed;
    UsedCardFlags used{};
    Hand hand{};
    for (CardCode& card : hand)
        card = DealRandomCard(used, deckSize);
    RandSeed = saved;
    return hand;
}

// The first seed whose fresh five cards satisfy wanted.
inline std::uint32_t SeedFor(const std::function<bool(const Hand&)>& wanted,
                             std::int16_t deckSize = 52) {
    std::uint32_t seed = 1;
    while (!wanted(DealFrom(seed, deckSize)))
        ++seed;
    return seed;
}

inline int RankOf(CardCode card) {
    return card % 13;
}

// Brings the window from tsBetting with stake 0 to tsDoubleOffer with a win of
// stake x the multiplier of the class wanted: a first deal of that class, all five held.
inline void DealWin(const TablePlay& t, int stake, int comboIndex) {
    while (t->Stake < stake)
        TablePlay::Click(stake - t->Stake >= 10 ? t->BT_Bet10 : t->BT_Bet);
    RandSeed =
        SeedFor([comboIndex](const Hand& h) { return EvaluateHand(h) == comboIndex; }, t->DeckSize);
    TablePlay::Click(t->BT_Deal);
    t.HoldAll();
    TablePlay::Click(t->BT_Deal);
    if (t->NumDeals == 3 && t->State == tsHoldAgain)
        TablePlay::Click(t->BT_Collect);
}
