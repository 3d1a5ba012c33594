#pragma once
// The statistics dialog: the current player's hit counts per combination and five running
// figures. The table window fills it before every showing; it changes nothing.

#include "rules/pay_table.h"

#include <QCoreApplication>
#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

class TFM_Stats : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TFM_Stats)

  public:
    explicit TFM_Stats(QWidget* parent = nullptr);

    QFrame* Panel1;
    QTableWidget* GRD_Stats1;
    QTableWidget* GRD_Stats2;
    QTableWidget* GRD_Stats3;
    QGroupBox* GroupBox1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label7;
    QLabel* Label9;
    QLabel* LAB_S0;
    QLabel* LAB_S1;
    QLabel* LAB_S2;
    QLabel* LAB_S3;
    QLabel* LAB_S4;
    QPushButton* BT_Close;
    // Opens the player's hands beside perfect play's shares; the table says how.
    QPushButton* BT_FairPlay;
    std::function<void()> FairPlayAsked;

    std::array<QLabel*, 5> StatLabels{};

    // values: high score, total hands, credits, credits spent, earnings.
    void ShowStats(const QString& playerName, const ::ComboTable& combos,
                   const std::array<std::int32_t, 5>& values);
    void BT_CloseClick();

  protected:
    // Shown in the middle of the screen, whatever the table's place.
    void showEvent(QShowEvent* event) override;

  private:
    void CreateControls();
    void Retranslate();
};
