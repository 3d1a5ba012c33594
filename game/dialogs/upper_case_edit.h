#pragma once
// A one-line edit whose typed letters appear in upper case, that takes no control characters
// and whose typing stops at a length limit; text set by the program is shown whole and unchanged.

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
