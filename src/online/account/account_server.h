#pragma once

#include "online/account/routine.h"

// What the pages of the web account and of the rankings share.
namespace morvo::account_server {

inline constexpr const char16_t* PREF_KEY = u"KEY";
inline constexpr const char16_t* PREF_USROBJID = u"USR_OBJ_ID";

// What the server is asked to encipher.
inline constexpr const char16_t* ENC_KEY_0 = u"0";  // the product id, for the account's pages
inline constexpr const char16_t* ENC_KEY_1 = u"1";  // the product id, for a ranking page
inline constexpr const char16_t* ENC_KEY_2 = u"2";  // the product id, for entering a score
inline constexpr const char16_t* ENC_KEY_3 = u"3";  // the user object id
inline constexpr const char16_t* ENC_KEY_4 = u"4";  // the friend id, or the result of entering a score

ServerCall Encipher(const String& value, const char16_t* kind);
// The reply is the account that the device is linked to.
ServerCall AskUserObjectId(const String& key);

// Twelve hexadecimal digits that nobody can guess.
String MakeDeviceKey();
String GetLoginPage(const String& encipheredPid, const String& key);
// For the player.
String DescribeError(const String& code);

}  // namespace morvo::account_server
