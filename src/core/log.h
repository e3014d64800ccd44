#pragma once

#include <atomic>
#include <map>

#include "core/base.h"

namespace morvo {

class LogListener {
public:
    virtual ~LogListener() = default;
    virtual void OnRecvLog(const String& log) = 0;
};

// The console log, which is silent unless Config::PRINT is on; a log that outlasts the process; and drawing statistics.
struct Log {
    static constexpr StringView PREF_LOG = u"@PREF_LOG";

    // ---- Console ----
    static void Print(StringView text);
    static void Println(StringView text) { Print(text); }
    // Prints even when Config::PRINT is off.
    static void DebugLog(StringView text);
    static void DebugLog(const std::exception& error) { Print(FullTextOf(error)); }

    // These print, and return a one-line description such as "IO:load failed". Error also tells the listener.
    static String Info(StringView text);
    static String Info(StringView text, const std::exception& error);
    static String Info(const std::exception& error);
    static String Error(StringView text);
    static String Error(StringView text, const std::exception& error);
    static String Error(const std::exception& error);
    static void SetListener(Ref<LogListener> listener);

    // The class name without its ending "Exception" or "Error".
    static String GetThrowableName(const std::exception& error);
    static String GetThrowableLog(StringView text, const std::exception& error);

    // ---- Kept in the host's preferences ----
    static void Write(StringView text);
    static String Read();
    static void Delete();

    // ---- Drawing statistics; UI thread only. An empty name is recorded as "unknown". ----
    struct MeshLog {
        String Image;
        float X = 0, Y = 0, Z = 0;
    };
    static inline bool IsLoggingDrawCall = false;
    static inline bool IsLoggingMesh = false;

    static void StartLogDrawCall();
    static void AddLogDrawCall(StringView name, int count = 1);
    static std::map<String, int> EndLogDrawCall();
    static void StartLogMesh();
    static void AddLogMesh(StringView imageName, float x, float y, float z);
    static Array<MeshLog> EndLogMesh();
};

// How far a long transfer has come, in percent. One thread writes it while another reads.
class Progress {
public:
    int GetValue() const { return value_; }
    void SetValue(int percent) { value_ = percent; }

private:
    std::atomic<int> value_ = 0;
};

}  // namespace morvo
