// How a waiting script is named in a save, and the copies that have no name.
#include "core/math/numbers.h"
#include "core/text/string_util.h"
#include "game/data/records.h"
#include "game/state/delay_event.h"
#include "game/state/save/save_io.h"
#include "game/state/script/script_run.h"

namespace quendrast {
namespace {

// A table's script has the number of its column times this, plus the id of its record.
constexpr int IDS_PER_COLUMN = 1000;

// These numbers end up in saves as part of the delay id, so changing one would make a saved id
// point to another script. Events have column 0, which makes an event's delay id equal to its own
// id.
constexpr int COLUMN_EVENT = 0;
constexpr int COLUMN_PERSON_FOUND = 10;
constexpr int COLUMN_PERSON_EMPLOYED = 11;
constexpr int COLUMN_PERSON_LAID_OFF = 12;
constexpr int COLUMN_ITEM_FOUND = 20;
constexpr int COLUMN_ITEM_PURCHASED = 21;
constexpr int COLUMN_ITEM_USED = 22;
constexpr int COLUMN_TRAINING_FOUND = 70;
constexpr int COLUMN_JOB_FOUND = 90;
constexpr int COLUMN_RECRUIT_FOUND = 100;
constexpr int COLUMN_RECRUIT_STARTED = 101;

// Calls `visit(column, table, field)` for each column that holds scripts.
template <class Visit>
void ForEachColumn(const AppData& game, Visit visit) {
    visit(COLUMN_EVENT, game.eventData_, &EventData::execsScript_);
    visit(COLUMN_PERSON_FOUND, game.characters_, &Character::execsScript_);
    visit(COLUMN_PERSON_EMPLOYED, game.characters_, &Character::employScript_);
    visit(COLUMN_PERSON_LAID_OFF, game.characters_, &Character::layoffScript_);
    visit(COLUMN_ITEM_FOUND, game.itemData_, &ItemData::findsScript_);
    visit(COLUMN_ITEM_PURCHASED, game.itemData_, &ItemData::purchaseScript_);
    visit(COLUMN_ITEM_USED, game.itemData_, &ItemData::execsScript_);
    visit(COLUMN_TRAINING_FOUND, game.trainingData_, &TrainingData::findsScript_);
    visit(COLUMN_JOB_FOUND, game.jobData_, &JobData::findsScript_);
    visit(COLUMN_RECRUIT_FOUND, game.recruitData_, &RecruitData::findsScript_);
    visit(COLUMN_RECRUIT_STARTED, game.recruitData_, &RecruitData::execsScript_);
}

// Columns that no table has are read as a neighbour: all below the people's as events, and the first of each ten as
// trainings or as jobs.
int ResolveColumn(int column) {
    if (column < COLUMN_PERSON_FOUND) return COLUMN_EVENT;
    // A column such as 31 is kept although no table has it, and then finds no script. Of the round
    // ones, 30 becomes 70 and 80 becomes 90.
    if (column % 10 != 0 || column <= COLUMN_ITEM_FOUND || column >= COLUMN_RECRUIT_FOUND) return column;
    return column <= COLUMN_TRAINING_FOUND ? COLUMN_TRAINING_FOUND : COLUMN_JOB_FOUND;
}

// The line is taken by value, so the caller's line stays as it was. A code of -1 means that the
// line keeps its own.
ScriptLine WithCode(ScriptLine line, int code) {
    if (code != -1) line[0] = code;
    return line;
}

// The first field of a talk is who speaks it.
int SpeakerOfTalk(int talk) { return JInteger::ParseInt(StringUtil::Split(AppData::talks_[talk], u"\t")[0]); }

}  // namespace

Ptr<Character> GetScriptOwner(const AppData& game, const ScriptRef& script) {
    const int delayId = game.GetDelayId(script);
    const int column = delayId / IDS_PER_COLUMN;
    // Only columns 10 to 19 belong to people: 11042 is column 11 of person 42. A script without a
    // name has the id -1, which divides to column 0 and so gives nobody.
    if (column < COLUMN_PERSON_FOUND || column >= COLUMN_ITEM_FOUND) return nullptr;
    return game.characters_[delayId % IDS_PER_COLUMN];
}

int AppData::GetDelayId(const ScriptRef& script) const {
    if (!script) return -1;
    int delayId = -1;
    ForEachColumn(*this, [&](int column, const auto& table, auto field) {
        if (delayId != -1) return;
        // The script is found by identity, not by its lines, which is why a copy gets -1. Its
        // number reads back correctly only if each record stands at the index of its id and ids
        // stay below 1000.
        const auto owner = table.First([&](const auto& record) { return record.*field == script; });
        if (owner) delayId = column * IDS_PER_COLUMN + owner->id_;
    });
    return delayId;
}

ScriptRef AppData::GetDelayScript(int delayId) const {
    if (delayId < 0) return nullptr;
    const int wanted = ResolveColumn(delayId / IDS_PER_COLUMN);
    const int id = delayId % IDS_PER_COLUMN;
    ScriptRef script;
    ForEachColumn(*this, [&](int column, const auto& table, auto field) {
        // An id from an old save may lie past the end of its table or at an empty place; both give
        // no script.
        if (column == wanted && id < table.Size() && table[id]) script = (*table[id]).*field;
    });
    return script;
}

void AppData::EndEvent(int id) {
    if (!eventNum_.HasIndex(id)) return;
    eventNum_[id] = 1;
    // From 1000 on, the number would be read as a column and an id, so comparing it with delay ids
    // could drop somebody else's waiting script: 10005 belongs to person 5.
    if (id >= IDS_PER_COLUMN) return;
    delayEvents_.RemoveIf([&](const Ref<DelayEvent>& event) { return event->delayId_ == id; });
}

ScriptRef AppData::AddSDelayScript(const ScriptRef& script, int line, int delayEventId) {
    // The script is shared with the record that owns it, so it is copied before a line is changed.
    // The copy no longer has a delay id.
    Script copy = *script;
    copy[line] = WithCode(copy[line], delayEventId);
    return MakeRef<Script>(std::move(copy));
}

ScriptRef AppData::AddSDelayScript(const ScriptRef& script, int line, int delayEventId, int length,
                                   Ptr<SCommandData> scmd) {
    Script copy = *AddSDelayScript(script, line, delayEventId);
    // The last element is reserved for the command's id, or -1 without a command. With a length of
    // 5 it is element 4, and arguments beyond the length are cut off. The length must be at least
    // 2, or the id would overwrite the code.
    copy[line].Resize(length);
    copy[line][length - 1] = scmd ? scmd->id_ : -1;
    return MakeRef<Script>(std::move(copy));
}

ScriptRef AppData::CopyDelayScriptLine(const ScriptRef& script, int line, int delayEventId) {
    return MakeRef<Script>(1, WithCode((*script)[line], delayEventId));
}

void AppData::SerializeScripts(OutputStream& os, const VList<Ref<Array<int>>>& scripts) {
    // Writes the number of lines, then each line with its own length. DeserializeScripts has to
    // read them in the same order and with the same kind of count.
    WriteList(os, CountAs::Int, scripts, [&](const Ref<Array<int>>& line) { WriteInts(os, CountAs::Int, *line); });
}

VList<Ref<Array<int>>> AppData::DeserializeScripts(InputStream& stream) {
    return ReadList<VList<Ref<Array<int>>>>(stream, CountAs::Int,
                                            [&] { return MakeRef<Array<int>>(ReadInts(stream, CountAs::Int)); });
}

Ptr<Character> AppData::GetScriptChara(const ScriptLine& scr, const ScriptRef& script) const {
    if (const Ptr<Character> owner = GetScriptOwner(*this, script)) return owner;
    int speaker = -1;
    if (GetDelayId(script) / IDS_PER_COLUMN < COLUMN_PERSON_FOUND) {
        // The latest talk up to and including `scr` decides. The place is recognised by address,
        // so `scr` must be an element of this very script; a copy would never match, and the last
        // speaker of the whole script would be taken.
        for (const ScriptLine& line : *script) {
            if (line[0] == SCR_TALK) speaker = SpeakerOfTalk(line[1]);
            if (&line == &scr) break;
        }
    }
    // Without a talk so far, or for the script of another table, the saved speaker is used.
    return characters_.OrNull(speaker != -1 ? speaker : save_->ints[SAVEI_TALK_CHARA]);
}

}  // namespace quendrast
