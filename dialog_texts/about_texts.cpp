#include "dialog_texts/about_texts.h"

#include "version.h"

namespace velmora::dialogs {
namespace {

// The program has no maker with a mailbox or a web site, so the contact lines say
// so plainly rather than show an address that leads nowhere.
constexpr AboutLabel kLabels[] = {
    {"Label1", "ソフトウェア名", {960, 240, 1335, 255}, Backdrop::kHighlightedText},
    {"lblTitle", "： Velmora", {2280, 240, 2445, 240}, Backdrop::kTitleBarText},
    {"Label3", "(Velmora)", {1440, 480, 4215, 255}, Backdrop::kHighlightedText},
    {"Label2", "バージョン", {960, 720, 1215, 255}, Backdrop::kHighlightedText},
    {"lblVersion",
     "： Version : v" VELMORA_VERSION,
     {2280, 720, 1845, 225},
     Backdrop::kTitleBarText},
    {"Label4", "E-Mail", {480, 1200, 735, 255}, Backdrop::kHighlightedText},
    {"Label7", ": (連絡先はありません)", {1080, 1200, 2295, 255}, Backdrop::kWhite},
    {"Label8", "URL", {480, 1560, 255, 255}, Backdrop::kWhite},
    {"Label9", ": (Web ページはありません)", {840, 1560, 4695, 255}, Backdrop::kWhite},
    {"Label5", "Copyright (C) 2026 Velmora の開発者", {120, 2040, 4095, 255}, Backdrop::kWhite},
};

}  // namespace

const std::span<const AboutLabel> kAboutLabels = kLabels;

}  // namespace velmora::dialogs
