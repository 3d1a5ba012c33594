#pragma once
// The about box: names the program, its version and its date, and states the game's return
// under perfect play, which the table fills in. Shown modally from the table's Info button and
// closed with its Ok button.

#include <QCoreApplication>
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TFM_About : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TFM_About)

  public:
    explicit TFM_About(QWidget* owner);

    QFrame* PAN_About;
    QFrame* Panel2;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* LAB_Version;
    QLabel* LAB_Date;
    QLabel* LAB_Return;
    QPushButton* BT_Close;

    void BT_CloseClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Retranslate();
};
