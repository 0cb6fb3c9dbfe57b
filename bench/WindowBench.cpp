// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on the longest runs, the five families of Expressions.hpp at the field's
// limit of 32,767 characters.
//
// Speed against a floor window (*Window): Tavrix's window from Enter until both step lists
// have repainted, against a floor that does the least any window could do with the same run.
// The goal is at most 1.3 times the floor.
//
// Speed against the engine (*Run): the same, against the engine's own run with a sink that
// does nothing with the lines. The goal is at most 2 times the engine.
//
// Memory (*Memory): each family in a fresh process (the benchmark runs itself again with
// --window-memory-child=N), with the window shown and the text typed: the peak resident set
// from Enter until both lists have painted (/proc/self/clear_refs is written 5 right before
// Enter, which starts VmHWM afresh) less the resident set before Enter, as a share of the
// bytes of the run's lines (ratio; goal: at most 0.05).
//
// Moving through the 16,383-row lists of 1/3+1/3+… (Move*): End, PageDown from the middle,
// the scroll bar dragged from the top to the middle, and a row's tooltip from QEvent::ToolTip
// until its tip has painted, each until both lists have repainted; the median of each
// (goal: at most 16 ms).
//
// The floor is a QMainWindow with the same geometry and fonts: it calls the same Calculate
// on the same text, moves the lines into two plain list models over std::vector, with uniform
// item sizes and the same eliding, sets the answer label and repaints both lists.
//
// Each benchmark times the two windows in turns, one run each per iteration, the first one
// changing from iteration to iteration, and reports the median of each (floor_ms, tavrix_ms)
// and their ratio. The benchmark's own time is Tavrix's. Both windows' lines are dropped
// between runs, untimed, so that no run pays for freeing the one before.
//
// Offscreen by default: QT_QPA_PLATFORM picks another platform.

#include "Expressions.hpp"

#include <QAbstractListModel>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <tavrix/engine/Alphabet.hpp>
#include <tavrix/engine/Calculate.hpp>
#include <tavrix/platform/Clipboard.hpp>
#include <tavrix/platform/Dialogs.hpp>
#include <tavrix/platform/DocumentOpener.hpp>
#include <tavrix/platform/Utf8.hpp>
#include <tavrix/ui/ExpressionField.hpp>
#include <tavrix/ui/MainWindow.hpp>
#include <tavrix/ui/StepListModel.hpp>
#include <tavrix/ui/StepListView.hpp>
#include <tavrix/ui/WindowLayout.hpp>
#include <unistd.h>
#include <vector>

namespace tavrix::bench {
namespace {

using Clock = std::chrono::steady_clock;

using Family = BenchExpression (*)(std::size_t);

/// The families, in the order --window-memory-child numbers them.
constexpr std::array<Family, 5> kFamilies = {LongSum, LongProduct, DeepBrackets, MixedPrecedence,
                                             OneThirds};

// ---- The floor ---------------------------------------------------------------------------

class PlainLines final : public QAbstractListModel {
public:
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(lines_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) {
            return {};
        }
        return ui::ElisionText(lines_[static_cast<std::size_t>(index.row())]);
    }
    void replace(std::vector<std::string> lines) {
        beginResetModel();
        lines_ = std::move(lines);
        endResetModel();
    }

private:
    std::vector<std::string> lines_;
};

class Collected final : public engine::LineSink {
public:
    void listsEmptied() override {}
    void action(std::string_view line) override { actions.emplace_back(line); }
    void remainder(std::string_view line) override { remainders.emplace_back(line); }
    void finished(const engine::RunEnd& end) override { answerLine = end.answerLine; }

    std::vector<std::string> actions;
    std::vector<std::string> remainders;
    std::string answerLine;
};

QListView* PlainList(QWidget& client, PlainLines& model, const ui::layout::Place& place, int dpi) {
    auto* list = new QListView(&client);
    list->setFont(ui::layout::ListFont());
    list->setUniformItemSizes(true);
    list->setTextElideMode(Qt::ElideMiddle);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setModel(&model);
    list->setGeometry(ui::layout::ToPixels(place, dpi));
    return list;
}

class FloorWindow final : public QMainWindow {
public:
    FloorWindow() {
        auto* client = new QWidget(this);
        setCentralWidget(client);
        const int dpi = logicalDpiY();
        client->setFixedSize(ui::layout::ToPixels(ui::layout::kClientArea, dpi).size());
        answer_ = new QLabel(client);
        answer_->setFont(ui::layout::BoldFont());
        answer_->setWordWrap(true);
        answer_->setGeometry(ui::layout::ToPixels(ui::layout::kAnswerLine, dpi));
        actionList_ = PlainList(*client, actions_, ui::layout::kActionList, dpi);
        remainderList_ = PlainList(*client, remainders_, ui::layout::kRemainderList, dpi);
        setFixedSize(sizeHint());
    }

