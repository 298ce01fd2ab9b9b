#pragma once

namespace velmora::window {

// The windows are designed in twips, 1/1440 inch: 15 twips make one pixel on
// a 96-dpi screen. Every view converts from here, so a control stands at the
// same place in each.
inline constexpr int kTwipsPerPixel = 15;

// A control's place: left and top relative to what holds it, then its size.
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

}  // namespace velmora::window
