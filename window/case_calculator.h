#pragma once

// A case run through the window, for a face that has no one to ask: the
// command line, the page's address, a script. It ticks the quantities to be
// found, types the given ones with their units, answers every question of the
// window はい and takes the answer of the calculate command, which it words
// with the window's own formatter, never reading the result panel back. Every rule (which text
// counts as missing, the units a tick or an untick chooses, how texts are read and converted, which
// code is built, what the panel shows, how each message is worded) is the window model's; this
// class only works its controls.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/answer.h"
#include "core/catalogue.h"
#include "core/planned_entry.h"
#include "core/quantity.h"
#include "core/working_values.h"
#include "window/control_model.h"
#include "window/messages.h"
#include "window/result_panel.h"
#include "window/window_model.h"

namespace velmora::window {

// What one case types into the window: a text for each given quantity and,
// for P, σ and E, the unit item it is given in (nothing: the window's default).
struct CaseInputs {
    std::array<std::string_view, kQuantityCount> texts{};
    std::array<std::optional<int>, kQuantityCount> unitItems{};

    std::string_view& Text(Quantity q) { return texts[static_cast<std::size_t>(IndexOf(q))]; }
    std::optional<int>& UnitItem(Quantity q) {
        return unitItems[static_cast<std::size_t>(IndexOf(q))];
    }
};

// How one case ended: with a result on the panel, a failed calculation, or a
// code the catalogue does not hold.
enum class CaseEnd : std::uint8_t { Result, Failed, UnknownCode };

struct CaseOutcome {
    CaseEnd end = CaseEnd::Result;
    std::string_view code;           // the arithmetic code the window built
    const Answer* answer = nullptr;  // the values, for a result
    ShownPanel shown;                // the answer in the window's words, for a result
    std::optional<Notice> notice;    // the message, for the two others
};

class CaseCalculator {
  public:
    // Starts the window and ticks every quantity that is not given; a given
    // one stays unticked, its input unit as the untick rule chose it. An output
    // unit item for a calculated P, σ or E replaces the one its tick chose.
    CaseCalculator(const QuantitySet& given,
                   const std::array<std::optional<int>, kQuantityCount>& outputItems);
    CaseCalculator(const CaseCalculator&) = delete;
    CaseCalculator& operator=(const CaseCalculator&) = delete;

    // Types the case's texts, chooses its input units, presses 入力終了 and
    // reads what the window shows. The outcome's views hold until the next run.
    //
    // A case of a shape the window has already answered (the same units
    // chosen, every text one the input box takes as it is and that counts as
    // filled in) runs on the plan the window made for that shape: the code,
    // the units and the catalogue entry that its calculate command gave, with
    // the case's texts read as the command reads them. Any other case, and a
    // case whose plan gives no value, goes through the window itself, so that
    // what it answers, and how each failure is worded, is always the window's.
    // Without `panelTexts` a result holds its values alone, not their words.
    const CaseOutcome& Run(const CaseInputs& inputs, bool panelTexts = true);

    // Off: every case goes through the window (for the test that the plans
    // answer as the window does).
    void UsePlans(bool use) { usePlans_ = use; }

    // The unit item a given quantity is typed in when the case names none.
    std::optional<int> DefaultInputItem(Quantity q) const {
        return defaultInputItems_[static_cast<std::size_t>(IndexOf(q))];
    }

  private:
    // Yes to every question; keeps the message that ends a calculate command.
    class Answers : public Messages {
      public:
        void Inform(const Notice& notice) override;
        bool Ask(const MissingInput& question) override;
        std::optional<Notice> ending;
        bool asked = false;  // a question was answered はい
    };

    // Answers each message the last event stopped at, until the event has ended.
    void AnswerAll();

    // What the window's calculate command settled for one shape of case.
    struct Plan {
        WorkingValues values;  // the code and units; the inputs of the last case
        CatalogueEntry entry;
        // The entry worked out for this shape, where its family allows, and
        // the given quantities it reads, each with the unit it is typed in.
        std::optional<PlannedEntry> planned;
        struct Read {
            std::size_t slot;
            UnitCode unit;
        };
        std::vector<Read> reads;
    };
    Plan MakePlan(const CatalogueEntry& entry) const;
    // The shape of a case: the unit item each given P, σ and E is typed in.
    static constexpr std::size_t kShapes = 64;
    std::size_t ShapeOf(const CaseInputs& inputs) const;
    const CaseOutcome* RunPlan(Plan& plan, const CaseInputs& inputs, bool panelTexts);
    const Answer* RunPlanned(Plan& plan, const CaseInputs& inputs);
    const CaseOutcome& Answered(const Plan& plan, const Answer& answer, bool panelTexts);
    const CaseOutcome& RunWindow(const CaseInputs& inputs, std::size_t shape);

    Answers answers_;
    WindowModel model_;
    std::array<std::optional<Plan>, kShapes> plans_{};
    bool usePlans_ = true;
    Answer planAnswer_;
    PanelFill planTexts_;
    QuantitySet given_;
    std::array<std::optional<int>, kQuantityCount> defaultInputItems_{};
    // Of each quantity with units, in order, the slot where it is given: the
    // unit items a shape is made of.
    std::array<std::optional<std::size_t>, 3> unitSlots_{};
    CaseOutcome outcome_;
};

}  // namespace velmora::window
