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
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QToolTip>

namespace {

// An item with no Button acts on Key; one with a Button on that button's underlined letter.
struct MenuItem {
    const char* Text;
    int Key;
    Qt::KeyboardModifiers Modifiers;
    QPushButton* TFM_Main::*Button;
};

// A null text stands for a separator.
constexpr MenuItem TableMenuItems[] = {
    //: Menu: show on the status line the cards best held.
    {QT_TRANSLATE_NOOP("TFM_Main", "Best hold"), Qt::Key_A, Qt::NoModifier, nullptr},
    {QT_TRANSLATE_NOOP("TFM_Main", "Your play"), Qt::Key_P, Qt::NoModifier, nullptr},
    //: Menu: the strategy chart, the hold patterns in order.
    {QT_TRANSLATE_NOOP("TFM_Main", "Strategy"), Qt::Key_R, Qt::NoModifier, nullptr},
    //: Menu: the player's hands beside perfect play's shares.
    {QT_TRANSLATE_NOOP("TFM_Main", "Fair play"), Qt::Key_F, Qt::NoModifier, nullptr},
    {QT_TRANSLATE_NOOP("TFM_Main", "Warning before a costly draw"), Qt::Key_W, Qt::NoModifier,
     nullptr},
    {nullptr, 0, Qt::NoModifier, nullptr},
    {QT_TRANSLATE_NOOP("TFM_Main", "Zoom in"), Qt::Key_Plus, Qt::ControlModifier, nullptr},
    {QT_TRANSLATE_NOOP("TFM_Main", "Zoom out"), Qt::Key_Minus, Qt::ControlModifier, nullptr},
    {QT_TRANSLATE_NOOP("TFM_Main", "Automatic zoom"), Qt::Key_0, Qt::ControlModifier, nullptr},
    {QT_TRANSLATE_NOOP("TFM_Main", "Full screen"), Qt::Key_F11, Qt::NoModifier, nullptr},
    {nullptr, 0, Qt::NoModifier, nullptr},
    {QT_TRANSLATE_NOOP("TFM_Main", "Help"), Qt::Key_F1, Qt::NoModifier, nullptr},
    {QT_TRANSLATE_NOOP("TFM_Main", "Statistics"), 0, Qt::NoModifier, &TFM_Main::BT_Stats},
    {QT_TRANSLATE_NOOP("TFM_Main", "About Lunvex"), 0, Qt::NoModifier, &TFM_Main::BT_Info},
    {nullptr, 0, Qt::NoModifier, nullptr},
    //: Menu: leave the game.
    {QT_TRANSLATE_NOOP("TFM_Main", "Quit"), Qt::Key_Q, Qt::ControlModifier, nullptr},
};

// The key after the underlined letter, if the button has another.
struct ButtonTip {
    QPushButton* TFM_Main::*Button;
    const char* Text;
    const char* OtherKey;
};

constexpr ButtonTip ButtonTips[] = {
    {&TFM_Main::BT_Collect,
     QT_TRANSLATE_NOOP("TFM_Main",
                       "Collect the win, half with partial doubling, or decline the third deal"),
     nullptr},
    {&TFM_Main::BT_Deal,
     QT_TRANSLATE_NOOP("TFM_Main",
                       "Deal the cards, take the third deal, or play the doubling game"),
     nullptr},
    {&TFM_Main::BT_Bet, QT_TRANSLATE_NOOP("TFM_Main", "Stake 1 credit more"), nullptr},
    {&TFM_Main::BT_Bet10, QT_TRANSLATE_NOOP("TFM_Main", "Stake 10 credits more"), nullptr},
    {&TFM_Main::BT_Info, QT_TRANSLATE_NOOP("TFM_Main", "About Lunvex"), nullptr},
    {&TFM_Main::BT_Stats, QT_TRANSLATE_NOOP("TFM_Main", "Your statistics"), nullptr},
    {&TFM_Main::BT_NewGame, QT_TRANSLATE_NOOP("TFM_Main", "A new game with 10 credits"), nullptr},
    {&TFM_Main::BT_Quit, QT_TRANSLATE_NOOP("TFM_Main", "Quit Lunvex"), "Ctrl+Q"},
    {&TFM_Main::BT_Help, QT_TRANSLATE_NOOP("TFM_Main", "Help"), "F1"},
};

QString KeyText(int key, Qt::KeyboardModifiers modifiers) {
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(key)))
        .toString(QKeySequence::NativeText);
}

} // namespace

