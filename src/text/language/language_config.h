#pragma once

#include <optional>

#include "core/base.h"

namespace morvo {

// How one language is offered.
struct LanguageSettings {
    // Bits of flag_.
    static constexpr int Switch = 1;  // the player may change from this language to another
    static constexpr int Create = 2;
    static constexpr int Disable = 4;
    static constexpr int Empty = 255;  // not set; never combined with the bits

    static constexpr int NO_PRIORITY = -1;

    bool Check(int flag) const { return (flag_ & flag) != 0; }

    String code_;  // lower case
    int priority_ = NO_PRIORITY;
    int flag_ = Empty;
};

// The "config.inf" of the language archive: which languages are offered, and in what order.
class LanguageConfig {
public:
    using Settings = LanguageSettings;

    // A malformed line throws; what was read before it stays.
    void Load(const Bytes& bytes);
    // What the file says of a language, completed by the build's defaults.
    Settings GetLanguageSettings(StringView code) const;

    // The empty text reads as "not set"; a malformed one as nothing.
    static std::optional<int> TryReadInt(StringView text);
    static std::optional<int> TryReadFlag(StringView text);

    int version_ = 0;
    int flag_ = Settings::Empty;  // for the languages that have no flags of their own
    Array<Settings> settings_;
    bool switchable_ = false;
    bool enable_ = false;  // the language archive exists

private:
    enum class Section { Skipped, Config, Global, Language };

    bool ReadKey(Section section, StringView line);
    bool ReadLanguageKey(StringView key, StringView value);
    Settings GetBuildDefaults(StringView language) const;
};

}  // namespace morvo
