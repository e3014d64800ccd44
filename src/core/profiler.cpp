#include "core/profiler.h"

#include <list>

#include "core/math/numbers.h"
#include "host/clock.h"
#include "host/host.h"

namespace morvo {
namespace {

class Stopwatch {
public:
    bool IsRunning() const { return startedAt_.has_value(); }
    std::int64_t GetNanos() const { return banked_ + (startedAt_ ? Now() - *startedAt_ : 0); }
    void Start() { startedAt_ = startedAt_.value_or(Now()); }
    void Stop() {
        banked_ = GetNanos();
        startedAt_.reset();
    }

private:
    static std::int64_t Now() { return host::Get().GetClock().GetNanos(); }

    std::int64_t banked_ = 0;
    std::optional<std::int64_t> startedAt_;
};

struct Record {
    String name;
    Stopwatch timer;
    std::list<Record> children;
    // Since the last report.
    int calls = 0;
    int frames = 0;
    std::int64_t nanos = 0;
};

struct {
    bool visible = false;
    bool enabled = false;
    Profiler::Modes mode = Profiler::Modes::Normal;
    std::list<Record> records;
    std::vector<Record*> open;  // innermost last
    Array<Profiler::Line> logs;
} state;

// The open sample that stands still while a child of it runs.
Record* PausableParent() {
    return state.mode == Profiler::Modes::Normal || state.open.empty() ? nullptr : state.open.back();
}

Record& FindOrAdd(std::list<Record>& records, StringView name) {
    const auto found = std::ranges::find(records, name, &Record::name);
    return found != records.end() ? *found : records.emplace_back(Record{String(name)});
}

void CloseFrame(std::list<Record>& records) {
    for (Record& record : records) {
        record.nanos += std::exchange(record.timer, {}).GetNanos();
        record.frames++;
        CloseFrame(record.children);
    }
}

void Report(std::list<Record>& records, const String& indent) {
    for (Record& record : records) {
        if (record.calls == 0) continue;
        const double millis = DivOrZero(record.nanos + record.timer.GetNanos(), record.frames) / 1e6;
        const int calls = DivOrZero(record.calls, record.frames);
        record.nanos = record.frames = record.calls = 0;
        if (calls >= 1 || millis >= 1) {
            const String time = Extensions::ToString(millis, 3, 2);
            state.logs.Add(
                {indent, Concat(indent, record.name, u" (", calls, u")"), time + u" ms ", record.name, time});
        }
        Report(record.children, indent + u'\u3000');
    }
}

}  // namespace

bool Profiler::IsVisible() { return state.visible; }

void Profiler::SetVisible(bool visible) {
    state.visible = visible;
    if (visible) Reset();
}

bool Profiler::IsEnabled() { return state.enabled; }

void Profiler::SetEnabled(bool enabled) {
    state.enabled = enabled;
    if (enabled) Reset();
}

Profiler::Modes Profiler::GetMode() { return state.mode; }

void Profiler::SetMode(Modes mode) {
    state.mode = mode;
    Reset();
}

void Profiler::Reset() {
    state.open.clear();
    state.records.clear();
    state.logs.Clear();
}

void Profiler::ChangePattern() {
    if (state.visible && state.enabled) return SetEnabled(false);
    const bool roundIsOver = state.visible && state.mode == Modes::Flat;
    SetMode(!state.visible || roundIsOver ? Modes::Normal : state.mode == Modes::Normal ? Modes::Unit : Modes::Flat);
    SetVisible(!roundIsOver);
    SetEnabled(!roundIsOver);
}

Profiler::Controller Profiler::BeginSample(StringView name) {
    if (!state.enabled) return Controller(false);
    const bool atTop = state.mode == Modes::Flat || state.open.empty();
    Record& record = FindOrAdd(atTop ? state.records : state.open.back()->children, name);
    if (Record* parent = PausableParent()) parent->timer.Stop();
    record.timer.Start();
    record.calls++;
    state.open.push_back(&record);
    return Controller(true);
}

void Profiler::EndSample() {
    if (!state.enabled || state.open.empty()) return;
    state.open.back()->timer.Stop();
    state.open.pop_back();
    if (Record* parent = PausableParent()) parent->timer.Start();
}

void Profiler::FrameUpdate() {
    if (state.enabled) CloseFrame(state.records);
    state.open.clear();
}

void Profiler::SecondUpdate() {
    if (!state.enabled) return;
    state.logs.Clear();
    Report(state.records, {});
}

void Profiler::Unmeasured(const std::function<void()>& work) {
    const bool running = !state.open.empty() && state.open.back()->timer.IsRunning();
    if (running) state.open.back()->timer.Stop();
    const ScopeExit resume([running] {
        if (running && !state.open.empty()) state.open.back()->timer.Start();
    });
    const ScopedValue off(state.enabled, false);
    work();
}

const Array<Profiler::Line>& Profiler::GetLogs() { return state.logs; }

void Profiler::SetLogs(Array<Line> lines) { state.logs = std::move(lines); }

double Profiler::GetSampleTime(StringView name) {
    double millis = 0;
    for (const Line& line : state.logs) {
        if (line.name == name) millis += JDouble::ParseDouble(line.time);
    }
    return millis;
}

}  // namespace morvo
