// frm1 on a high-density screen. The suite runs once at the usual density and
// once with QT_SCALE_FACTOR=2: the layout is in logical pixels, converted once
// from twips, and Qt draws it with as many device pixels as the screen has.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "look/twips.h"
#include "tests/ui/window_fixture.h"
#include "window/window_layout.h"

namespace velmora::testing {
namespace {

class ScalingTest : public WindowFixture {};

QRect Rect(const window::Twips& place) {
    return look::RectFromTwips(place);
}

TEST_F(ScalingTest, ControlsSitWhereTheirTwipsSayAtEveryScale) {
    namespace layout = window::layout;
    for (const layout::FrameRow& frame :
         {layout::kSelectionFrame, layout::kInputFrame, layout::kResultFrame}) {
        EXPECT_EQ(Find(frame.name).geometry(), Rect(frame.place)) << frame.name;
    }
    for (std::size_t i = 0; i < layout::kQuantityRows.size(); ++i) {
        const layout::QuantityRow& row = layout::kQuantityRows[i];
        const std::string digit = std::to_string(i + 1);
        EXPECT_EQ(Find(("chk1_" + digit).c_str()).geometry(), Rect(row.checkBox)) << digit;
        EXPECT_EQ(Find(("txt2_" + digit).c_str()).geometry(),
                  Rect({layout::kInputBoxLeft, row.rowTop, layout::kInputBoxWidth,
                        layout::kInputBoxHeight}))
            << digit;
    }
    EXPECT_EQ(Find("opt1_2_2").geometry(), Rect(layout::kStressItems[2]));
    EXPECT_EQ(Find("txt3_2").geometry(), Rect(layout::kResultBoxes[1]));
    EXPECT_EQ(window->centralWidget()->size(),
              look::SizeFromTwips(layout::kClientWidth, layout::kClientHeight));
}

TEST_F(ScalingTest, DrawsWithEveryDevicePixelOfTheScreen) {
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    const qreal expected = factor.isEmpty() ? 1.0 : factor.toDouble();
    EXPECT_DOUBLE_EQ(window->devicePixelRatioF(), expected) << "the scale did not take";

    // Text and frames are drawn at the device resolution, not drawn small and
    // blown up: the picture has twice the pixels each way at scale 2.
    const QPixmap picture = window->grab();
    EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), expected);
    EXPECT_EQ(picture.size(), window->size() * expected);
}

// How many runs of ink a stretch of one pixel row holds: pixels darker than
// half-way between the paper and the darkest ink of the picture.
int InkRuns(const QImage& image, int y, int fromX, int toX, int threshold) {
    int runs = 0;
    bool inInk = false;
    for (int x = fromX; x < toX; ++x) {
        const bool ink = qGray(image.pixel(x, y)) < threshold;
        runs += ink && !inInk ? 1 : 0;
        inInk = ink;
    }
    return runs;
}

// The unit "mm" as the window draws it beside the pitch box. A font that blurs
// a half-width "m" into one grey block at the window's size makes "mm",
// "N/mm^2" and the result units unreadable; each "m" must keep its three stems
// apart in at least one pixel row. Adjacent "m"s may touch, so the stems are
// counted in each letter's own cell.
TEST_F(ScalingTest, EveryMOfAUnitShowsItsThreeStems) {
    auto& label = Find<QLabel>("lbl2_13");
    ASSERT_EQ(label.text(), QStringLiteral("mm"));
    const QImage image = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image.devicePixelRatio();
    int darkest = 255;
    int firstInkX = image.width();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            darkest = std::min(darkest, grey);
            if (grey < 128) {
                firstInkX = std::min(firstInkX, x);
            }
        }
    }
    ASSERT_LT(darkest, 128) << "no ink in the label";
    const int threshold = (darkest + qGray(image.pixel(image.width() - 1, 0))) / 2;
    const qreal cell = QFontMetricsF(label.font()).horizontalAdvance(u'm') * ratio;
    const auto cellStart = [&](int letter) {
        return firstInkX + static_cast<int>(std::lround(letter * cell));
    };
    bool legible = false;
    for (int y = 0; y < image.height() && !legible; ++y) {
        legible = InkRuns(image, y, cellStart(0), cellStart(1), threshold) == 3 &&
                  InkRuns(image, y, cellStart(1), cellStart(2), threshold) == 3;
    }
    EXPECT_TRUE(legible) << "font " << label.fontInfo().family().toStdString() << " at "
                         << label.fontInfo().pixelSize() << " px, scale " << ratio;
}

}  // namespace
}  // namespace velmora::testing
