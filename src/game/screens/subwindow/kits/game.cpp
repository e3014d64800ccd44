/*
 * Carries out the windows' calls on the one running game: reads and writes of its two saves,
 * events, and texts made ready for display. The slot functions hand out references, so writing
 * through them changes the save itself. RunOnce tests the event history and RunOnceAfter puts a
 * second test before it, while RunAs runs its event without a test.
 */
#include "game/data/programmes/area_data.h"
#include "game/screens/subwindow/kits.h"

namespace quendrast::windows {

int& SaveInt(int slot) { return Game().save_->ints[slot]; }

int& SystemInt(int slot) { return Game().sysSave_->ints[slot]; }

const String& StationName() { return Game().save_->strs[SAVES_NAME]; }

bool RunOnce(int event, const ScriptText& text) {
    if (Game().CheckAlreadyEvent(event)) return false;
    Game().ExecEvent(event, text);
    return true;
}

bool RunOnceAfter(int after, int event) { return Game().CheckAlreadyEvent(after) && RunOnce(event); }

void RunAs(const Character& speaker, int event, const ScriptText& text) {
    SaveInt(SAVEI_TALK_CHARA) = speaker.id_;
    Game().ExecEvent(event, text);
}

// The largest value kept is the int maximum less one, which goes on to 0, so adding one cannot
// overflow.
int Advance(int& counter) { return counter = (counter + 1) % std::numeric_limits<int>::max(); }

String Translate(const String& text, const String& arguments) { return MyFormBase::LT(text, arguments); }

String MoneyText(std::int64_t money) { return MyFormBase::YEN(money); }

// A rating of 123 gives 12.3%, and 5 gives 0.5%.
String RatingText(int rating) { return Text(u"<0>.<1>%", rating / 10, rating % 10); }

String PeopleText(std::int64_t count) { return Text(u"<0>人", AppData::CommaSeparate(count)); }

const char16_t* SignOf(std::int64_t change) {
    if (change > 0) return u"+";
    return change < 0 ? u"-" : u"";
}

bool Speaks(Languages language) { return Language::GetLanguage() == language; }

bool ShowsUntriedWord(bool hasNewBadge) { return !hasNewBadge || !Speaks(Languages::English); }

AreaData& CurrentArea() { return *Game().areaData_[SaveInt(SAVEI_LAST_AREA)]; }

void RunOnceInStudio(int event, const ScriptText& text) {
    if (!HasRun(event)) Game().ExecEventStudio(event, text);
}

}  // namespace quendrast::windows
