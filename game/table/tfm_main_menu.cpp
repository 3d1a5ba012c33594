// The table's own menu, opened by a right-click, Shift+F10 or the Menu key: everything the
// table does beyond its buttons, each item with its key, and each doing what its key does.
// The buttons' tooltips name their keys too.

#include "game/table/tfm_main.h"

#include "platform/app_style.h"
#include "platform/input_block.h"
#include "platform/zoom.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QToolTip>

namespace {

struct MenuItem {
    const char* Text;
    const char* KeyText;
    int Key;
    Qt::KeyboardModifiers Modifiers;
};

// Separators stand between the entries with no text.
constexpr MenuItem TableMenuItems[] = {
    {"Best hold", "A", Qt::Key_A, Qt::NoModifier},
    {"Your play", "P", Qt::Key_P, Qt::NoModifier},
    {"Warning before a costly draw", "W", Qt::Key_W, Qt::NoModifier},
    {nullptr, nullptr, 0, Qt::NoModifier},
    {"Zoom in", "Ctrl++", Qt::Key_Plus, Qt::ControlModifier},
    {"Zoom out", "Ctrl+-", Qt::Key_Minus, Qt::ControlModifier},
    {"Automatic zoom", "Ctrl+0", Qt::Key_0, Qt::ControlModifier},
    {"Full screen", "F11", Qt::Key_F11, Qt::NoModifier},
    {nullptr, nullptr, 0, Qt::NoModifier},
    {"Help", "F1", Qt::Key_F1, Qt::NoModifier},
    {"Statistics", "S", Qt::Key_S, Qt::NoModifier},
    {"About Lunvex", "I", Qt::Key_I, Qt::NoModifier},
    {nullptr, nullptr, 0, Qt::NoModifier},
    {"Quit", "Ctrl+Q", Qt::Key_Q, Qt::ControlModifier},
};

struct ButtonTip {
    QPushButton* TFM_Main::*Button;
    const char* Text;
};

constexpr ButtonTip ButtonTips[] = {
    {&TFM_Main::BT_Collect, "Collect the win into the credits (C)"},
    {&TFM_Main::BT_Deal, "Deal the cards, or play the doubling game (D)"},
    {&TFM_Main::BT_Bet, "Stake 1 credit more (E)"},
    {&TFM_Main::BT_Bet10, "Stake 10 credits more (T)"},
    {&TFM_Main::BT_Info, "About Lunvex (I)"},
    {&TFM_Main::BT_Stats, "Your statistics (S)"},
    {&TFM_Main::BT_NewGame, "A new game with 10 credits (N)"},
    {&TFM_Main::BT_Quit, "Quit Lunvex (Q or Ctrl+Q)"},
    {&TFM_Main::BT_Help, "Help (H or F1)"},
};

} // namespace

void TFM_Main::CreateTableMenu() {
    TableMenu = new QMenu(this);
    SetDesignedFont(TableMenu, SansFont(13));
    for (const MenuItem& item : TableMenuItems) {
        if (item.Text == nullptr) {
            TableMenu->addSeparator();
            continue;
        }
        // The key is shown in the shortcut's column, but the table's own key handling stays
        // the one place keys act: the action passes its key on.
        QAction* action = TableMenu->addAction(QStringLiteral("%1\t%2").arg(
            QString::fromUtf8(item.Text), QString::fromUtf8(item.KeyText)));
        const int key = item.Key;
        const Qt::KeyboardModifiers modifiers = item.Modifiers;
        connect(action, &QAction::triggered, this,
                [this, key, modifiers] { TableKey(key, modifiers); });
        if (key == Qt::Key_W) {
            WarningAction = action;
            action->setCheckable(true);
        }
    }
    for (const ButtonTip& tip : ButtonTips)
        (this->*tip.Button)->setToolTip(QString::fromUtf8(tip.Text));
    for (int slot = 0; slot < 5; ++slot)
        HoldButtons[slot]->setToolTip(
            QStringLiteral("Hold card %1, or pick it in the doubling game (%1)").arg(slot + 1));
}

void TFM_Main::ShowToolTip(QWidget* control, QPoint globalPlace) {
    QToolTip::showText(globalPlace, control->toolTip(), control);
    // Qt makes the tip in the font of the zoom it first met; it is given the zoom's font here.
    QFont font = SansFont(13);
    font.setPixelSize(Zoomed(font.pixelSize()));
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel") && window->isVisible() && window->font() != font) {
            window->setFont(font);
            window->adjustSize();
        }
    }
}

void TFM_Main::ShowTableMenu(QPoint globalPlace) {
    if (PanelBlock->Blocked())
        return;
    WarningAction->setChecked(HoldWarning);
    TableMenu->popup(globalPlace);
}

QPoint TFM_Main::MenuPlaceForKeys() const {
    const QWidget* focused = focusWidget();
    const QWidget* at = PAN_Main;
    if (focused != nullptr && focused != this)
        at = focused;
    return at->mapToGlobal(at->rect().center());
}

void TFM_Main::contextMenuEvent(QContextMenuEvent* event) {
    // The keys open the menu through keyPressEvent, at the focused control.
    if (event->reason() == QContextMenuEvent::Keyboard)
        return;
    ShowTableMenu(event->globalPos());
}

void TFM_Main::ToggleFullScreen() {
    if (windowState() & Qt::WindowFullScreen)
        showNormal();
    else
        showFullScreen();
}
