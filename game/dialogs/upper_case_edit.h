#pragma once
// A one-line edit that upper-cases what the player types or pastes into it, where it goes in,
// takes no control characters and stops typing at a length limit; text set by the program is
// shown whole and as it is.

#include <QLineEdit>

class UpperCaseEdit : public QLineEdit {
  public:
    UpperCaseEdit(int maxTyped, QWidget* parent);

  protected:
    bool event(QEvent* event) override;

  private:
    void LimitEdit(qsizetype prefix, qsizetype suffix);

    int MaxTyped;
    int Edits = 0;
};
