#pragma once
// F1 from every window of a program: the owner's help, whichever of its windows has the
// keyboard, a modal dialog's included. The owner's windows are the owner, the windows it owns,
// and dialogs that have no owner of their own.

#include <QObject>

#include <functional>

class QWidget;

class HelpKey : public QObject {
  public:
    // Watches the whole application while owner lives.
    HelpKey(QWidget* owner, std::function<void()> help);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool OwnersWindow(const QWidget* window) const;
    QWidget* Owner;
    std::function<void()> Help;
};
