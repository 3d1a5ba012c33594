#pragma once
// Holds back the mouse and keyboard input meant for one window and its controls while it is
// on, without changing how anything is drawn: the old library's disabled panel, which took
// no input but kept its children's look (Qt's setEnabled(false) greys them and moves the focus).
// The window still repaints and can be moved; other windows take input as usual.

#include <QObject>

class QWidget;

class InputBlock : public QObject {
  public:
    explicit InputBlock(QWidget* window);

    void SetBlocked(bool blocked);
    bool Blocked() const { return On; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* Target;
    bool On = false;
};