    /// One run, from the text to both lists repainted; returns its seconds.
    double run(const std::string& text) {
        const Clock::time_point start = Clock::now();
        Collected run;
        engine::Calculate(text, run);
        actions_.replace(std::move(run.actions));
        remainders_.replace(std::move(run.remainders));
        answer_->setText(platform::FromUtf8(run.answerLine));
        actionList_->repaint();
        remainderList_->repaint();
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
    void dropLines() {
        actions_.replace({});
        remainders_.replace({});
    }
    QString answerLine() const { return answer_->text(); }
    int rows() const { return actions_.rowCount(); }

private:
    PlainLines actions_;
    PlainLines remainders_;
    QLabel* answer_ = nullptr;
    QListView* actionList_ = nullptr;
    QListView* remainderList_ = nullptr;
};

// ---- Tavrix's window ---------------------------------------------------------------------

class NoDialogs final : public platform::Dialogs {
public:
    void showError(QWidget* /*parent*/, const QString& /*title*/,
                   const QString& /*text*/) override {}
    bool askYesNo(QWidget* /*parent*/, const QString& /*title*/, const QString& /*text*/) override {
        return true;
    }
};

class NoOpener final : public platform::DocumentOpener {
public:
    void openDocument(const QString& /*document*/) override {}
};

class NoClipboard final : public platform::Clipboard {
public:
    bool hasText() const override { return false; }
    QString text() const override { return {}; }
    void setText(const QString& /*text*/) override {}
    void setTextAndHtml(const QString& /*text*/, const QString& /*html*/) override {}
};

class TavrixWindow {
public:
    TavrixWindow()
        : window_(ui::WindowServices{dialogs_, opener_, clipboard_, {}, {}}),
          field_(*window_.findChild<ui::ExpressionField*>(QStringLiteral("Primer"))),
          actionList_(*window_.findChild<ui::StepListView*>(QStringLiteral("DirC"))),
          remainderList_(*window_.findChild<ui::StepListView*>(QStringLiteral("DirPr"))) {
        window_.setReplaceWithAnswer(false);
    }

    QWidget& widget() { return window_; }

