#pragma once

#include <functional>

#include "core/base.h"

namespace morvo {

// Times named, nested samples and reports them once a second. UI thread only; forms/profiler_report.h draws it.
class Profiler {
public:
    enum class Modes {
        Normal,  // nested; a sample's time includes its children
        Unit,    // nested; a sample's time is its own
        Flat,    // every name at the top; a sample's time is its own
    };

    // Ends its sample when it goes out of scope.
    class [[nodiscard]] Controller {
    public:
        explicit Controller(bool enabled) : enabled_(enabled) {}
        Controller(const Controller&) = delete;
        Controller& operator=(const Controller&) = delete;
        ~Controller() {
            if (enabled_) EndSample();
        }

    private:
        bool enabled_;
    };

    // One line of the report.
    struct Line {
        String indent;
        String label;     // the indent, the name and the calls a frame
        String duration;  // the time with its unit
        String name;
        String time;  // milliseconds a frame
    };

    // Switching on, or changing the mode, starts afresh.
    static bool IsVisible();
    static void SetVisible(bool visible);
    static bool IsEnabled();
    static void SetEnabled(bool enabled);
    static Modes GetMode();
    static void SetMode(Modes mode);
    static void Reset();
    // The next stop of a debug key's round: each mode running and then frozen, and at last hidden.
    static void ChangePattern();

    static Controller BeginSample(StringView name);
    static void EndSample();
    static void FrameUpdate();
    static void SecondUpdate();
    // Runs work that no sample should be charged for.
    static void Unmeasured(const std::function<void()>& work);

    static const Array<Line>& GetLogs();
    static void SetLogs(Array<Line> lines);
    static double GetSampleTime(StringView name);
};

}  // namespace morvo
