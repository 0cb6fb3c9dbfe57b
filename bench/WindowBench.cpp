// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's speed on the longest runs: Tavrix's window from Enter until both step
// lists have repainted, against a floor that does the least any window could do with the same
// run. The goal is at most 1.3 times the floor.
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
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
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
#include <vector>

namespace tavrix::bench {
namespace {

using Clock = std::chrono::steady_clock;

// 1/3+1/3+…, as long as the field allows: every division first, then the additions, over
// a remainder that first grows (each 1/3 becomes 0,3333333) and then shrinks.
std::string OneThirds(std::size_t maxLength) {
    std::string text = "1/3";
    while (text.size() + 4 <= maxLength) {
        text += "+1/3";
    }
    return text;
}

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
        : window_(ui::WindowServices{dialogs_, opener_, clipboard_, {}, {}, {}}),
          field_(*window_.findChild<ui::ExpressionField*>(QStringLiteral("Primer"))),
          actionList_(*window_.findChild<ui::StepListView*>(QStringLiteral("DirC"))),
          remainderList_(*window_.findChild<ui::StepListView*>(QStringLiteral("DirPr"))) {
        window_.setReplaceWithAnswer(false);
    }

    QWidget& widget() { return window_; }

    /// One run, from Enter until both lists have repainted; returns its seconds.
    double run(const std::string& text) {
        field_.assignText(platform::FromUtf8(text)); // untimed: the text is typed beforehand
        const Clock::time_point start = Clock::now();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(&field_, &enter);
        actionList_.repaint();
        remainderList_.repaint();
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
    void dropLines() {
        model(actionList_).clear();
        model(remainderList_).clear();
    }
    QString answerLine() const {
        return window_.findChild<QLabel*>(QStringLiteral("Otvet"))->text();
    }
    int rows() const { return actionList_.model()->rowCount(); }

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
    CompareWindows(state, OneThirds(engine::kMaxExpressionLength), "Ответ: ");
}

// At least 15 runs of each window; more only make the medians steadier.
BENCHMARK(LongSumWindow)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);
BENCHMARK(OneThirdsWindow)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tavrix::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QApplication application(argc, argv);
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
