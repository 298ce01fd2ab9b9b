#pragma once

#include <QRect>
#include <QSize>

namespace velmora::look {

// Geometry is designed in twips (1/1440 inch). At 96 dpi one logical pixel is
// 15 twips; Qt scales logical pixels on high-density screens, so nothing here
// deals in device pixels.
inline constexpr int kTwipsPerPixel = 15;

constexpr int Pixels(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

constexpr QSize SizeFromTwips(int width, int height) {
    return {Pixels(width), Pixels(height)};
}

constexpr QRect RectFromTwips(int left, int top, int width, int height) {
    return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

}  // namespace velmora::look
