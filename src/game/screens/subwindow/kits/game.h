#pragma once

// The running game and its texts, as the windows reach for them.

#include "game/data/people/honorifics.h"
#include "game/data/record_table.h"
#include "game/state/app_data.h"

namespace morvo {
enum class Languages;
}

namespace quendrast::windows {

inline AppData& Game() { return AppData::GetInstance(); }
// A SAVEI_* slot of the game save, and a SYSSAVEI_* slot of the system save.
int& SaveInt(int slot);
int& SystemInt(int slot);
const String& StationName();
// The widest area that the station broadcasts to.
AreaData& CurrentArea();

inline bool HasRun(int event) { return Game().CheckAlreadyEvent(event); }
// Runs an event unless it has run before in this game. True if it ran now.
bool RunOnce(int event, const ScriptText& text = std::nullopt);
// The same, but not before the event `after` has run.
bool RunOnceAfter(int after, int event);
// The same as RunOnce, but when the studio is on top again.
void RunOnceInStudio(int event, const ScriptText& text = std::nullopt);
// Runs an event with this person as its speaker.
void RunAs(const Character& speaker, int event, const ScriptText& text = std::nullopt);

// Steps a frame counter, which never overflows, and returns it.
int Advance(int& counter);

// ---- Texts ----

// The pieces for "<0>", "<1>"... as one argument.
template <class First, class... Rest>
String Arguments(const First& first, const Rest&... rest) {
    return (Concat(first) + ... + Concat(u'\t', rest));
}
String Translate(const String& text, const String& arguments);
// Translates a text and fills it with texts and numbers: Text(u"<0>年<1>月", year, month).
template <class... Pieces>
String Text(const String& text, const Pieces&... pieces) {
    return Translate(text, Arguments(pieces...));
}
String MoneyText(std::int64_t money);
// From tenths of a per cent.
String RatingText(int rating);
String PeopleText(std::int64_t count);
// The sign that a change stands with: none for no change, which reads as "0", never "+0".
const char16_t* SignOf(std::int64_t change);
bool Speaks(Languages language);
// In English the word that marks an untried entry and the NEW badge both read "New", so the word gives way.
bool ShowsUntriedWord(bool hasNewBadge);

// ---- Records ----

// The ids of a list of records.
template <class List>
Array<int> IdsOf(const List& records) {
    Array<int> ids;
    for (const auto& record : records) ids.Add(record->id_);
    return ids;
}

// The ids of the found records of a table.
template <class T>
Array<int> FoundIds(const RecordTable<T>& table) {
    return IdsOf(table.Select([](const T& record) { return record.IsFound(); }));
}

// Takes the new mark off each record whose id is set in `shown`.
template <class T>
void ClearNewMarks(const RecordTable<T>& table, const Array<bool>& shown) {
    for (T& record : table) {
        if (shown.HasIndex(record.id_) && shown[record.id_]) record.new_ = false;
    }
}

}  // namespace quendrast::windows
