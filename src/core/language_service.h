#pragma once

#include "core/base.h"
#include "core/service.h"

namespace morvo {

class NullLanguageService;

// The player's language, as core/ and storage/ need it: translating a text and finding the pack's resources in the
// language. The platform registers its own; without it, texts stand as they are and the package is the Japanese one.
class LanguageService : public Service<LanguageService, NullLanguageService> {
public:
    virtual ~LanguageService() = default;
    virtual String Translate(const String& text) = 0;
    // The folders in which to look first, most specific first.
    virtual Array<String> GetLanguageFolders() = 0;
    virtual Bytes ApplyLanguagePack(const String& name, Bytes data) = 0;
    virtual bool IsJapanesePackage() = 0;
};

class NullLanguageService : public LanguageService {
public:
    String Translate(const String& text) override { return text; }
    Array<String> GetLanguageFolders() override { return {}; }
    Bytes ApplyLanguagePack(const String&, Bytes data) override { return data; }
    bool IsJapanesePackage() override { return true; }
};

}  // namespace morvo
