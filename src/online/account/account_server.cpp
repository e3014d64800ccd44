#include "online/account/account_server.h"

#include "core/config.h"
#include "core/text/string_util.h"
#include "core/text/url_coding.h"
#include "host/digest.h"
#include "host/host.h"
#include "storage/codecs.h"
#include "text/language.h"

namespace morvo::account_server {

constexpr int KEY_BYTES = 6;

ServerCall Encipher(const String& value, const char16_t* kind) {
    return {Config::NUMB_SERVER + u"getEncKeyOpenSSL.php", {value, kind}};
}

ServerCall AskUserObjectId(const String& key) { return {Config::NUMB_SERVER + u"getUsrObjId.php", {key}}; }

String MakeDeviceKey() { return EncodeUtil::ToHex(host::Get().GetDigest().GetRandomBytes(KEY_BYTES)); }

String GetLoginPage(const String& encipheredPid, const String& key) {
    return Concat(Config::NUMB_SERVER, u"html/login.html?keyword1=", URLEncoder::Encode(encipheredPid), u"&keyword2=",
                  key);
}

String DescribeError(const String& code) {
    return StringUtil::Replace(Language::LT(u"サーバーエラーが発生しました。") + u"\n(<0>)", code);
}

}  // namespace morvo::account_server
