#pragma once
// A mistake opened from the list of "Your play": its cards and holds as the list draws them,
// then every choice the player had, the best first, each with its value, and the one played
// marked. Not modal; the "Your play" window owns it and fills it.

#include "rules/play_judge.h"

#include <QCoreApplication>
#include <QWidget>

class MistakeList;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTableWidget;

class TFM_MistakeChoices : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TFM_MistakeChoices)

  public:
    explicit TFM_MistakeChoices(QWidget* owner);

    void ShowMistake(const JudgedHold& mistake, const QImage& cardsBitmap);

    MistakeList* LST_Mistake;
    QLabel* LAB_Kind;
    QTableWidget* GRD_Choices;
    QPushButton* BT_Close;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Retranslate();
};
