#pragma once
// An image control with an off-screen canvas of its designed size; whatever is drawn on the
// canvas shows on screen, each canvas pixel a zoom x zoom block, never smoothed.

#include <QImage>
#include <QWidget>

class CanvasImage : public QWidget {
  public:
    CanvasImage(QWidget* parent, int x, int y, int width, int height);

    QImage& Canvas() { return Image; }

    // Shows the canvas at once, even inside a running handler.
    void RepaintNow();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage Image;
};
