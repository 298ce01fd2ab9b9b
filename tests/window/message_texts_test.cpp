// The exact words of every kind of message, in one table: the tests elsewhere
// assert which message the window showed, this one what it says.

#include "window/message_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/failure.h"
#include "core/quantity.h"
#include "tests/support/case_table.h"
#include "tests/support/scripted_messages.h"

namespace velmora::window {
namespace {

// Builds the set of inputs that were zero, which the zero-divisor message lists by name.
QuantitySet Zeros(std::initializer_list<Quantity> quantities) {
    QuantitySet set;
    for (const Quantity q : quantities) {
        set.Insert(q);
    }
    return set;
}

TEST(MessageTexts, QuestionsNameTheQuantity) {
    // In the order of QuantityAt, one name for each index; the loop runs to kQuantityCount, so a
    // shorter table would be read past its end.
    const char* const names[] = {"荷重",   "応力", "ピッチ", "板厚",    "平均径",
                                 "山高さ", "山数", "たわみ", "ヤング率"};
    for (int i = 0; i < kQuantityCount; ++i) {
        const MessageText text = TextOf(MissingInput{QuantityAt(i)});
        EXPECT_EQ(text.title, "注意");
        EXPECT_EQ(text.text, std::string(names[i]) + "の入力が行われていません。続行しますか？");
    }
}

TEST(MessageTexts, EveryNoticeInItsWords) {
    struct Case {
        const char* name;
        Notice notice;
        const char* title;
        std::string text;
    };
    // For inputs that could not be read: the message quotes the quantity and its text, and the
    // code "12" does not appear in it.
    const auto failed = [](FailureKind kind, Quantity q, std::string typed) {
        return Notice{CalculationFailed{Failure{kind, q, std::move(typed), {}}, "12"}};
    };
    // For failures during the calculation: the message ends with the code "134" and names the zero
    // inputs if there are some. The load given here does not appear in the words.
    const auto arithmetic = [](FailureKind kind, QuantitySet zeros) {
        return Notice{CalculationFailed{Failure{kind, Quantity::Load, {}, zeros}, "134"}};
    };
    const std::string unknownCode =
        "この計算式は組込まれていません。\r必要な方は、要求内容を明記の上、\r"
        "算術コード番号を開発元にお知らせ下さい。\r算術コード番号：";
    // Long inputs are quoted by their first 20 characters and their full length: "0." with 400
    // zeros and a 1 is shown as "0." and 18 zeros, then 403 characters. A short one such as "1..2"
    // is quoted whole. An empty code still gets the whole text, which then ends at the colon. Two
    // zero inputs are joined by "、", and the arithmetic failures without zeros leave that line
    // out.
    const Case cases[] = {
        {"unknown code", UnknownCode{"123456789"}, "お知らせ：", unknownCode + "123456789"},
        {"empty code", UnknownCode{""}, "お知らせ：", unknownCode},
        {"not a number", failed(FailureKind::NotANumber, Quantity::Thickness, "1..2"), "注意",
         "「板厚」の入力値「1..2」は数値として読めません。\r数値を入力し直して下さい。"},
        {"beyond the largest double",
         failed(FailureKind::InputOutOfRange, Quantity::Diameter, std::string(400, '9')), "注意",
         "「平均径」の入力値「99999999999999999999…（400 文字）」は扱える数値の範囲を外れています。"
         "\r数値を入力し直して下さい。"},
        {"below the smallest double",
         failed(FailureKind::InputOutOfRange, Quantity::Modulus,
                "0." + std::string(400, '0') + "1"),
         "注意",
         "「ヤング率」の入力値「0.000000000000000000…（403 "
         "文字）」は扱える数値の範囲を外れています。"
         "\r数値を入力し直して下さい。"},
        {"a long text quoted by its start",
         failed(FailureKind::NotANumber, Quantity::Pitch, "1." + std::string(9998, '.')), "注意",
         "「ピッチ」の入力値「1...................…（10000 文字）」は数値として読めません。"
         "\r数値を入力し直して下さい。"},
        {"zero divisor", arithmetic(FailureKind::ZeroDivisor, Zeros({Quantity::Count})), "注意",
         "この入力値では計算できません。\r0 で割る計算になります。\r値が 0 の入力：「山数」\r"
         "算術コード番号：134"},
        {"two zero inputs",
         arithmetic(FailureKind::ZeroDivisor, Zeros({Quantity::Height, Quantity::Count})), "注意",
         "この入力値では計算できません。\r0 で割る計算になります。\r値が 0 "
         "の入力：「山高さ」、「山数」\r"
         "算術コード番号：134"},
        {"beyond the double range", arithmetic(FailureKind::NotFinite, {}), "注意",
         "この入力値では計算できません。\r計算結果が数値の範囲を超えます。\r算術コード番号：134"},
        {"lost to zero", arithmetic(FailureKind::Underflow, {}), "注意",
         "この入力値では計算できません。\r計算の途中で値が 0 に近すぎて表せなくなります。\r"
         "算術コード番号：134"},
        {"beyond single precision", arithmetic(FailureKind::BeyondSingle, {}), "注意",
         "この入力値では計算できません。\r計算結果が表示できる範囲を外れます。\r算術コード番号：13"
         "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MessageText text = TextOf(c.notice);
        EXPECT_EQ(text.title, c.title);
        EXPECT_EQ(text.text, c.text);
    }
}

// The page's tests read the advice's words from the same table.
TEST(MessageTexts, SelectionAdviceAsTheTableOfMessagesHasIt) {
    // The names are keys and must equal the first field of their rows in messages.tsv exactly.
    const std::pair<const char*, SelectionWarning> kinds[] = {
        {"needs P or σ", SelectionWarning::NeedsLoadOrStress},
        {"too many", SelectionWarning::TooMany},
    };
    const auto rows = testing::ReadCaseTable("messages.tsv", 3);
    for (const auto& [name, warning] : kinds) {
        SCOPED_TRACE(name);
        // The init capture copies the name, since not every compiler lets a lambda capture a
        // structured binding directly.
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [name = name](const auto& r) { return r[0] == name; });
        // Ends the test on an unknown name before the row is dereferenced below.
        ASSERT_NE(row, rows.end());
        std::string lines;
        // Field 1 is the title and the fields from 2 on are the lines of the text, as many as the
        // row has. The separator goes before every line but the first, so "a" and "b" become
        // "a\rb".
        for (std::size_t field = 2; field < row->size(); ++field) {
            lines += (field > 2 ? "\r" : "") + (*row)[field];
        }
        const MessageText text = TextOf(Notice{SelectionAdvice{warning}});
        EXPECT_EQ(text.title, (*row)[1]);
        EXPECT_EQ(text.text, lines);
    }
}

}  // namespace
}  // namespace velmora::window
