// JSON strings as both faces write them: valid JSON in valid UTF-8 whatever
// the bytes of the text.

#include "window/json_text.h"

#include <gtest/gtest.h>

#include <string>

#include "window/message_texts.h"

namespace velmora::window {
namespace {

TEST(JsonText, EscapesWhatJsonAsksAndReplacesWhatIsNotUtf8) {
    struct Case {
        const char* name;
        std::string text;
        std::string written;
    };
    // U+FFFD, the replacement character, in its three UTF-8 bytes.
    const std::string fffd = "\xEF\xBF\xBD";
    // The explicit length 11 keeps the NUL and the "x" after it in the text. Literals such as
    // "\xFF" "b" are split because a hex escape would otherwise take the "b" as another digit. E8
    // A8 is a valid beginning of a three-byte character and gets one mark; C0 can begin none, and
    // neither ED A0 nor F4 90 is a valid beginning, so there each byte gets its own.
    const Case cases[] = {
        {"plain", "P =", "\"P =\""},
        {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
        {"line feed, tab, escape and NUL", std::string("1\n2\t3\x1B[0m\0x", 11),
         "\"1\\n2\\u00093\\u001b[0m\\u0000x\""},
        {"characters of two, three and four bytes", "σ 計算 \xF0\x9F\x98\x80",
         "\"σ 計算 \xF0\x9F\x98\x80\""},
        {"a lone byte",
         "a\xFF"
         "b",
         "\"a" + fffd + "b\""},
        {"a character cut short, one mark for its bytes",
         "\xE8\xA8"
         "x",
         "\"" + fffd + "x\""},
        {"a character cut at the end", "x\xE8", "\"x" + fffd + "\""},
        {"an overlong form, one mark per byte", "\xC0\xAF", "\"" + fffd + fffd + "\""},
        {"a surrogate", "\xED\xA0\x80", "\"" + fffd + fffd + fffd + "\""},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\"" + fffd + fffd + fffd + fffd + "\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bracket already in the string must survive, which shows that the function appends
        // and does not overwrite.
        std::string out = "[";
        AppendJsonString(out, c.text);
        EXPECT_EQ(out, "[" + c.written);
    }
}

// The English words are a table beside the Japanese: every message has them.
TEST(MessageTexts, EnglishWordsForTheSameMessages) {
    const Notice notNumber =
        CalculationFailed{{FailureKind::NotANumber, Quantity::Thickness, "1..2", {}}, "12"};
    EXPECT_EQ(TextOf(notNumber, Language::English).text,
              "\"wall thickness\": the value \"1..2\" cannot be read as a number.\r"
              "Type the number again.");
    EXPECT_EQ(TextOf(MissingInput{Quantity::Modulus}, Language::English).text,
              "Young's modulus is not filled in. Go on?");
    // Without a language argument the words are Japanese.
    EXPECT_EQ(TextOf(notNumber).text,
              "「板厚」の入力値「1..2」は数値として読めません。\r数値を入力し直して下さい。");
}

}  // namespace
}  // namespace velmora::window
