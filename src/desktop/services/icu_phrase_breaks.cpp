/*
 * Finds where phrases start in a text with one ICU line break iterator, which is opened at the
 * first text that is not empty and then shared by later calls under a mutex. Where it cannot be
 * opened, one error line is written and each text gets an empty list.
 */
#include "desktop/services/icu_phrase_breaks.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <mutex>
#include <string>

#include "core/base/error_line.h"

namespace morvo::desktop {
namespace {

// ICU's line breaking by phrases rather than by letters, for Japanese.
constexpr const char* PHRASE_LOCALE = "ja@lw=phrase";

class IcuPhraseBreaks final : public PhraseBreaks {
public:
    Array<int> FindPhraseStarts(StringView text) override {
        Array<int> starts;
        if (text.empty()) return starts;
        const std::lock_guard lock(mutex_);
        icu::BreakIterator* breaks = Open();
        if (!breaks) return starts;
        const icu::UnicodeString shown(false, text.data(), static_cast<int32_t>(text.size()));
        breaks->setText(shown);
        // Positions are in UTF-16 units. The walk begins after position 0, which is therefore not
        // reported, and its last boundary is the text's end, which the check drops: boundaries 2
        // and 5 in a text of 5 units give only 2.
        for (int32_t at = breaks->next(); at != icu::BreakIterator::DONE; at = breaks->next()) {
            if (at < shown.length()) starts.Add(at);
        }
        // The iterator holds no pointer into the text past this call.
        breaks->setText(icu::UnicodeString());
        return starts;
    }

private:
    icu::BreakIterator* Open() {
        if (!isOpened_) {
            // Set before the attempt, so that a failure is neither tried nor reported again.
            isOpened_ = true;
            UErrorCode status = U_ZERO_ERROR;
            breaks_.reset(icu::BreakIterator::createLineInstance(icu::Locale(PHRASE_LOCALE), status));
            if (U_FAILURE(status)) {
                WriteErrorLine(std::string("quendrast: Japanese lines break between letters, as ICU's phrases are "
                                           "missing (") +
                               u_errorName(status) + ")");
                breaks_.reset();
            }
        }
        return breaks_.get();
    }

    std::mutex mutex_;
    bool isOpened_ = false;
    std::unique_ptr<icu::BreakIterator> breaks_;
};

}  // namespace

std::unique_ptr<PhraseBreaks> MakePhraseBreaks() { return std::make_unique<IcuPhraseBreaks>(); }

}  // namespace morvo::desktop
