// The smallest Qt widgets program that shows what the game's first window must: a caption, a
// name field and a button, in the three faces the game draws with. Beside the bare window it
// shows what text alone costs a start, so that the game's own share can be told apart.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

QFont PixelFont(const char* family, int pixels, bool bold) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication::setDesktopSettingsAware(false);
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal text window"));
    window.resize(256, 288);
    auto* caption = new QLabel(QStringLiteral("Please enter your name:"), &window);
    caption->setFont(PixelFont("Liberation Sans", 13, false));
    caption->move(10, 10);
    auto* name = new QLineEdit(QStringLiteral("PLAYER"), &window);
    name->setFont(PixelFont("Liberation Mono", 13, true));
    name->setGeometry(10, 40, 200, 24);
    auto* play = new QPushButton(QStringLiteral("Play"), &window);
    play->setFont(PixelFont("Liberation Sans", 11, true));
    play->setGeometry(10, 80, 80, 26);
    window.show();
    return app.exec();
}
