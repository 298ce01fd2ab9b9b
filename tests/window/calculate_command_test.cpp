#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/result_panel.h"
#include "core/units.h"
#include "tests/window/model_fixture.h"
#include "window/calculate_command.h"

namespace velmora::testing {
namespace {

Shown Question(const char* name) {
    return {"注意", std::string(name) + "の入力が行われていません。続行しますか？"};
}

Shown UnknownCode(const std::string& code) {
    return {"お知らせ：",
            "この計算式は組込まれていません。\r必要な方は、要求内容を明記の上、\r"
            "算術コード番号を開発元にお知らせ下さい。\r算術コード番号：" +
                code};
}

TEST(MissingInputTest, OnlyBlanksAndZerosCountAsMissing) {
    struct Case {
        const char* text;
        bool missing;
    };
    const Case cases[] = {
        {"", true},     {"0", true},   {".", true},    {".0", true},    {"..", true},
        {"..5", true},  {".5", false}, {".25", false}, {"0.5", false},  {"00", false},
        {"0.0", false}, {"0.", false}, {"5", false},   {"1..2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(window::CountsAsMissing(c.text), c.missing);
    }
}

TEST_F(WindowModelTest, TypicalExampleShowsLoadAndStress) {
    TypeTypicalExample();
    model.RunCalculation();
    const ResultPanel& panel = State().results;
    EXPECT_EQ(panel.Label(1).caption, "P =");
    EXPECT_EQ(panel.Box(1).text, "456.4355");
    EXPECT_EQ(panel.Label(2).caption, "N");
    EXPECT_EQ(panel.Label(3).caption, "σ =");
    EXPECT_EQ(panel.Box(2).text, "3.423266E+08");
    EXPECT_EQ(panel.Label(4).caption, "Pa");
    EXPECT_EQ(model.Values().arithmeticCode, "12");
}

TEST_F(WindowModelTest, NoToAMissingInputEndsTheCommand) {
    TypeTypicalExample();
    model.RunCalculation();
    Type(Quantity::Pitch, "");
    const window::WindowState before = State();
    messages.Answer({false});
    model.RunCalculation();
    EXPECT_EQ(messages.Take(), std::vector<Shown>{Question("ピッチ")});
    EXPECT_EQ(State(), before) << "the last results and every box stay as they were";
}

TEST_F(WindowModelTest, YesToEveryMissingInputMakesThemUnknowns) {
    const window::WindowState before = State();
    messages.Answer({true, true, true, true, true, true, true});
    model.RunCalculation();
    const std::vector<Shown> expected{
        Question("ピッチ"), Question("板厚"),   Question("平均径"),   Question("山高さ"),
        Question("山数"),   Question("たわみ"), Question("ヤング率"), UnknownCode("123456789")};
    EXPECT_EQ(messages.Take(), expected);
    for (int i = IndexOf(Quantity::Pitch); i < kQuantityCount; ++i) {
        EXPECT_EQ(State().Input(QuantityAt(i)).text, "0") << Info(QuantityAt(i)).name;
    }
    EXPECT_EQ(State().results, before.results);
}

TEST_F(WindowModelTest, SelectionsOutsideTheCatalogueAreNamed) {
    struct Case {
        const char* ticked;
    };
    for (const Case c : {Case{""}, Case{"367"}}) {
        SCOPED_TRACE(std::string("ticked \"") + c.ticked + "\"");
        TickOnly(c.ticked);
        TypeTypicalExample();
        for (const Quantity q : {Quantity::Load, Quantity::Stress}) {
            if (!State().Ticked(q)) {
                Type(q, "100");
            }
        }
        for (const char digit : std::string_view(c.ticked)) {
            Type(static_cast<Quantity>(digit - '0'), "");  // locked boxes are never read
        }
        model.RunCalculation();
        EXPECT_EQ(messages.Take(), std::vector<Shown>{UnknownCode(c.ticked)});
        EXPECT_EQ(State().results, EmptyPanel());
    }
}

TEST_F(WindowModelTest, HalfAMillimetreWrittenWithoutTheZeroIsAValue) {
    TypeTypicalExample();
    Type(Quantity::Thickness, "0.5");
    model.RunCalculation();
    const ResultPanel withZero = State().results;
    Type(Quantity::Thickness, ".5");
    model.RunCalculation();
    EXPECT_EQ(State().Input(Quantity::Thickness).text, ".5");
    EXPECT_EQ(State().results, withZero);
}

TEST_F(WindowModelTest, EmptyStressAnsweredYesIsCalculatedInItsInputUnit) {
    model.SetBoxValue(Quantity::Stress, false);  // input unit Pa
    TypeTypicalExample();
    messages.Answer({true});
    model.RunCalculation();
    EXPECT_EQ(messages.Take(), std::vector<Shown>{Question("応力")});
    EXPECT_EQ(State().Input(Quantity::Stress).text, "0");
    EXPECT_EQ(model.Values().arithmeticCode, "12");
    EXPECT_EQ(model.Values().unitSigma, UnitCode::Pascal);
    EXPECT_EQ(State().results.Label(3).caption, "σ =");
    EXPECT_EQ(State().results.Box(2).text, "3.423266E+08");
    EXPECT_EQ(State().results.Label(4).caption, "Pa");
}

TEST_F(WindowModelTest, CalculatedLoadUsesItsOutputUnit) {
    model.ChooseOutputUnit(Quantity::Load, 1);
    TypeTypicalExample();
    model.RunCalculation();
    EXPECT_EQ(model.Values().unitP, UnitCode::Kilogram);
    EXPECT_EQ(State().results.Label(2).caption, "kgf");
}

TEST_F(WindowModelTest, FailedCalculationClearsResultsAndSaysWhatToFix) {
    struct Case {
        Quantity quantity;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {Quantity::Thickness, "1..2",
         "「板厚」の入力値「1..2」は数値として読めません。\r数値を入力し直して下さい。"},
        {Quantity::Modulus, "1..2",
         "「ヤング率」の入力値「1..2」は数値として読めません。\r数値を入力し直して下さい。"},
        {Quantity::Diameter, std::string(400, '9'),
         "「平均径」の入力値「99999999999999999999…（400 文字）」は扱える数値の範囲を外れています。"
         "\r数値を入力し直して下さい。"},
        {Quantity::Modulus, "0." + std::string(400, '0') + "1",
         "「ヤング率」の入力値「0.000000000000000000…（403 "
         "文字）」は扱える数値の範囲を外れています。"
         "\r数値を入力し直して下さい。"},
        {Quantity::Pitch, "1." + std::string(9998, '.'),
         "「ピッチ」の入力値「1...................…（10000 文字）」は数値として読めません。"
         "\r数値を入力し直して下さい。"},
        {Quantity::Count, "00",
         "この入力値では計算できません。\r0 で割る計算になります。\r値が 0 の入力：「山数」\r"
         "算術コード番号：12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Info(c.quantity).name) + " " + c.text.substr(0, 30));
        TypeTypicalExample();
        model.RunCalculation();
        ResultPanel cleared = State().results;
        ASSERT_TRUE(cleared.Box(1).visible);
        ResetResults(cleared);
        Type(c.quantity, c.text);
        model.RunCalculation();
        EXPECT_EQ(messages.Take(), (std::vector<Shown>{{"注意", c.message}}));
        EXPECT_EQ(State().results, cleared) << "no stale result beside the failed inputs";
        EXPECT_EQ(State().Input(c.quantity).text, c.text);
    }
}

}  // namespace
}  // namespace velmora::testing
