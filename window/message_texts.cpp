/*
 * Builds the title and body of the messages about missing input, selections, unknown codes and
 * failed calculations, in Japanese or English. WordsOf picks one of two constant tables, and the
 * helpers join its fragments with names, typed text and codes. The TextOf overloads return title
 * and body, the one for a Notice choosing the wording by the type the variant holds. Lines of a
 * body are joined by carriage returns, which MessageLines turns into line feeds after dropping the
 * title.
 */
#include "window/message_texts.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <type_traits>

#include "core/failure.h"
#include "core/quantity.h"

namespace velmora::window {
namespace {

// The words of the messages in one language. The Japanese are the window's
// own; the English say the same for a reader without Japanese, a script's log
// for one.
struct Words {
    // Both tables fill these fields by position, and nearly all share one type, so a field added
    // or moved here must move in both tables too: a swap would still compile and only show as the
    // wrong words.
    std::string_view missingInputTitle;
    std::string_view selectionWarningTitle;
    std::string_view unknownCodeTitle;
    std::string_view failureTitle;
    std::string_view openQuote;
    std::string_view closeQuote;
    std::string_view listSeparator;
    // "<name>" + missingInput
    std::string_view missingInput;
    std::string_view notOneValue;
    std::string_view typeLoadOrStress;
    std::string_view fewerBoxes;
    std::array<std::string_view, 4> unknownCodeLines;  // the code follows the last
    std::string_view valueOf;  // between the quantity's name and the quoted text
    // This and outOfRange continue the sentence after the quoted text, so the English ones start
    // with a blank.
    std::string_view notANumber;
    std::string_view outOfRange;
    std::string_view typeAgain;
    std::string_view cannotCalculate;
    std::string_view zeroDivisor;
    std::string_view beyondSingle;
    std::string_view underflow;
    std::string_view beyondRange;
    std::string_view zeroInputs;
    std::string_view codeLine;
    std::string_view lengthBefore;  // around the length of a text cut short
    std::string_view lengthAfter;
    // Indexed by IndexOf; an empty entry makes NameOf fall back to the quantity's own name.
    std::array<std::string_view, kQuantityCount> names;
};

constexpr Words kJapanese{
    "注意",
    "確認",
    "お知らせ：",
    "注意",
    "「",
    "」",
    "、",
    "の入力が行われていません。続行しますか？",
    "計算結果は、特定アイテムの値にはなりません。",
    "特定アイテムの値を求めるには、Pまたは σの値を入力するか",
    "選択の数を減らして下さい。",
    {"この計算式は組込まれていません。", "必要な方は、要求内容を明記の上、",
     "算術コード番号を開発元にお知らせ下さい。", "算術コード番号："},
    "の入力値",
    "は数値として読めません。",
    "は扱える数値の範囲を外れています。",
    "数値を入力し直して下さい。",
    "この入力値では計算できません。",
    "0 で割る計算になります。",
    "計算結果が表示できる範囲を外れます。",
    "計算の途中で値が 0 に近すぎて表せなくなります。",
    "計算結果が数値の範囲を超えます。",
    "値が 0 の入力：",
    "算術コード番号：",
    "…（",
    " 文字）",
    {},  // the quantities' own Japanese names
};

// Fragments are joined without separators, so they carry their own blanks: a bad pitch reads
// "pitch": the value "1..2" cannot be read as a number. The names must stand in the order of
// IndexOf.
constexpr Words kEnglish{
    "Note",
    "Check",
    "Notice:",
    "Note",
    "\"",
    "\"",
    ", ",
    " is not filled in. Go on?",
    "The result will not be the value of one particular item.",
    "To find the value of one item, type a value for P or σ, or",
    "tick fewer boxes.",
    {"This calculation is not built in.", "If you need it, describe what you need",
     "and send the arithmetic code to the developer.", "Arithmetic code: "},
    ": the value ",
    " cannot be read as a number.",
    " is outside the range of numbers that can be handled.",
    "Type the number again.",
    "These values cannot be calculated.",
    "The calculation divides by 0.",
    "The result is outside the range that can be shown.",
    "A value on the way comes too close to 0 to be represented.",
    "The result is beyond the range of numbers.",
    "Inputs whose value is 0: ",
    "Arithmetic code: ",
    "… (",
    " characters)",
    {"load", "stress", "pitch", "wall thickness", "mean diameter", "convolution height",
     "number of convolutions", "deflection", "Young's modulus"},
};

// Anything but English gets the Japanese table. Both tables live as long as the program, so views
// into them stay valid.
const Words& WordsOf(Language language) {
    return language == Language::English ? kEnglish : kJapanese;
}

std::string_view NameOf(Quantity q, const Words& words) {
    const std::string_view name = words.names[static_cast<std::size_t>(IndexOf(q))];
    return name.empty() ? Info(q).name : name;
}

std::string Quoted(std::string_view text, const Words& words) {
    return std::string(words.openQuote) + std::string(text) + std::string(words.closeQuote);
}

std::string SelectionWarningText(SelectionWarning warning, const Words& words) {
    const std::string notOne(words.notOneValue);
    switch (warning) {
        case SelectionWarning::NeedsLoadOrStress:
            return notOne + '\r' + std::string(words.typeLoadOrStress) + '\r' +
                   std::string(words.fewerBoxes);
        case SelectionWarning::TooMany: return notOne + '\r' + std::string(words.fewerBoxes);
        case SelectionWarning::None: break;
    }
    // None has nothing to say and gives an empty text.
    return {};
}

std::string UnknownCodeText(std::string_view code, const Words& words) {
    std::string text;
    for (const std::string_view line : words.unknownCodeLines) {
        // The text is empty only before the first line, so the break goes between lines; the code
        // then follows the last one directly.
        text += text.empty() ? "" : "\r";
        text += line;
    }
    return text + std::string(code);
}

std::string BadInputText(const Failure& failure, std::string_view problem, const Words& words,
                         Language language) {
    return Quoted(NameOf(failure.quantity, words), words) + std::string(words.valueOf) +
           Quoted(TypedTextShown(failure.text, language), words) + std::string(problem) + '\r' +
           std::string(words.typeAgain);
}

// Why the arithmetic stopped, as an engineer would want to hear it.
std::string_view ArithmeticCause(FailureKind kind, const Words& words) {
    switch (kind) {
        case FailureKind::ZeroDivisor: return words.zeroDivisor;
        case FailureKind::BeyondSingle: return words.beyondSingle;
        case FailureKind::Underflow: return words.underflow;
        // NotFinite comes here; FailureText returns for the two input kinds before it asks for a
        // cause.
        default: return words.beyondRange;
    }
}

std::string ZeroInputsLine(const QuantitySet& zeroInputs, const Words& words) {
    std::string line;
    for (const QuantityInfo& info : kQuantities) {
        if (zeroInputs.Contains(info.quantity)) {
            // The label goes in once, while the line is empty, and a separator before each later
            // name. Names follow the order of kQuantities; with no zero input the line stays empty
            // and FailureText leaves it out.
            line += line.empty() ? std::string(words.zeroInputs) : std::string(words.listSeparator);
            line += Quoted(NameOf(info.quantity, words), words);
        }
    }
    return line;
}

// What the user is told when a calculation has no value, in plain words. A
// text that is not a number is quoted with its quantity's name; an arithmetic
// failure names the inputs that read as zero (if any) and ends with the
// arithmetic code of the run.
std::string FailureText(const Failure& failure, std::string_view code, Language language) {
    const Words& words = WordsOf(language);
    switch (failure.kind) {
        case FailureKind::NotANumber:
            return BadInputText(failure, words.notANumber, words, language);
        case FailureKind::InputOutOfRange:
            // Beyond the largest double, or closer to zero than the smallest.
            return BadInputText(failure, words.outOfRange, words, language);
        // The arithmetic kinds leave the switch for the shared text below: no result, the cause,
        // the zero inputs, the code.
        case FailureKind::ZeroDivisor:
        case FailureKind::NotFinite:
        case FailureKind::Underflow:
        case FailureKind::BeyondSingle: break;
    }
    std::string text(words.cannotCalculate);
    text += '\r';
    text += ArithmeticCause(failure.kind, words);
    const std::string zeros = ZeroInputsLine(failure.zeroInputs, words);
    if (!zeros.empty()) {
        text += '\r' + zeros;
    }
    text += '\r' + std::string(words.codeLine) + std::string(code);
    return text;
}

}  // namespace

std::string TypedTextShown(std::string_view text, Language language) {
    constexpr std::size_t kShownCharacters = 20;
    // Sizes are in bytes. A text of 24 is shown whole and one of 25 is cut, so text[20] below
    // always exists.
    if (text.size() <= kShownCharacters + 4) {
        return std::string(text);
    }
    std::size_t cut = kShownCharacters;
    // A byte of the form 10xxxxxx continues a character. If a three-byte one fills bytes 18 to 20,
    // the cut steps back from 20 to 18 and drops it whole.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0U) == 0x80U) {
        --cut;  // never split a UTF-8 character
    }
    const Words& words = WordsOf(language);
    return std::string(text.substr(0, cut)) + std::string(words.lengthBefore) +
           std::to_string(text.size()) + std::string(words.lengthAfter);
}

