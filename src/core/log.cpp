/*
 * Sends messages to the console, to an optional listener and to a persistent log in the host's
 * preferences, and collects drawing statistics. The Error overloads build on Info, or on DebugLog
 * for a bare exception, and then pass their text to the listener. The persistent log is a single
 * preference string, and the statistics live in unsynchronized globals that each Start call
 * empties.
 */
#include "core/log.h"

#include "core/base/error_line.h"
#include "core/config.h"
#include "core/java_plugin.h"
#include "host/host.h"
#include "host/preferences.h"

namespace morvo {
namespace {

std::atomic<std::shared_ptr<LogListener>> listener;
std::map<String, int> drawCallLog;
Array<Log::MeshLog> meshLog;

String TellListener(String text) {
    // load() takes a shared reference, so the receiver outlives this call even if SetListener
    // replaces it meanwhile.
    if (const auto receiver = listener.load()) receiver->OnRecvLog(text);
    return text;
}

String NameOrUnknown(StringView name) { return String(name.empty() ? u"unknown" : name); }

host::Preferences& Store() { return host::Get().GetPreferences(); }

}  // namespace

void Log::Print(StringView text) {
    if (Config::PRINT) DebugLog(text);
}

void Log::DebugLog(StringView text) { WriteErrorLine(ToUtf8(text)); }

String Log::Info(StringView text) {
    Print(text);
    return String(text);
}

String Log::Info(StringView text, const std::exception& error) {
    const String line = Info(GetThrowableLog(text, error));
    DebugLog(error);
    return line;
}

String Log::Info(const std::exception& error) {
    DebugLog(error);
    return {};
}

String Log::Error(StringView text) { return TellListener(Info(text)); }

String Log::Error(StringView text, const std::exception& error) { return TellListener(Info(text, error)); }

String Log::Error(const std::exception& error) {
    DebugLog(error);
    // The listener gets the full text here, while the caller gets an empty string.
    TellListener(FullTextOf(error));
    return {};
}

void Log::SetListener(Ref<LogListener> receiver) { listener = std::move(receiver); }

String Log::GetThrowableName(const std::exception& error) {
    String name = ClassNameOf(error);
    // The endings are tried in this order on the same name, so "ParseErrorException" loses both
    // and becomes "Parse".
    for (const StringView ending : {u"Exception", u"Error"}) {
        if (name.ends_with(ending)) name.resize(name.size() - ending.size());
    }
    return name;
}

String Log::GetThrowableLog(StringView text, const std::exception& error) {
    return text.empty() ? GetThrowableName(error) : Concat(GetThrowableName(error), u":", text);
}

void Log::Write(StringView text) {
    PluginBase::Call([text] {
        // Rewrites the whole stored log with the new text at its end, adding a line break if the
        // text lacks one.
        Store().SetString(PREF_LOG, Concat(Read(), text, text.ends_with(u'\n') ? u"" : u"\n"));
        Store().Save();
    });
    Info(text);
}

String Log::Read() {
    return PluginBase::Call([] { return Store().GetString(PREF_LOG).value_or(u""); });
}

void Log::Delete() {
    PluginBase::Call([] {
        Store().Remove(PREF_LOG);
        Store().Save();
    });
}

void Log::StartLogDrawCall() {
    drawCallLog.clear();
    IsLoggingDrawCall = true;
}

// Counts for the same name add up: 2 and then 3 give 5. IsLoggingDrawCall is not consulted here.
void Log::AddLogDrawCall(StringView name, int count) { drawCallLog[NameOrUnknown(name)] += count; }

std::map<String, int> Log::EndLogDrawCall() {
    IsLoggingDrawCall = false;
    // Returns a copy; the counts themselves stay until the next StartLogDrawCall.
    return drawCallLog;
}

void Log::StartLogMesh() {
    meshLog.Clear();
    IsLoggingMesh = true;
}

void Log::AddLogMesh(StringView imageName, float x, float y, float z) {
    meshLog.Add({NameOrUnknown(imageName), x, y, z});
}

Array<Log::MeshLog> Log::EndLogMesh() {
    IsLoggingMesh = false;
    return meshLog;
}

}  // namespace morvo
