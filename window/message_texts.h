#pragma once

// The words of every message the window shows, made in this one place.

#include <cstdint>
#include <string>
#include <string_view>

#include "window/messages.h"

namespace velmora::window {

// A message as a box shows it: its title, and its lines joined by a carriage
// return alone.
struct MessageText {
    std::string_view title;
    std::string text;
    bool operator==(const MessageText&) const = default;
};

// The captions of the message boxes' buttons, in the window's language whatever
// the toolkit's; "&" marks the access key.
inline constexpr std::string_view kOkCaption = "OK";
inline constexpr std::string_view kYesCaption = "はい(&Y)";
inline constexpr std::string_view kNoCaption = "いいえ(&N)";

// The window speaks Japanese; English is for those who read the messages
// elsewhere, as the command line's --lang en.
enum class Language : std::uint8_t { Japanese, English };

// "注意": "<name>の入力が行われていません。続行しますか？"
MessageText TextOf(const MissingInput& question, Language language = Language::Japanese);

// "確認" for the selection advice, "お知らせ：" for an unknown code (four lines
// ending with the code), "注意" for a failure: what cannot be read or
// calculated, what read as zero, and the code of the run.
MessageText TextOf(const Notice& notice, Language language = Language::Japanese);

// The text of a notice as lines joined by "\n", for a terminal or a script:
// the window joins them by a carriage return alone, which a terminal would
// print over each other.
std::string MessageLines(const Notice& notice, Language language = Language::Japanese);

// A typed text as a message quotes it: whole when short, else its first
// twenty characters and its length. A pasted text can run to thousands of
// characters, and a message quoting it whole would grow wider than the screen
// and push its button out of reach.
std::string TypedTextShown(std::string_view text, Language language = Language::Japanese);

}  // namespace velmora::window
