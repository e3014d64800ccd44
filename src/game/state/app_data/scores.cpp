// Requests to the maker's score scripts. The game keeps its high scores locally and sends none of these by itself.
#include "core/config.h"
#include "game/state/app_data.h"
#include "platform/http/http.h"

namespace quendrast {
namespace {

using Value = std::optional<String>;

// The version is joined with an ampersand, so `script` must already have its query begun. The
// version is always sent, the mode only when it has a value.
String QueryFor(const String& script, const Value& mode) {
    return Concat(script, u"&ver=", APPLI_VERSION, AppData::MakeQuery(u"&m=", mode));
}

// Keeps the connection settings of the three score requests in one place.
Bytes Get(const String& url) { return Http::Connect(url, std::nullopt, false); }

}  // namespace

// A missing value drops the key as well, while a present but empty one still sends the key with
// nothing after it.
String AppData::MakeQuery(const String& key, const Value& value) { return value ? key + *value : String(); }

String AppData::CgiRegistScoreURL(const Value& m, const Value& s, const Value& r) {
    return QueryFor(Config::URL_REGIST_SCORE, m) + MakeQuery(u"&s=", s) + MakeQuery(u"&r=", r);
}

String AppData::CgiGetScoreURL(const Value& m) { return QueryFor(Config::URL_GET_SCORE, m); }

String AppData::CgiRankingURL(const Value& m, const Value& r, const Value& p) {
    return QueryFor(Config::URL_RANKING, m) + MakeQuery(u"&r=", r) + MakeQuery(u"&p=", p);
}

Bytes AppData::CgiRegistScore(const Value& m, const Value& s, const Value& r) {
    return Get(CgiRegistScoreURL(m, s, r));
}

Bytes AppData::CgiGetScore(const Value& m) { return Get(CgiGetScoreURL(m)); }

Bytes AppData::CgiRanking(const Value& m, const Value& r, const Value& p) { return Get(CgiRankingURL(m, r, p)); }

// Without `dir` the file is looked for directly under URL_DATA. With dir "a" and file "b" the path
// ends in a/b.dat.
Array<Bytes> AppData::PhpDlFile(const Value& dir, const String& file) {
    const String folder = dir ? *dir + u"/" : String();
    return Http::Connect(Config::URL_DATA + folder + file + u".dat", std::nullopt, false, true);
}

}  // namespace quendrast