    /// One run, from Enter until both lists have repainted; returns its seconds.
    double run(const std::string& text) {
        type(text); // untimed: the text is typed beforehand
        const Clock::time_point start = Clock::now();
        pressEnter();
        repaintLists();
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
    /// Types `text` into the field and lets the window paint it, as a user would see it
    /// before pressing Enter.
    void type(const std::string& text) {
        field_.assignText(platform::FromUtf8(text));
        QApplication::processEvents();
    }
    void pressEnter() {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(&field_, &enter);
    }
    void dropLines() {
        model(actionList_).clear();
        model(remainderList_).clear();
    }
    QString answerLine() const {
        return window_.findChild<QLabel*>(QStringLiteral("Otvet"))->text();
    }
    int rows() const { return actionList_.model()->rowCount(); }
    ui::StepListView& actionList() { return actionList_; }
    ui::StepListView& remainderList() { return remainderList_; }
    void repaintLists() {
        actionList_.repaint();
        remainderList_.repaint();
    }

private:
    static ui::StepListModel& model(ui::StepListView& list) {
        return *static_cast<ui::StepListModel*>(list.model());
    }

    NoDialogs dialogs_;
    NoOpener opener_;
    NoClipboard clipboard_;
    ui::MainWindow window_;
    ui::ExpressionField& field_;
    ui::StepListView& actionList_;
    ui::StepListView& remainderList_;
};

// ---- The benchmarks ----------------------------------------------------------------------

struct Windows {
    Windows() {
        floor.show();
        tavrix.widget().show();
        QApplication::processEvents();
    }
    FloorWindow floor;
    TavrixWindow tavrix;
};

// Made once, by main(), after the application and before any benchmark.
Windows* shownWindows = nullptr;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void CompareWindows(benchmark::State& state, const std::string& text,
                    const std::string& answerPrefix) {
    Windows& windows = *shownWindows;
    // Once each untimed, so that neither pays for the first paint.
    windows.floor.run(text);
    windows.tavrix.run(text);
    const QString expected = windows.floor.answerLine();
    const int steps = windows.floor.rows();
    windows.floor.dropLines();
    windows.tavrix.dropLines();
    if (!expected.startsWith(platform::FromUtf8(answerPrefix))) {
        state.SkipWithError(("the floor answered " + platform::ToUtf8(expected)).c_str());
        return;
    }

    std::vector<double> floorSeconds;
    std::vector<double> tavrixSeconds;
    bool floorFirst = true;
    for (auto _ : state) {
        if (floorFirst) {
            floorSeconds.push_back(windows.floor.run(text));
        }
        tavrixSeconds.push_back(windows.tavrix.run(text));
        if (!floorFirst) {
            floorSeconds.push_back(windows.floor.run(text));
        }
        floorFirst = !floorFirst;
        state.SetIterationTime(tavrixSeconds.back());
        state.PauseTiming();
        const bool same = windows.tavrix.answerLine() == expected && windows.tavrix.rows() == steps;
        windows.floor.dropLines();
        windows.tavrix.dropLines();
        state.ResumeTiming();
        if (!same) {
            state.SkipWithError("Tavrix's window shows another run than the floor");
            return;
        }
    }
    const double floor = Median(floorSeconds);
    const double tavrix = Median(tavrixSeconds);
    state.counters["floor_ms"] = floor * 1000;
    state.counters["tavrix_ms"] = tavrix * 1000;
    state.counters["ratio"] = tavrix / floor;
    state.counters["steps"] = steps;
    state.counters["chars"] = static_cast<double>(text.size());
}

void LongSumWindow(benchmark::State& state) {
    const BenchExpression sum = LongSum(engine::kMaxExpressionLength);
    CompareWindows(state, sum.text, sum.answerLine);
}

void OneThirdsWindow(benchmark::State& state) {
    const BenchExpression thirds = OneThirds(engine::kMaxExpressionLength);
    CompareWindows(state, thirds.text, thirds.answerLine);
}

// At least 15 runs of each window; more only make the medians steadier.
BENCHMARK(LongSumWindow)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);
BENCHMARK(OneThirdsWindow)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

// ---- Against the engine's own run ----------------------------------------------------------

class NoSink final : public engine::LineSink {
public:
    void listsEmptied() override {}
    void action(std::string_view /*line*/) override {}
    void remainder(std::string_view /*line*/) override {}
    void finished(const engine::RunEnd& end) override { answerLine = end.answerLine; }

    std::string answerLine;
};

/// The engine alone on `text`; returns its seconds, and its answer line in `answerLine`.
double EngineRun(const std::string& text, std::string& answerLine) {
    const Clock::time_point start = Clock::now();
    NoSink sink;
    engine::Calculate(text, sink);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    answerLine = std::move(sink.answerLine);
    return seconds;
}

void CompareWithEngine(benchmark::State& state, Family family) {
    const BenchExpression expression = family(engine::kMaxExpressionLength);
    TavrixWindow& window = shownWindows->tavrix;
    std::string answerLine;
    EngineRun(expression.text, answerLine);
    window.run(expression.text);
    window.dropLines();
    if (answerLine != expression.answerLine) {
        state.SkipWithError(("the engine answered " + answerLine).c_str());
        return;
    }
    std::vector<double> engineSeconds;
    std::vector<double> tavrixSeconds;
    bool engineFirst = true;
    for (auto _ : state) {
        if (engineFirst) {
            engineSeconds.push_back(EngineRun(expression.text, answerLine));
        }
        tavrixSeconds.push_back(window.run(expression.text));
        if (!engineFirst) {
            engineSeconds.push_back(EngineRun(expression.text, answerLine));
        }
        engineFirst = !engineFirst;
        state.SetIterationTime(tavrixSeconds.back());
        state.PauseTiming();
        const bool same = platform::ToUtf8(window.answerLine()) == expression.answerLine;
        window.dropLines();
        state.ResumeTiming();
        if (!same) {
            state.SkipWithError("Tavrix's window shows another answer than the engine");
            return;
        }
    }
    const double engineMedian = Median(engineSeconds);
    const double tavrixMedian = Median(tavrixSeconds);
    state.counters["engine_ms"] = engineMedian * 1000;
    state.counters["tavrix_ms"] = tavrixMedian * 1000;
    state.counters["ratio"] = tavrixMedian / engineMedian;
}

void LongSumRun(benchmark::State& state) {
    CompareWithEngine(state, LongSum);
}
void LongProductRun(benchmark::State& state) {
    CompareWithEngine(state, LongProduct);
}
void DeepBracketsRun(benchmark::State& state) {
    CompareWithEngine(state, DeepBrackets);
}
void MixedPrecedenceRun(benchmark::State& state) {
    CompareWithEngine(state, MixedPrecedence);
}
void OneThirdsRun(benchmark::State& state) {
    CompareWithEngine(state, OneThirds);
}

BENCHMARK(LongSumRun)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(LongProductRun)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(DeepBracketsRun)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(MixedPrecedenceRun)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(OneThirdsRun)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

// ---- Memory, one fresh process per family --------------------------------------------------

constexpr std::string_view kMemoryChildOption = "--window-memory-child=";

/// A field of /proc/self/status in bytes ("VmRSS", "VmHWM"), or 0 when it cannot be read.
std::size_t StatusBytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            return std::stoull(line.substr(field.size() + 1)) * 1024; // given in kB
        }
    }
    return 0;
}

