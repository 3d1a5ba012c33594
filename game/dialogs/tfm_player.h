#pragma once
// The player dialog: asks once per run who is playing and with which game options. The table
// window fills it before showing it modally and reads it back afterwards.

#include <QDialog>

#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class UpperCaseEdit;

// The three option check boxes, numbered 1 to 3 like the options they show.
struct OptionBoxList {
    std::array<QCheckBox*, 3> Boxes{};

    QCheckBox* operator[](int n) const { return Boxes.at(n - 1); }
};

class TFM_Player : public QDialog {
  public:
    explicit TFM_Player(QWidget* parent = nullptr);

    QFrame* Panel1;
    QFrame* Panel2;
    QLabel* Label1;
    UpperCaseEdit* ED_Player;
    QGroupBox* GroupBox1;
    QCheckBox* CBX_Opt1;
    QCheckBox* CBX_Opt2;
    QCheckBox* CBX_Opt3;
    QPushButton* BT_Play;

    OptionBoxList OptionBoxes;

    void BT_PlayClick();
    void FormClose();

    // Every way the dialog closes (Play, Escape, the window's close command) passes here.
    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void CreateControls();
};
