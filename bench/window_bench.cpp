// What the user waits on after pressing Enter: the whole calculate command
// through the window's model (reading the input boxes, the catalogue entry,
// the result panel), and the same through the real widgets on the offscreen
// platform, from the key event until the result panel shows, and until it is
// painted.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "bench/family_codes.h"
#include "core/quantity.h"
#include "ui/main_window.h"
#include "window/messages.h"
#include "window/result_panel.h"
#include "window/window_model.h"

namespace velmora {
namespace {

// Answers every question Yes and counts what was shown: a timed command that
// shows a message is on a path the user does not wait on without a click.
class CountingMessages : public window::Messages {
  public:
    void Inform(const window::Notice& /*notice*/) override { ++shown; }
    bool Ask(const window::MissingInput& /*question*/) override {
        ++shown;
        return true;
    }
    int shown = 0;
};

// Shows every message the model's last event stopped at, as a face does.
void AnswerAll(window::WindowModel& model, CountingMessages& messages) {
    while (const std::optional<window::OpenMessage>& open = model.Waiting()) {
        const bool answer = window::ShowAndAnswer(messages, *open);
        model.Answer(answer);
    }
}

// The typical run, P and σ as the two formulas give them, every value in the
// first unit of its group (N, N/mm^2).
constexpr std::array<std::string_view, kQuantityCount> kTypedTexts{
    "456.4355", "342.3266", "10", "0.3", "50", "6", "10", "5", "200000"};

// Ticks exactly the quantities of `code` and types every other one.
void SetUpCode(window::WindowModel& model, CountingMessages& messages, std::string_view code) {
    for (const QuantityInfo& info : kQuantities) {
        const bool ticked = code.find(info.digit) != std::string_view::npos;
        model.SetBoxValue(info.quantity, ticked);
        AnswerAll(model, messages);
        if (ticked) {
            continue;
        }
        model.SetInputText(
            info.quantity,
            std::string(kTypedTexts[static_cast<std::size_t>(IndexOf(info.quantity))]));
        if (info.quantity == Quantity::Load || info.quantity == Quantity::Stress ||
            info.quantity == Quantity::Modulus) {
            model.ChooseInputUnit(info.quantity, 0);
        }
    }
}

void BM_CalculateThroughModel(benchmark::State& state, std::string_view code) {
    CountingMessages messages;
    window::WindowModel model;
    model.StartUp();
    SetUpCode(model, messages, code);
    messages.shown = 0;  // the selection warnings of a third tick
    model.RunCalculation();
    AnswerAll(model, messages);
    ResultPanel empty;
    ResetResults(empty);
    if (messages.shown != 0 || model.Values().arithmeticCode != code ||
        model.State().results == empty) {
        state.SkipWithError("the command does not show a result for this code");
        return;
    }
    for (auto _ : state) {
        model.RunCalculation();
        AnswerAll(model, messages);
        benchmark::DoNotOptimize(model.State());
    }
    if (messages.shown != 0) {
        state.SkipWithError("the command showed a message");
    }
}

const bool kRegistered = [] {
    for (const bench::FamilyCode& family : bench::kFamilyCodes) {
        benchmark::RegisterBenchmark(
            ("BM_CalculateThroughModel/" + std::string(family.name)).c_str(),
            BM_CalculateThroughModel, family.code);
    }
    return true;
}();

// The main window after the typical run has been typed into it, messages
// counted. A window that does not come up is the caller's failure to report.
class TypedWindow {
  public:
    TypedWindow() {
        auto counted = std::make_unique<CountingMessages>();
        messages_ = counted.get();
        window_ = std::make_unique<ui::MainWindow>(std::move(counted));
        window_->show();
        window_->activateWindow();
        active_ = QTest::qWaitForWindowActive(window_.get());
        for (int digit = 3; digit <= kQuantityCount; ++digit) {
            last_ = window_->findChild<QLineEdit*>(QStringLiteral("txt2_%1").arg(digit));
            QTest::keyClicks(last_,
                             QString::fromLatin1(kTypedTexts[static_cast<std::size_t>(digit - 1)]));
        }
    }

    bool Active() const { return active_; }
    void ClearResults() { window_->Run(ui::Command::ClearResults); }
    void PressEnter() { QTest::keyClick(last_, Qt::Key_Return); }

    // Whether the presses so far showed the typical run's load and nothing else.
    bool ShowedTheLoad() const {
        const auto* load = window_->findChild<QLineEdit*>(QStringLiteral("txt3_1"));
        return messages_->shown == 0 && load->text() == QStringLiteral("456.4355") &&
               load->isVisible();
    }

  private:
    CountingMessages* messages_ = nullptr;
    std::unique_ptr<ui::MainWindow> window_;
    QLineEdit* last_ = nullptr;  // txt2_9
    bool active_ = false;
};

// Enter in the last input box of the typical run: the key event, the command
// and every widget brought up to date, results shown. The results are cleared
// (untimed) before each press, so that every press fills the panel as the
// first one does. `painted` adds the repaint of what changed into the window's
// backing store, which Qt does when the event loop next runs.
void EnterThroughWidgets(benchmark::State& state, bool painted) {
    TypedWindow window;
    if (!window.Active()) {
        state.SkipWithError("the window did not become active");
        return;
    }
    for (auto _ : state) {
        window.ClearResults();
        QApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        window.PressEnter();
        if (painted) {
            QApplication::processEvents();
        }
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    if (!window.ShowedTheLoad()) {
        state.SkipWithError("Enter did not show the typical run's results");
    }
}

void BM_EnterThroughWidgets(benchmark::State& state) {
    EnterThroughWidgets(state, false);
}
void BM_EnterThroughWidgetsPainted(benchmark::State& state) {
    EnterThroughWidgets(state, true);
}

BENCHMARK(BM_EnterThroughWidgets)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnterThroughWidgetsPainted)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    // Real widgets, without a display; a caller may still choose another platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
