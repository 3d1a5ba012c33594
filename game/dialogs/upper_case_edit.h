#pragma once
// A one-line edit whose letters are all upper case once the player edits it, that takes no
// control characters and whose typing stops at a length limit; text set by the program is
// shown whole.

#include <QLineEdit>

class UpperCaseEdit : public QLineEdit {
  public:
    UpperCaseEdit(int maxTyped, QWidget* parent);

  protected:
    bool event(QEvent* event) override;

  private:
    void LimitEdit(const QString& before);

    int MaxTyped;
};
