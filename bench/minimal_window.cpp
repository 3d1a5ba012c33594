// The smallest Qt widgets program that shows a window: the yardstick for the game's start-up
// time and memory.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.resize(256, 288);
    window.show();
    return app.exec();
}
