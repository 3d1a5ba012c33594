#pragma once
// The "Your play" window: how the player's decisions compare with perfect play, in this run
// and in all runs, and the latest mistakes, each of which opens to show all its choices. Not
// modal; it owns no figures: the table fills it, and acts on its Clear button.

#include "rules/play_judge.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <array>
#include <utility>
#include <vector>

class MistakeList;
class TFM_MistakeChoices;
class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;
class QScrollArea;

class TFM_YourPlay : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TFM_YourPlay)

  public:
    explicit TFM_YourPlay(QWidget* owner);

    // Rows of the figures, each with a value for this run and one for all runs.
    enum FigureRow { Decisions, Mistakes, CostStakes, CostCredits, PlayedRate, BestRate, Rows };

    void ShowFigures(const QString& playerName, const PlayFigures& figures,
                     const QImage& cardsBitmap);

    QFrame* Panel1;
    std::array<QLabel*, Rows> LAB_ThisRun{};
    std::array<QLabel*, Rows> LAB_AllRuns{};
    QLabel* LAB_Summary;
    QLabel* LAB_Judged;
    QScrollArea* SCR_Mistakes;
    MistakeList* LST_Mistakes;
    QPushButton* BT_Clear;
    // Opens "How am I doing"; the table says how.
    QPushButton* BT_HowAmIDoing;
    QPushButton* BT_Close;
    // Made when a mistake is first opened.
    TFM_MistakeChoices* FM_MistakeChoices = nullptr;

  protected:
    // Escape closes the window, as its Ok button does.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void CreateControls();
    // The labels whose words never change but with the language, and the words.
    std::vector<std::pair<QLabel*, const char*>> FixedWords;
    void Retranslate();
    void OpenMistake(const JudgedHold& mistake);
    QImage CardsBitmap;
};
