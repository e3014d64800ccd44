#pragma once

// The rules by which a programme is planned, cast and given up.

#include "game/base.h"
#include "game/data/fwd.h"

namespace quendrast {
class Bangumi;
class SubForm;
}  // namespace quendrast

namespace quendrast::windows {

// The result of the location list for a programme without a VTR.
inline constexpr int RESULT_NO_VTR = std::numeric_limits<int>::min();

// The Bangumi::BONUSRANK_* of a theme's mark for a genre.
int GetPairingRank(int genruBonus);
// A random title from the fragments of both, in the player's language.
String MakeProgrammeTitle(const GenruData& genru, const ThemeData& theme);
// Every title that MakeProgrammeTitle can give the pair, each once.
Array<String> ListProgrammeTitles(const GenruData& genru, const ThemeData& theme);

// The order of a choice list: the present choices, with the new entries right after the first, and then the others.
Array<int> OrderChoices(const Array<int>& chosen, const Array<int>& ids, const std::function<bool(int)>& isNew);
// The same for the found records of a table, in which the present choice moves to the front only when it is met.
Array<int> OrderTopics(int chosen, const Array<int>& ids, const std::function<bool(int)>& isNew);

// Whether the two newest programmes that were broadcast both match.
bool RepeatsLastTwo(const std::function<bool(const Bangumi&)>& matches);

// The programme's cast, filled up to what its set holds. Without an agency the secretary chooses, and has a better eye
// for talents who fit. The player learns how well each of them does.
Array<int> RecruitCast(const Bangumi& programme, Ptr<const ZimusyoData> agency);

// Asks whether to give the programme up, as a child of the form.
void AskToCancelProduction(SubForm& form);
// Drops the programme and its studio. With `announce` the secretary comments.
void CancelProduction(Bangumi& programme, bool announce);

}  // namespace quendrast::windows
