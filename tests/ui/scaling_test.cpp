// frm1 on a high-density screen. The suite runs once at the usual density and
// once with QT_SCALE_FACTOR=2: the layout is in logical pixels, converted once
// from twips, and Qt draws it with as many device pixels as the screen has.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QPixmap>
#include <QString>
#include <QWidget>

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
    for (const layout::FrameSpec& frame :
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

}  // namespace
}  // namespace velmora::testing
