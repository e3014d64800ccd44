/*
 * Packs a year and a month into one tab-separated string, year first, in the form that the current
 * language needs.
 */
#include "game/state/calendar_dates.h"

#include "core/text/string_util.h"
#include "game/state/constants/rules.h"
#include "text/language.h"

namespace quendrast {

String DateArguments(int year, int month, int width) {
    if (Language::Japanese()) {
        return Concat(StringUtil::FormatString(year, width), u"\t", StringUtil::FormatString(month, width));
    }
    // Month 1 is element 0; a month without a name is written as its number.
    return Concat(year, u"\t", MONTH_NAME.HasIndex(month - 1) ? MONTH_NAME[month - 1] : Concat(month));
}

}  // namespace quendrast
