#pragma once
// "How am I doing", opened from "Your play": over the player's judged hands of the game in
// play, what the cards paid per credit staked beside what perfect play's decisions would return
// on the same cards and the band luck alone gives it, so that skill and luck show apart; and
// the credits of this run hand by hand. Modal; the table gives it the hands.

#include "rules/hand_line.h"

#include <QCoreApplication>
#include <QDialog>

#include <vector>

class LineChart;
class QFrame;
class QLabel;
class QPushButton;

class TFM_HowAmIDoing : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TFM_HowAmIDoing)

  public:
    explicit TFM_HowAmIDoing(QWidget* owner);

    // hands: the player's, oldest first; credits: this run's after each hand.
    void ShowHowAmIDoing(const QString& playerName, const std::vector<HandLine>& hands,
                         const GameOptions& current, const std::vector<std::int32_t>& credits);

    QFrame* Panel1;
    QLabel* LAB_Game;
    LineChart* CHT_Return;
    QLabel* LAB_ReturnTop;
    QLabel* LAB_ReturnBottom;
    QLabel* LAB_Key;
    QLabel* LAB_Summary;
    LineChart* CHT_Credits;
    QLabel* LAB_CreditsTop;
    QLabel* LAB_CreditsBottom;
    QLabel* LAB_Credits;
    QPushButton* BT_Close;

  protected:
    // Beside its owner, inside the screen at every zoom.
    void showEvent(QShowEvent* event) override;

  private:
    void CreateControls();
    void Retranslate();
    void Show();
    std::vector<std::pair<QLabel*, const char*>> FixedWords;
    QString Player;
    std::vector<HandLine> Hands;
    GameOptions Current;
    std::vector<std::int32_t> Credits;
};
