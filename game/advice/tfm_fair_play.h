#pragma once
// The "Fair play" window: for the player's hands of one game (a deck and two or three deals),
// how often each combination came up beside its exact share under perfect play, with the band
// that chance gives 95 % of runs of as many hands, and a line that says whether all are
// within it. Modal; it owns no hands: the table gives it the player's.

#include "rules/fair_play.h"
#include "rules/hand_line.h"

#include <QCoreApplication>
#include <QDialog>

#include <array>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class ShareBar;

class TFM_FairPlay : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TFM_FairPlay)

  public:
    explicit TFM_FairPlay(QWidget* owner);

    // The four games the options make: the joker or not, two or three deals.
    static constexpr int Games = 4;

    // Shows the hands of the game that current's options play first.
    void ShowFairPlay(const QString& playerName, const std::vector<HandLine>& hands,
                      const GameOptions& current);

    QFrame* Panel1;
    QComboBox* CBX_Game;
    std::array<QLabel*, ComboCount> LAB_Names{};
    std::array<ShareBar*, ComboCount> BAR_Shares{};
    std::array<QLabel*, ComboCount> LAB_Counts{};
    std::array<QLabel*, ComboCount> LAB_Shares{};
    std::array<QLabel*, ComboCount> LAB_Exact{};
    std::array<QLabel*, ComboCount> LAB_Likely{};
    QLabel* LAB_Verdict;
    QLabel* LAB_Basis;
    QPushButton* BT_Close;

  protected:
    // Beside its owner, inside the screen at every zoom.
    void showEvent(QShowEvent* event) override;

  private:
    void CreateControls();
    void Retranslate();
    void ShowGame(int game);
    std::vector<std::pair<QLabel*, const char*>> FixedWords;
    std::array<std::array<std::int64_t, ComboCount>, Games> Counts{};
};