void TFM_Main::CreateTableMenu() {
    TableMenu = new QMenu(this);
    SetDesignedFont(TableMenu, SansFont(13));
    for (const MenuItem& item : TableMenuItems) {
        if (item.Text == nullptr) {
            TableMenu->addSeparator();
            continue;
        }
        QAction* action = TableMenu->addAction(QString());
        // The table's own key handling stays the one place keys act: the item passes its key on.
        connect(action, &QAction::triggered, this, [this, &item] {
            if (item.Button != nullptr)
                TableKey(MnemonicKey((this->*item.Button)->text()), Qt::NoModifier);
            else
                TableKey(item.Key, item.Modifiers);
        });
        if (item.Key == Qt::Key_W) {
            WarningAction = action;
            action->setCheckable(true);
        }
    }
    // A group of its own before Quit's.
    LanguageMenu = new QMenu(TableMenu);
    SetDesignedFont(LanguageMenu, SansFont(13));
    const QList<QAction*> actions = TableMenu->actions();
    TableMenu->insertMenu(actions[actions.size() - 2], LanguageMenu);
    TableMenu->insertSeparator(LanguageMenu->menuAction());
    RetranslateMenu();
}

void TFM_Main::RetranslateMenu() {
    LanguageMenu->setTitle(tr("Language"));
    // The items of TableMenuItems, without the language's group.
    QList<QAction*> actions = TableMenu->actions();
    actions.remove(actions.indexOf(LanguageMenu->menuAction()) - 1, 2);
    for (std::size_t i = 0; i < std::size(TableMenuItems); ++i) {
        const MenuItem& item = TableMenuItems[i];
        if (item.Text == nullptr)
            continue;
        const QString key = item.Button != nullptr
                                ? KeyText(MnemonicKey((this->*item.Button)->text()), Qt::NoModifier)
                                : KeyText(item.Key, item.Modifiers);
        // After a tab, the key stands in the menu's column of shortcuts.
        actions[qsizetype(i)]->setText(tr(item.Text) + u'\t' + key);
    }
    for (const ButtonTip& tip : ButtonTips) {
        QPushButton* button = this->*tip.Button;
        QString keys = KeyText(MnemonicKey(button->text()), Qt::NoModifier);
        if (tip.OtherKey != nullptr)
            keys += QStringLiteral(", ") + QString::fromLatin1(tip.OtherKey);
        button->setToolTip(QStringLiteral("%1 (%2)").arg(tr(tip.Text), keys));
    }
    // In the doubling game the first card is the computer's, never picked.
    HoldButtons[0]->setToolTip(
        tr("Hold card 1; in the doubling game it is the computer's card (1)"));
    for (int slot = 1; slot < 5; ++slot)
        HoldButtons[slot]->setToolTip(
            tr("Hold card %1, or pick it in the doubling game (%1)").arg(slot + 1));
}

void TFM_Main::ShowToolTip(QWidget* control, QPoint globalPlace) {
    QToolTip::showText(globalPlace, control->toolTip(), control);
    // Qt makes the tip in the font of the zoom it first met, and measures it in its own way.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel") && window->isVisible())
            ZoomToolTip(window);
}

void TFM_Main::ShowTableMenu(QPoint globalPlace) {
    if (PanelBlock->Blocked())
        return;
    WarningAction->setChecked(HoldWarning);
    FillLanguageMenu();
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
