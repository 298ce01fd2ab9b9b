/*
 * Words a failed calculation as a Japanese message, its lines parted by '\r'. Unusable input names
 * the quantity and quotes the text; failed arithmetic gives the cause, any inputs that were zero,
 * and the arithmetic code.
 */
#include "ui/failure_text.h"

#include "core/failure.h"
#include "core/quantity.h"

namespace velmora::ui {
namespace {

std::string Quoted(std::string_view text) {
    return "「" + std::string(text) + "」";
}

std::string BadInputText(const Failure& failure, std::string_view problem) {
    return Quoted(Info(failure.quantity).name) + "の入力値" + Quoted(failure.text) +
           std::string(problem) + '\r' + "数値を入力し直して下さい。";
}

// Why the arithmetic stopped, as an engineer would want to hear it.
std::string_view ArithmeticCause(FailureKind kind) {
    // NotFinite takes the default; the two input kinds have already returned from FailureText.
    switch (kind) {
        case FailureKind::ZeroDivisor:
            return "0 で割る計算になります。";
        case FailureKind::BeyondSingle:
            return "計算結果が表示できる範囲を超えます。";
        default:
            return "計算結果が数値の範囲を超えます。";
    }
}

// Follows the order of kQuantities. The first name brings the heading, later ones a "、"; with no
// zero input the result is empty and the caller leaves the line out.
std::string ZeroInputsLine(const QuantitySet& zeroInputs) {
    std::string line;
    for (const QuantityInfo& info : kQuantities) {
        if (zeroInputs.Contains(info.quantity)) {
            line += (line.empty() ? "値が 0 の入力：" : "、") + Quoted(info.name);
        }
    }
    return line;
}

}  // namespace

std::string FailureText(const Failure& failure, std::string_view code) {
    // Without a default, a compiler that checks switches can point out a kind added later.
    switch (failure.kind) {
        case FailureKind::NotANumber:
            return BadInputText(failure, "は数値として読めません。");
        case FailureKind::InputOutOfRange:
            return BadInputText(failure, "は大きすぎて計算できません。");
        case FailureKind::ZeroDivisor:
        case FailureKind::NotFinite:
        case FailureKind::BeyondSingle:
            break;
    }
    std::string text = "この入力値では計算できません。";
    text += '\r';
    text += ArithmeticCause(failure.kind);
    const std::string zeros = ZeroInputsLine(failure.zeroInputs);
    if (!zeros.empty()) {
        text += '\r' + zeros;
    }
    text += "\r算術コード番号：" + std::string(code);
    return text;
}

}  // namespace velmora::ui
