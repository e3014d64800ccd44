#pragma once

#include "core/host_settings.h"
#include "core/io/utf8_bytes.h"
#include "core/log.h"
#include "core/math/numbers.h"
#include "core/text/jlocale.h"
#include "core/text/jstring.h"
#include "core/text/string_util.h"
#include "online/morvo_base.h"
#include "platform/http/clock_time.h"
#include "platform/http/http.h"
#include "shell/iapplication.h"
#include "storage/codecs.h"
#include "storage/player_prefs.h"
#include "storage/stream_util.h"

// What the source files of MorvoBase share.
namespace morvo::client {

inline constexpr std::int64_t DAY_MILLIS = 86'400'000;

// The base address, with its closing slash, of the server that a setting names.
inline String GetServer(const HostSetting& server) { return GetSetting(server) + u"/"; }

inline String WithScheme(const String& host) { return host.starts_with(u"http") ? host : u"http://" + host; }
inline String PackageQuery() { return MorvoBase::MakeQuery(u"pkg", IApplication::GetPackageName()); }
inline String CountryQuery() { return MorvoBase::MakeQuery(u"c", JLocale::GetDefault().GetCountry()); }
inline bool StartsWith(const Bytes& data, std::string_view mark) {
    return std::string_view(reinterpret_cast<const char*>(data.Data()), data.Size()).starts_with(mark);
}

// Runs work whose failure must not stop the caller.
template <class Work>
bool Try(Work work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Info(error);
        return false;
    }
}

}  // namespace morvo::client
