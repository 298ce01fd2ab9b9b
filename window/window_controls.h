#pragma once

// Every control of frm1 as one list, which each face of the window builds its
// controls from: what it is, its name, what holds it, where it stands, what it
// says and what a screen reader says, and its place in the Tab order.

#include <cstdint>
#include <string>
#include <vector>

#include "core/quantity.h"
#include "window/twips.h"
#include "window/window_commands.h"

namespace velmora::window {

enum class ControlKind : std::uint8_t {
    Line,         // the etched line under the menu bar
    Panel,        // fra1, fra2, fra3, their captions on the border
    UnitFrame,    // a unit group's frame; a caption of its own stays covered
    CheckBox,     // a selection box
    UnitOption,   // an item of a unit group
    NameLabel,    // a quantity's name beside its input box
    InputBox,     // a quantity's typed value
    UnitLabel,    // the unit word after an input box
    ResultLabel,  // an item or unit caption of the result panel
    ResultBox,    // a number of the result panel
    Button,
};

inline constexpr int kNoTabStop = -1;

struct WindowControl {
    ControlKind kind;
    std::string name;
    std::string parent;  // the frame that holds it, or the window
    Twips place;         // relative to the parent
    std::string caption;
    std::string accessibleName;  // empty: the caption, or nothing, is read
    std::string accessibleDescription;
    int tabIndex = kNoTabStop;  // from 0, in the order Tab visits the controls

    // What the control stands for, for a face to wire it to the model.
    Quantity quantity{};  // selection, input and unit controls
    bool output = false;  // a unit frame or option of the selection panel
    int item = 0;         // a unit option's item; a result label's or box's row from 1
    std::string group;    // the name shared by the options of one unit group
    std::string buddy;    // the input box a name label is for
    bool rightAligned = false;
    Command command{};       // what a button runs
    bool isDefault = false;  // the button that Enter presses
};

// In the order the controls are made: every frame before what it holds, and
// a control made later lies in front of the ones before it.
const std::vector<WindowControl>& WindowControls();

// A 15-digit number in exponent form is wider than a result box at the window
// font, and a box that hides its first digits shows the engineer a different
// number: such a text is shown smaller, a step at a time, until it fits or the
// size comes down to the smallest one.
struct TextFit {
    double step;
    double smallest;
};
inline constexpr TextFit kResultTextFit{0.5, 5.0};

// The size, from `start` down, that `fits` a text at; `fits(size)` says whether
// the text fits at that size.
template <typename Fits>
double FittedSize(double start, Fits fits) {
    double size = start;
    while (size > kResultTextFit.smallest && !fits(size)) {
        size -= kResultTextFit.step;
    }
    return size;
}

}  // namespace velmora::window
