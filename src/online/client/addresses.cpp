// MorvoBase: request addresses and their scrambled queries.

#include "core/host_settings.h"
#include "core/text/url_coding.h"
#include "host/host.h"
#include "host/regex.h"
#include "online/client/common.h"
#include "text/language.h"

namespace morvo {

using namespace client;

namespace {

constexpr int DEFAULT_LOG_LEVEL = 222;

Bytes Scramble(Bytes data, const HostSetting& keySetting) {
    Encrypter::Encode(data, ToUtf8Bytes(GetSetting(keySetting)));
    return data;
}

// Both are their own inverse.
Bytes ScrambleQuery(Bytes data) { return Scramble(std::move(data), HTTP_QUERY_KEY); }
Bytes ScrambleDebug(Bytes data) { return Scramble(std::move(data), HTTP_DEBUG_KEY); }

Bytes FromBase64(StringView text) {
    if (auto data = Base64::Decode(text)) return std::move(*data);
    throw FormatException(u"not Base64");
}

String GetBaseName(const String& script) {
    auto end = script.find(u".php");
    if (end == String::npos) end = script.find(u".cgi");
    if (end == String::npos) return script;
    const String path = script.substr(0, end);
    return path.substr(path.rfind(u'/') + 1);
}

String AddStandardParameters(const String& script, int appliVersion, const String& userId) {
    auto cut = script.find(u'?');
    if (cut == String::npos) cut = script.find(u'&');
    String query = cut != String::npos && cut + 1 < script.size() ? u"&" + script.substr(cut + 1) : String();
    const auto add = [&](const String& name, const String& value) {
        if (!StringEx::Contains(query, name)) query += MorvoBase::MakeQuery(name, value);
    };
    add(u"&pid=", Concat(Config::PID));
    add(u"&ver=", Concat(appliVersion));
    add(u"&userid=", userId);
    add(u"&pkg=", IApplication::GetPackageName());
    return Concat(script.substr(0, cut), u"?", StringUtil::Replace(query, u"&&", u"&").substr(1));
}

String PlaceOnHost(const String& server, const String& script) {
    if (host::Get().GetRegex().Compile(u"/gm[0-9]+/cgi/")->Find(script)) return server + script;
    const bool phone =
        Config::APPLI_TYPE == Config::APPLITYPE_ANDROID || Config::APPLI_TYPE == Config::APPLITYPE_IPHONE;
    return Concat(server, phone ? u"android" : u"", u"/gm", Config::PID, u"/cgi/", script);
}

}  // namespace

String MorvoBase::MakeQuery(const String& name, const String& value) {
    if (value.empty()) return {};
    return Concat(name.starts_with(u'&') ? u"" : u"&", name, name.ends_with(u'=') ? u"" : u"=",
                  URLEncoder::Encode(StringUtil::Replace(value, u"\b", u"")));
}

String MorvoBase::EscapeUnsafe(StringView value) { return URLEncoder::EscapeUnsafe(value); }

String MorvoBase::MakeUrl(const String& cgi, const Body& send) {
    return MakeUrl(this, appliVersion_, GetUserId(), Locked(host_), cgi, send);
}

String MorvoBase::MakeUrl(MorvoBase* client, int appliVersion, const String& userId, const String& host,
                          const String& cgi, const Body& send) {
    const bool explicitBase = cgi.starts_with(u"http://") || cgi.starts_with(u"https://");
    const auto scriptBegin = explicitBase ? cgi.rfind(u'/') + 1 : 0;
    const String script = AddStandardParameters(cgi.substr(scriptBegin), appliVersion, userId);
    String address = explicitBase ? cgi.substr(0, scriptBegin) + script : PlaceOnHost(host, script);
    if (client && !explicitBase) address = client->Proc_changeUrl(address, script);

    String tail;
    if (const auto cut = address.find(u'?'); cut != String::npos) {
        const String hidden = Base64::Encode(ScrambleQuery(ToUtf8Bytes(address.substr(cut + 1))));
        tail = Concat(u"&_1=", URLEncoder::Encode(hidden), u"&_2=", MD5::GetValue(ToUtf8Bytes(hidden)));
        address.resize(cut);
    }
    if (send) tail += u"&_3=" + MD5::GetValue(*send);
    const auto levels = client ? client->Locked(client->cgiLogLevel_) : std::map<String, int>();
    const auto level = levels.find(GetBaseName(cgi.substr(scriptBegin)));
    tail += Concat(u"&hl=", Language::Japanese() ? u"ja" : u"en", u"&log=",
                   level == levels.end() ? DEFAULT_LOG_LEVEL : level->second, u"&pkg=", IApplication::GetPackageName());
    return Concat(address, u"?", tail.substr(1));
}

String MorvoBase::DecodeUrl(const String& url) {
    constexpr StringView MARK = u"_1=";
    String plain = url;
    if (const auto begin = plain.find(MARK); begin != String::npos) {
        const auto length = std::min(plain.find(u'&', begin), plain.size()) - begin;
        const String hidden = URLDecoder::Decode(plain.substr(begin + MARK.size(), length - MARK.size()));
        plain.replace(begin, length, FromUtf8Bytes(ScrambleQuery(FromBase64(hidden))));
    }
    plain = URLDecoder::Decode(plain);
    const auto cut = plain.find(u'?');
    if (cut == String::npos) return plain;
    Array<String> kept;
    for (const String& piece : StringUtil::Split(plain.substr(cut + 1), u"&")) {
        const bool noise = piece.starts_with(u"_2=") || piece.starts_with(u"hl=") || piece.starts_with(u"log=");
        if (!noise && !kept.Contains(piece)) kept.Add(piece);
    }
    return plain.substr(0, cut + 1) + StringUtil::Join(u"&", kept);
}

void MorvoBase::SetLogLevel(const String& cgi, int send, int recv, int query) {
    const std::lock_guard guard(lock_);
    cgiLogLevel_[cgi] = (send == -1 ? 2 : send) * 100 + (recv == -1 ? 2 : recv) * 10 + (query == -1 ? 3 : query);
}

String MorvoBase::GetCommonServer() {
    const String server = GetServer(Config::IsDevelopment() ? SERVERS_COMMON_DEV : SERVERS_COMMON);
    const std::lock_guard guard(lock_);
    if (!COMMON_SERVER) COMMON_SERVER = server;
    return *COMMON_SERVER;
}

String MorvoBase::Encode(const String& src) {
    if (!Config::DEBUG) return {};
    const Bytes hidden = ScrambleDebug(ToUtf8Bytes(Base64::Encode(ToUtf8Bytes(src))));
    return StringUtil::Join(u",", Array<int>(hidden.begin(), hidden.end()));
}

String MorvoBase::Decode(const Array<int>& values) {
    return JString::New(FromBase64(FromUtf8Bytes(ScrambleDebug(Bytes(values.begin(), values.end())))));
}

}  // namespace morvo
