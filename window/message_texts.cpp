#include "window/message_texts.h"

#include <string>
#include <type_traits>

#include "core/failure.h"
#include "core/quantity.h"

namespace velmora::window {
namespace {

constexpr std::string_view kMissingInputTitle = "注意";
constexpr std::string_view kSelectionWarningTitle = "確認";
constexpr std::string_view kUnknownCodeTitle = "お知らせ：";
constexpr std::string_view kFailureTitle = "注意";

constexpr const char* kNotOneValue = "計算結果は、特定アイテムの値にはなりません。";
constexpr const char* kTypeLoadOrStress = "特定アイテムの値を求めるには、Pまたは σの値を入力するか";
constexpr const char* kFewerBoxes = "選択の数を減らして下さい。";

std::string SelectionWarningText(SelectionWarning warning) {
    switch (warning) {
        case SelectionWarning::NeedsLoadOrStress:
            return std::string(kNotOneValue) + '\r' + kTypeLoadOrStress + '\r' + kFewerBoxes;
        case SelectionWarning::TooMany: return std::string(kNotOneValue) + '\r' + kFewerBoxes;
        case SelectionWarning::None: break;
    }
    return {};
}

std::string UnknownCodeText(std::string_view code) {
    return "この計算式は組込まれていません。\r"
           "必要な方は、要求内容を明記の上、\r"
           "算術コード番号を開発元にお知らせ下さい。\r"
           "算術コード番号：" +
           std::string(code);
}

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

// What the user is told when a calculation has no value, in plain Japanese. A
// text that is not a number is quoted with its quantity's name; an arithmetic
// failure names the inputs that read as zero (if any) and ends with the
// arithmetic code of the run.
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

}  // namespace

MessageText TextOf(const MissingInput& question) {
    return {kMissingInputTitle,
            std::string(Info(question.quantity).name) + "の入力が行われていません。続行しますか？"};
}

MessageText TextOf(const Notice& notice) {
    return std::visit(
        [](const auto& message) -> MessageText {
            using Kind = std::decay_t<decltype(message)>;
            if constexpr (std::is_same_v<Kind, SelectionAdvice>) {
                return {kSelectionWarningTitle, SelectionWarningText(message.warning)};
            } else if constexpr (std::is_same_v<Kind, UnknownCode>) {
                return {kUnknownCodeTitle, UnknownCodeText(message.code)};
            } else {
                return {kFailureTitle, FailureText(message.failure, message.code)};
            }
        },
        notice);
}

}  // namespace velmora::window
