/*
 * Checks that window sizes, controls, fonts, bevels and pictures at a given zoom are exact
 * multiples of the designed ones. The zoom is one setting shared by the whole process: SetZoom
 * changes controls that already exist, and ones made later start from it. The tests that change it
 * therefore end at 1, so the next one starts from the designed size.
 */
#include "platform/message_box.h"
#include "platform/pixel_picture.h"
#include "platform/zoom.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// With 1080 lines two thirds are 720: twice 312 is 624 and fits, three times is 936 and does not,
// so the zoom is 2. With 1440 lines the limit is 960, and 936 just fits. A screen too low even for
// zoom 1 still gets 1.
TEST(Zoom, OpensAtTheLargestZoomWithinTwoThirdsOfTheScreensHeight) {
    const QSize table(262, 312);
    struct Case {
        QRect Available;
        int Zoom;
    };
    const Case cases[] = {
        {{0, 0, 640, 480}, 1},    {{0, 0, 800, 600}, 1},   {{0, 0, 1920, 1080}, 2},
        {{0, 0, 2560, 1440}, 3},  {{0, 0, 3840, 2160}, 4}, {{0, 0, 960, 540}, 1},
        {{0, 28, 1920, 1052}, 2}, {{0, 0, 1080, 1920}, 4}, {{0, 0, 300, 200}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutomaticZoom(table, c.Available), c.Zoom)
            << c.Available.width() << " x " << c.Available.height();
}

// A width of 767 is one short of three times 256, so the zoom drops to 2 although the height has
// room for more.
TEST(Zoom, TheLargestZoomFittingARoomIsAtLeastOne) {
    EXPECT_EQ(LargestZoomFitting({256, 288}, {1920, 1080}), 3);
    EXPECT_EQ(LargestZoomFitting({256, 288}, {767, 2000}), 2);
    EXPECT_EQ(LargestZoomFitting({256, 288}, {100, 100}), 1);
}

TEST(Zoom, ControlsFontsAndFramesFollowEveryChangeAtOnce) {
    QFrame window;
    auto* label = new QLabel(QStringLiteral("Credits:"), &window);
    Place(label, 10, 20, 30, 16);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    SetDesignedFont(label, font);
    auto* panel = new QFrame(&window);
    Place(panel, 8, 8, 100, 50);
    SetDesignedFixedSize(&window, 200, 100);
    // Going up and then down shows that sizes come from the designed values and not from the last
    // zoomed ones. Ending at 1 also resets the shared zoom.
    for (int zoom : {2, 3, 1}) {
        SetZoom(zoom);
        EXPECT_EQ(window.size(), QSize(200, 100) * zoom);
        EXPECT_EQ(label->geometry(), QRect(10 * zoom, 20 * zoom, 30 * zoom, 16 * zoom));
        EXPECT_EQ(label->font().pixelSize(), 13 * zoom);
        EXPECT_EQ(panel->lineWidth(), zoom);
        // The designed rectangle must read the same at each zoom, or later changes would build on
        // scaled numbers.
        EXPECT_EQ(DesignedGeometry(label), QRect(10, 20, 30, 16));
    }
}

// A picture of two-pixel dots, as the LED pattern has.
QImage Dots() {
    // Only pixels with both coordinates even are lit, so the pattern repeats every two pixels each
    // way.
    QImage dots(16, 4, QImage::Format_ARGB32);
    for (int y = 0; y < dots.height(); ++y)
        for (int x = 0; x < dots.width(); ++x)
            dots.setPixel(x, y, x % 2 == 0 && y % 2 == 0 ? 0xFFFFC000 : 0xFF202020);
    return dots;
}

TEST(PixelPicture, AWholeScaleMakesEveryPixelAnEqualBlock) {
    const QImage dots = Dots();
    for (int scale : {1, 2, 3, 4}) {
        const QImage big = BlockScaled(dots, scale);
        ASSERT_EQ(big.size(), dots.size() * scale);
        // Integer division maps a block back to its source pixel: at scale 3, columns 0 to 2 read
        // column 0 and columns 3 to 5 read column 1.
        for (int y = 0; y < big.height(); ++y)
            for (int x = 0; x < big.width(); ++x)
                ASSERT_EQ(big.pixel(x, y), dots.pixel(x / scale, y / scale)) << scale;
    }
}

TEST(PixelPicture, AScaleOfOneAndAHalfGivesEveryDotTheSameShape) {
    const QImage big = BlockScaled(Dots(), 1.5);
    ASSERT_EQ(big.size(), QSize(24, 6));
    // Every two picture pixels become three device pixels, all alike.
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            EXPECT_EQ(big.pixel(x, y), big.pixel(x % 3, y % 3)) << x << "," << y;
    // A picture of one colour would pass the repeat check too, so a dot and the ground must
    // differ.
    EXPECT_NE(big.pixel(0, 0), big.pixel(2, 2));
}

} // namespace

TEST(ZoomStyle, AButtonsBevelLinesAreZoomBlocksOfTheDesignedOnes) {
    // The colours across the button's middle row, from its right edge inwards.
    const auto rightEdge = [](int zoom) {
        SetZoom(zoom);
        QPushButton button(QStringLiteral("Deal"));
        Place(&button, 0, 0, 56, 32);
        const QImage image = button.grab().toImage();
        QList<QRgb> colours;
        // Reads eight designed pixels, which is 24 at zoom 3, where each colour of zoom 1 must
        // appear three times in a row.
        for (int x = image.width() - 1; x >= image.width() - 8 * zoom; --x)
            colours.append(image.pixel(x, image.height() / 2));
        return colours;
    };
    const QList<QRgb> atOne = rightEdge(1);
    for (const int zoom : {2, 3, 4}) {
        QList<QRgb> expected;
        for (const QRgb colour : atOne)
            for (int i = 0; i < zoom; ++i)
                expected.append(colour);
        EXPECT_EQ(rightEdge(zoom), expected) << "zoom " << zoom;
    }
    SetZoom(1);
}

TEST(MessageBox, ItsPictureIsZoomBlocksOfTheDesignedOne) {
    // The picture the box shows, read while it is open.
    const auto picture = [](int zoom) {
        SetZoom(zoom);
        QImage shown;
        // Queued before ShowMessage because that call does not return while the box is open; the
        // timer fires in the box's own event loop, and closing the box lets the call return.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("MessagePicture")))
                shown = label->pixmap().toImage();
            box->close();
        });
        ShowMessage(nullptr, MessageKind::Confirmation, QStringLiteral("Confirm"),
                    QStringLiteral("Quit Lunvex?"), MessageButtons::OkCancel);
        // QImage comparison also looks at the format, so the pictures are brought to one format
        // first.
        return shown.convertToFormat(QImage::Format_ARGB32);
    };
    const QImage atOne = picture(1);
    // Without this check a missing picture would pass, since empty images have equal sizes and
    // compare equal at each zoom.
    ASSERT_FALSE(atOne.isNull());
    for (const int zoom : {2, 4}) {
        const QImage zoomed = picture(zoom);
        ASSERT_EQ(zoomed.size(), atOne.size() * zoom) << "zoom " << zoom;
        EXPECT_EQ(zoomed, BlockScaled(atOne, zoom)) << "zoom " << zoom;
    }
    SetZoom(1);
}
