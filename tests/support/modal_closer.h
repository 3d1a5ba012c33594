#pragma once
// Closes every modal window that opens while it lives, as a player would, and counts them, so
// that a test pressing a dialog's button does not wait for a hand on the keyboard.

#include <QApplication>
#include <QTimer>
#include <QWidget>

class ModalCloser {
  public:
    ModalCloser() {
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++Closed;
                modal->close();
            }
        });
        Timer.start(0);
    }

    int Closed = 0;

  private:
    QTimer Timer;
};