class LineBytes final : public engine::LineSink {
public:
    void listsEmptied() override {}
    void action(std::string_view line) override { bytes += line.size(); }
    void remainder(std::string_view line) override { bytes += line.size(); }
    void finished(const engine::RunEnd& /*end*/) override {}

    std::size_t bytes = 0;
};

/// The child's work: prints the resident set before Enter, the peak after it and the bytes of
/// the run's lines.
int MeasureWindowMemory(std::size_t family) {
    const BenchExpression expression = kFamilies.at(family)(engine::kMaxExpressionLength);
    TavrixWindow window;
    window.widget().show();
    QApplication::processEvents();
    window.type(expression.text);
    QApplication::processEvents();
    const std::size_t before = StatusBytes("VmRSS");
    std::ofstream("/proc/self/clear_refs") << "5";
    window.pressEnter();
    window.repaintLists();
    QApplication::processEvents();
    const std::size_t peak = StatusBytes("VmHWM");
    if (platform::ToUtf8(window.answerLine()) != expression.answerLine) {
        return 1;
    }
    LineBytes lines;
    engine::Calculate(expression.text, lines);
    std::printf("%zu %zu %zu\n", before, peak, lines.bytes);
    return 0;
}

void WindowMemory(benchmark::State& state, std::size_t family) {
    std::array<char, 4096> self{};
    const ssize_t length = readlink("/proc/self/exe", self.data(), self.size() - 1);
    if (length <= 0) {
        state.SkipWithError("the benchmark cannot find itself");
        return;
    }
    const std::string command = std::string(self.data(), static_cast<std::size_t>(length)) + " " +
                                std::string(kMemoryChildOption) + std::to_string(family);
    for (auto _ : state) {
        FILE* child = popen(command.c_str(), "r");
        std::size_t before = 0;
        std::size_t peak = 0;
        std::size_t lineBytes = 0;
        const int read = child ? std::fscanf(child, "%zu %zu %zu", &before, &peak, &lineBytes) : 0;
        const int status = child ? pclose(child) : -1;
        if (read != 3 || status != 0 || lineBytes == 0) {
            state.SkipWithError("the measuring process failed");
            return;
        }
        const double grown = peak > before ? static_cast<double>(peak - before) : 0.0;
        state.counters["grown_mb"] = grown / (1024.0 * 1024.0);
        state.counters["lines_mb"] = static_cast<double>(lineBytes) / (1024.0 * 1024.0);
        state.counters["ratio"] = grown / static_cast<double>(lineBytes);
    }
}

void LongSumMemory(benchmark::State& state) {
    WindowMemory(state, 0);
}
void LongProductMemory(benchmark::State& state) {
    WindowMemory(state, 1);
}
void DeepBracketsMemory(benchmark::State& state) {
    WindowMemory(state, 2);
}
void MixedPrecedenceMemory(benchmark::State& state) {
    WindowMemory(state, 3);
}
void OneThirdsMemory(benchmark::State& state) {
    WindowMemory(state, 4);
}