MessageText TextOf(const MissingInput& question, Language language) {
    const Words& words = WordsOf(language);
    std::string name(NameOf(question.quantity, words));
    // The table writes "pitch" in lower case for use inside a sentence; here it becomes "Pitch is
    // not filled in. Go on?". "Young's modulus" already starts with a capital and is left alone.
    if (language == Language::English && !name.empty() && name[0] >= 'a' && name[0] <= 'z') {
        name[0] = static_cast<char>(name[0] - 'a' + 'A');  // the start of a sentence
    }
    return {words.missingInputTitle, name + std::string(words.missingInput)};
}

MessageText TextOf(const Notice& notice, Language language) {
    const Words& words = WordsOf(language);
    // The lambda names its return type because the branches return braced lists, from which none
    // can be deduced.
    return std::visit(
        [&](const auto& message) -> MessageText {
            using Kind = std::decay_t<decltype(message)>;
            if constexpr (std::is_same_v<Kind, SelectionAdvice>) {
                return {words.selectionWarningTitle, SelectionWarningText(message.warning, words)};
            } else if constexpr (std::is_same_v<Kind, UnknownCode>) {
                return {words.unknownCodeTitle, UnknownCodeText(message.code, words)};
            } else {
                // Any other alternative lands here and needs the members failure and code, so a
                // new kind of notice without them stops the build.
                return {words.failureTitle, FailureText(message.failure, message.code, language)};
            }
        },
        notice);
}

std::string MessageLines(const Notice& notice, Language language) {
    std::string text = TextOf(notice, language).text;
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

}  // namespace velmora::window
