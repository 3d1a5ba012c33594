#include "game/table/tfm_main.h"

#include "game/display/card_cell.h"
#include "platform/canvas_image.h"
#include "platform/error_handler.h"
#include "platform/zoom.h"
#include "platform/zoom_choice.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

int TFM_Main::MnemonicKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toUpper().unicode();
        ++i;
    }
    return 0;
}

void TFM_Main::ConnectHandlers() {
    ConnectHandler(BT_Bet, &TFM_Main::BT_BetClick);
    ConnectHandler(BT_Bet10, &TFM_Main::BT_BetClick);
    ConnectHandler(BT_Deal, &TFM_Main::BT_DealClick);
    for (QPushButton* hold : HoldButtons)
        ConnectHandler(hold, &TFM_Main::BT_H1Click);
    ConnectHandler(BT_Collect, &TFM_Main::BT_CollectClick);
    ConnectHandler(BT_NewGame, &TFM_Main::BT_NewGameClick);
    ConnectHandler(BT_Quit, &TFM_Main::BT_QuitClick);
    // keyPressEvent presses the buttons at once and only while they are enabled; Qt's own
    // mnemonic shortcuts would click later and move the focus.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setShortcut(QKeySequence());
    // A disabled control takes no right-click: the table sees them all first.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

bool TFM_Main::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu) {
        const auto* context = static_cast<QContextMenuEvent*>(event);
        if (context->reason() != QContextMenuEvent::Keyboard)
            ShowTableMenu(context->globalPos());
        return true;
    }
    if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
        auto* control = static_cast<QWidget*>(watched);
        if (!control->toolTip().isEmpty()) {
            ShowToolTip(control, static_cast<QHelpEvent*>(event)->globalPos());
            return true;
        }
    }
    // A card takes a left click as its HOLD button would, whenever that button would.
    if (watched == IM_Cards && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const int slot = int(press->position().x()) / Zoomed(CardCellWidth);
        if (press->button() == Qt::LeftButton && slot >= 0 && slot < 5) {
            if (HoldButtons[slot]->isEnabled())
                HoldButtons[slot]->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFM_Main::ConnectHandler(QPushButton* button, void (TFM_Main::*handler)(QObject*)) {
    connect(button, &QPushButton::clicked, this,
            [this, button, handler] { RunHandler([=, this] { (this->*handler)(button); }); });
}

void TFM_Main::RunHandler(const std::function<void()>& handler) {
    if (HandlersRunning == 0)
        HideAdvice();
    ++HandlersRunning;
    RunGuarded(this, handler);
    --HandlersRunning;
    if (HandlersRunning == 0 && ClosePending) {
        ClosePending = false;
        close();
    }
    if (HandlersRunning == 0 && DrawDue)
        ResumeDraw();
}

void TFM_Main::keyPressEvent(QKeyEvent* event) {
    // Only the zoom's chords repeat: a held letter presses its button once.
    const bool chord =
        (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::ControlModifier;
    if ((event->isAutoRepeat() && !chord) || !TableKey(event->key(), event->modifiers()))
        QWidget::keyPressEvent(event);
}

bool TFM_Main::TableKey(int key, Qt::KeyboardModifiers modifiers) {
    if (IsZoomKey(key, modifiers)) {
        ZoomByKey(key);
        return true;
    }
    modifiers &= ~Qt::KeypadModifier;
    if ((modifiers & ~Qt::ShiftModifier) == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_Q:
            if (BT_Quit->isEnabled())
                BT_Quit->click();
            return true;
        default:
            return false;
        }
    }
    if ((key == Qt::Key_F10 && modifiers == Qt::ShiftModifier) ||
        (key == Qt::Key_Menu && modifiers == Qt::NoModifier)) {
        ShowTableMenu(MenuPlaceForKeys());
        return true;
    }
    if ((modifiers & ~(Qt::AltModifier | Qt::ShiftModifier)) != Qt::NoModifier)
        return false;
    if (key >= Qt::Key_1 && key <= Qt::Key_5) {
        const QChar digit(u'1' + (key - Qt::Key_1));
        RunHandler([this, digit] { FormKeyPress(digit); });
        return true;
    }
    switch (key) {
    case Qt::Key_A:
        if (AdviceShown && AsideIsAdvice)
            HideAdvice();
        else
            RunHandler([this] { ShowAdvice(); });
        return true;
    case Qt::Key_P:
        RunHandler([this] { ShowYourPlay(); });
        return true;
    case Qt::Key_F:
        RunHandler([this] { ShowFairPlay(); });
        return true;
    case Qt::Key_W:
        RunHandler([this] { ToggleHoldWarning(); });
        return true;
    case Qt::Key_R:
        RunHandler([this] { ShowStrategy(); });
        return true;
    case Qt::Key_F1:
        BT_Help->click();
        return true;
    case Qt::Key_F11:
        ToggleFullScreen();
        return true;
    case Qt::Key_Escape:
        if (!(windowState() & Qt::WindowFullScreen))
            return false;
        ToggleFullScreen();
        return true;
    default:
        break;
    }
    for (QPushButton* button :
         {BT_Collect, BT_Deal, BT_Bet, BT_Bet10, BT_Info, BT_Stats, BT_NewGame, BT_Quit, BT_Help}) {
        if (MnemonicKey(button->text()) == key) {
            if (button->isEnabled())
                button->click();
            return true;
        }
    }
    return false;
}

void TFM_Main::closeEvent(QCloseEvent* event) {
    // The desktop's close button is the Quit button, confirmation included.
    if (event->spontaneous()) {
        event->ignore();
        // Asked inside the desktop's close, the question's own close of the table would be
        // nested in it, and Qt drops a close while one is under way: the table would go
        // without saving. The question waits until the desktop's close has returned.
        if (!QuitQueued) {
            QuitQueued = true;
            QTimer::singleShot(0, this, [this] {
                QuitQueued = false;
                if (BT_Quit->isEnabled())
                    BT_Quit->click();
            });
        }
        return;
    }
    // Closing under a running handler would pull the table from under it; the close is
    // carried out by RunHandler once the handler has returned.
    if (HandlersRunning > 0) {
        ClosePending = true;
        event->ignore();
        return;
    }
    // A failed save the player does not leave keeps the table open: closing again repeats it.
    if (!CloseSaved()) {
        event->ignore();
        return;
    }
    Hold.Release();
    event->accept();
}