BENCHMARK(LongSumMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LongProductMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DeepBracketsMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(MixedPrecedenceMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OneThirdsMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- Moving through the lists --------------------------------------------------------------

/// The shown window with the run of 1/3+1/3+… in its lists.
TavrixWindow& WindowWithThirds() {
    TavrixWindow& window = shownWindows->tavrix;
    const BenchExpression thirds = OneThirds(engine::kMaxExpressionLength);
    if (platform::ToUtf8(window.answerLine()) != thirds.answerLine || window.rows() == 0) {
        window.dropLines();
        window.run(thirds.text);
    }
    return window;
}

void SendKey(QWidget& list, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&list, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&list, &release);
}

void SelectRow(ui::StepListView& list, int row) {
    const QModelIndex index = list.model()->index(row, 0);
    list.setCurrentIndex(index);
    list.scrollTo(index);
}

/// Times `move` after `prepare` (untimed), both on the window holding 1/3+…, each followed by
/// the repaint of both lists.
void TimeMove(benchmark::State& state, const std::function<void(TavrixWindow&)>& prepare,
              const std::function<void(TavrixWindow&)>& move) {
    TavrixWindow& window = WindowWithThirds();
    if (window.rows() != 16383) {
        state.SkipWithError("the lists do not hold the 16,383 steps of 1/3+…");
        return;
    }
    std::vector<double> seconds;
    for (auto _ : state) {
        prepare(window);
        window.repaintLists();
        QApplication::processEvents();
        const Clock::time_point start = Clock::now();
        move(window);
        window.repaintLists();
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        state.SetIterationTime(seconds.back());
    }
    state.counters["median_ms"] = Median(seconds) * 1000;
}

void MoveEnd(benchmark::State& state) {
    TimeMove(
        state, [](TavrixWindow& w) { SelectRow(w.remainderList(), 0); },
        [](TavrixWindow& w) { SendKey(w.remainderList(), Qt::Key_End); });
}

void MovePageDown(benchmark::State& state) {
    TimeMove(
        state, [](TavrixWindow& w) { SelectRow(w.remainderList(), 8000); },
        [](TavrixWindow& w) { SendKey(w.remainderList(), Qt::Key_PageDown); });
}

void MoveDragToMiddle(benchmark::State& state) {
    TimeMove(
        state, [](TavrixWindow& w) { w.remainderList().verticalScrollBar()->setValue(0); },
        [](TavrixWindow& w) {
            QScrollBar& bar = *w.remainderList().verticalScrollBar();
            bar.setSliderDown(true);
            bar.setSliderPosition((bar.minimum() + bar.maximum()) / 2);
            bar.setSliderDown(false);
        });
}

QWidget* ShownToolTip() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

void MoveToolTip(benchmark::State& state) {
    bool shown = true;
    TimeMove(
        state,
        [](TavrixWindow& w) {
            QToolTip::hideText();
            QApplication::processEvents();
            w.remainderList().verticalScrollBar()->setValue(8000);
        },
        [&shown](TavrixWindow& w) {
            QWidget& viewport = *w.remainderList().viewport();
            const QPoint at = viewport.rect().center();
            QHelpEvent help(QEvent::ToolTip, at, viewport.mapToGlobal(at));
            QApplication::sendEvent(&viewport, &help);
            QWidget* tip = ShownToolTip();
            shown = shown && tip != nullptr;
            if (tip != nullptr) {
                tip->repaint();
            }
        });
    QToolTip::hideText();
    if (!shown) {
        state.SkipWithError("no tooltip was shown");
    }
}

BENCHMARK(MoveEnd)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(MovePageDown)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(MoveDragToMiddle)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(MoveToolTip)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tavrix::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QApplication application(argc, argv);
    if (argc == 2 && std::string_view(argv[1]).starts_with(tavrix::bench::kMemoryChildOption)) {
        const std::string_view family =
            std::string_view(argv[1]).substr(tavrix::bench::kMemoryChildOption.size());
        return tavrix::bench::MeasureWindowMemory(std::stoul(std::string(family)));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    tavrix::bench::Windows windows;
    tavrix::bench::shownWindows = &windows;
    benchmark::RunSpecifiedBenchmarks();
    tavrix::bench::shownWindows = nullptr;
    benchmark::Shutdown();
    return 0;
}
