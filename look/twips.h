#pragma once

#include <QRect>
#include <QSize>

#include "window/twips.h"

namespace velmora::look {

// Logical pixels, rounded to the nearest: Qt scales logical pixels on
// high-density screens, so nothing here deals in device pixels.
constexpr int Pixels(int twips) {
    return (twips + window::kTwipsPerPixel / 2) / window::kTwipsPerPixel;
}

constexpr QSize SizeFromTwips(int width, int height) {
    return {Pixels(width), Pixels(height)};
}

constexpr QRect RectFromTwips(const window::Twips& place) {
    return {Pixels(place.left), Pixels(place.top), Pixels(place.width), Pixels(place.height)};
}

}  // namespace velmora::look
