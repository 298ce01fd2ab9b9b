#pragma once

// The window model after start-up, with scripted messages.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "core/quantity.h"
#include "tests/support/answered_model.h"
#include "tests/support/scripted_messages.h"
#include "window/result_panel.h"
#include "window/window_model.h"

namespace velmora::testing {

// The panel as the start-up and the result clear leave it.
inline ResultPanel EmptyPanel() {
    ResultPanel panel;
    ResetResults(panel);
    return panel;
}

class WindowModelTest : public ::testing::Test {
  protected:
    WindowModelTest() { model.StartUp(); }

    const window::WindowState& State() const { return model.State(); }

    void Type(Quantity q, std::string text) { model.SetInputText(q, std::move(text)); }

    // The typical run: p = 10, t = 0.3, Dm = 50, h = 6, N = 10, δ = 5, E = 200000 N/mm^2.
    void TypeTypicalExample() {
        Type(Quantity::Pitch, "10");
        Type(Quantity::Thickness, "0.3");
        Type(Quantity::Diameter, "50");
        Type(Quantity::Height, "6");
        Type(Quantity::Count, "10");
        Type(Quantity::Deflection, "5");
        Type(Quantity::Modulus, "200000");
    }

    // Sets exactly the boxes of `digits` ticked, then forgets what the setting showed.
    void TickOnly(std::string_view digits) {
        for (const QuantityInfo& info : kQuantities) {
            model.SetBoxValue(info.quantity, digits.find(info.digit) != std::string_view::npos);
        }
        messages.Take();
    }

    ScriptedMessages messages;
    AnsweredModel model{messages};
};

}  // namespace velmora::testing
