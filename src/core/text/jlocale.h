#pragma once

#include "core/base.h"

namespace morvo {

// A language and a country, compared exactly.
class JLocale {
public:
    static const JLocale CANADA, CANADA_FRENCH, CHINA, PRC, SIMPLIFIED_CHINESE, CHINESE, ENGLISH, FRANCE, FRENCH,
        GERMAN, GERMANY, ITALIAN, ITALY, JAPAN, JAPANESE, KOREA, KOREAN, ROOT, TAIWAN, TRADITIONAL_CHINESE, UK, US;

    JLocale() = default;
    explicit JLocale(StringView language, StringView country = {}) : language_(language), country_(country) {}

    // The device's locale as it was when first asked for.
    static JLocale GetDefault();
    // The next GetDefault asks the device again, as in a new process.
    static void ForgetDefault();

    const String& GetLanguage() const { return language_; }
    const String& GetCountry() const { return country_; }
    // "ja-JP", or "en" without a country.
    String ToString() const { return country_.empty() ? language_ : Concat(language_, u"-", country_); }

    bool operator==(const JLocale&) const = default;

private:
    String language_;
    String country_;
};

}  // namespace morvo
