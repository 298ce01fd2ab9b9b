#include "window/failure_text.h"

#include "core/failure.h"
#include "core/quantity.h"

namespace velmora::window {
namespace {

std::string Quoted(std::string_view text) {
    return "「" + std::string(text) + "」";
}

// A pasted text can run to thousands of characters, and a message box quoting
// it whole would grow wider than the screen and push its button out of reach.
// The start of the text and its length say enough to find it.
std::string TypedTextShown(std::string_view text) {
    constexpr std::size_t kShownCharacters = 20;
    if (text.size() <= kShownCharacters + 4) {
        return std::string(text);
    }
    std::size_t cut = kShownCharacters;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0U) == 0x80U) {
        --cut;  // never split a UTF-8 character
    }
    return std::string(text.substr(0, cut)) + "…（" + std::to_string(text.size()) + " 文字）";
}

std::string BadInputText(const Failure& failure, std::string_view problem) {
    return Quoted(Info(failure.quantity).name) + "の入力値" + Quoted(TypedTextShown(failure.text)) +
           std::string(problem) + '\r' + "数値を入力し直して下さい。";
}

// Why the arithmetic stopped, as an engineer would want to hear it.
std::string_view ArithmeticCause(FailureKind kind) {
    switch (kind) {
        case FailureKind::ZeroDivisor: return "0 で割る計算になります。";
        case FailureKind::BeyondSingle: return "計算結果が表示できる範囲を外れます。";
        case FailureKind::Underflow: return "計算の途中で値が 0 に近すぎて表せなくなります。";
        default: return "計算結果が数値の範囲を超えます。";
    }
}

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
    switch (failure.kind) {
        case FailureKind::NotANumber: return BadInputText(failure, "は数値として読めません。");
        case FailureKind::InputOutOfRange:
            // Beyond the largest double, or closer to zero than the smallest.
            return BadInputText(failure, "は扱える数値の範囲を外れています。");
        case FailureKind::ZeroDivisor:
        case FailureKind::NotFinite:
        case FailureKind::Underflow:
        case FailureKind::BeyondSingle: break;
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

}  // namespace velmora::window
