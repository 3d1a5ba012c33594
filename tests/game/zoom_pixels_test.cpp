// Every window of the game at zoom 2 and 3 is its 1x picture in whole blocks, outside the text.

#include "game/advice/tfm_your_play.h"
#include "game/dialogs/help_window.h"
#include "game/dialogs/tfm_about.h"
#include "game/dialogs/tfm_player.h"
#include "game/dialogs/tfm_stats.h"
#include "platform/message_box.h"
#include "tests/support/game_folder.h"
#include "tests/support/table_play.h"
#include "tests/support/zoom_pixels.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>

namespace {

using zoom_pixels::ExpectZoomedExactly;
using zoom_pixels::Show;

// A window that stays open: shown, its events handled, then looked at.
Show Shown(QWidget* window) {
    return [window](const std::function<void(QWidget*)>& look) {
        window->show();
        QApplication::processEvents();
        look(window);
    };
}

TEST(ZoomPixels, MessageBoxes) {
    struct Case {
        MessageKind Kind;
        const char* Caption;
        const char* Text;
        MessageButtons Buttons;
    };
    const Case cases[] = {
        {MessageKind::Confirmation, "Confirm", "Quit Lunvex?", MessageButtons::OkCancel},
        {MessageKind::Warning, "Warning", "Configuration file \"/home/ann/Lunvex.ini\" not found.",
         MessageButtons::Ok},
        {MessageKind::Information, "Information", "Cannot initialize Lunvex.", MessageButtons::Ok},
        {MessageKind::Error, "Lunvex", "Unable to write to /home/ann/Player.ini.",
         MessageButtons::Ok},
        {MessageKind::Confirmation, "Confirm", "Quit Lunvex without saving?",
         MessageButtons::YesNo},
    };
    for (const Case& c : cases) {
        ExpectZoomedExactly(std::string("message-") + c.Caption,
                            [&](const std::function<void(QWidget*)>& look) {
                                QTimer::singleShot(0, [&] {
                                    QWidget* box = QApplication::activeModalWidget();
                                    ASSERT_NE(box, nullptr);
                                    look(box);
                                    box->close();
                                });
                                ShowMessage(nullptr, c.Kind, c.Caption, c.Text, c.Buttons);
                            });
    }
}

} // namespace

class StartUpBoxes : public GameFolder {};

// The warning of a missing settings file and the failed start that follows come before any
// window: they show at the zoom the player dialog would have had.
TEST_F(StartUpBoxes, ShowAtThePlayerDialogsZoom) {
    ASSERT_TRUE(QFile::remove(Path("Lunvex.ini")));
    const int zoom =
        AutomaticZoom(TableFrameSize, QGuiApplication::primaryScreen()->availableGeometry());
    ASSERT_GT(zoom, 1);
    QStringList seen;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            const auto* picture = box->findChild<QLabel*>(QStringLiteral("MessagePicture"));
            seen.append(QStringLiteral("%1 %2").arg(box->windowTitle()).arg(picture->width()));
            box->close();
        }
    });
    closer.start(0);
    LunvexWindows windows(ProgramDir());
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Warning %1").arg(32 * zoom),
                                 QStringLiteral("Information %1").arg(32 * zoom)}));
    SetZoom(1);
}
