#pragma once

// The About window as data, without a toolkit: the desktop's dialog and the
// page's in-page window are both built from these.

#include <span>
#include <string_view>

#include "dialog_texts/help_texts.h"

namespace velmora::dialogs {

inline constexpr std::string_view kAboutWindowName = "frm5";
inline constexpr std::string_view kAboutCaption = " バージョン情報";
inline constexpr int kAboutWidthTwips = 5850;
inline constexpr int kAboutHeightTwips = 2460;

inline constexpr Twips kAboutIconPlace{240, 240, 540, 540};  // picIcon
// A picture has no text of its own for a reader to fall back on.
inline constexpr std::string_view kAboutIconName = "Velmora のアイコン";

// cmdOK is the window's default and cancel button: Enter and Escape close the
// window as a click does.
inline constexpr Twips kAboutOkPlace{4440, 2040, 1380, 345};  // cmdOK
inline constexpr bool kAboutEscapeCloses = true;
inline constexpr std::string_view kAboutOkCaption = "OK";
inline constexpr std::string_view kAboutOkDescription = "バージョン情報を閉じます";

// Where a label's background colour comes from. The window follows the system's
// colour scheme for two of them; the contact and copyright lines are plain white
// whatever the scheme.
enum class Backdrop { kTitleBarText, kHighlightedText, kWhite };

struct AboutLabel {
    std::string_view name;
    std::string_view text;
    Twips place;
    // Its text takes whichever of black or white stands out on the backdrop:
    // black in the usual scheme, and never the scheme's own text colour.
    Backdrop backdrop;
};

// In the order they are built.
extern const std::span<const AboutLabel> kAboutLabels;

}  // namespace velmora::dialogs
