#include "window/window_controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "window/window_layout.h"

namespace velmora::window {
namespace {

// Each face makes a control inside the one it names as its parent, so that
// parent must be the window or a frame made before it; and Tab must visit
// every stop exactly once.
TEST(WindowControls, EachSitsInAnEarlierFrameAndTabVisitsEachStopOnce) {
    std::set<std::string> holders{layout::kWindowName};
    std::set<std::string> names;
    std::vector<int> tabIndexes;
    for (const WindowControl& control : WindowControls()) {
        EXPECT_TRUE(holders.contains(control.parent)) << control.name << " in " << control.parent;
        EXPECT_TRUE(names.insert(control.name).second) << "two controls named " << control.name;
        if (control.kind == ControlKind::Panel || control.kind == ControlKind::UnitFrame) {
            holders.insert(control.name);
        }
        if (control.tabIndex != kNoTabStop) {
            tabIndexes.push_back(control.tabIndex);
        }
    }
    std::sort(tabIndexes.begin(), tabIndexes.end());
    for (std::size_t i = 0; i < tabIndexes.size(); ++i) {
        ASSERT_EQ(tabIndexes[i], static_cast<int>(i));
    }
}

// A text is shown at the largest size, from the window's down in half steps,
// at which it fits, and never below the smallest size.
TEST(WindowControls, ATooWideTextShrinksInStepsToTheLargestSizeThatFits) {
    struct Case {
        double start;
        double widestFitting;  // the text fits at this size and below
        double expected;
    };
    for (const Case& c : {Case{9.0, 9.0, 9.0}, Case{9.0, 12.0, 9.0}, Case{9.0, 7.2, 7.0},
                          Case{9.0, 6.5, 6.5}, Case{9.0, 1.0, 5.0}, Case{4.0, 1.0, 4.0}}) {
        std::vector<double> tried;
        const double size = FittedSize(c.start, [&](double trial) {
            tried.push_back(trial);
            return trial <= c.widestFitting;
        });
        EXPECT_EQ(size, c.expected) << "from " << c.start << ", fitting at " << c.widestFitting;
        EXPECT_TRUE(std::is_sorted(tried.rbegin(), tried.rend()));
    }
}

}  // namespace
}  // namespace velmora::window
