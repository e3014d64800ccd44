/*
 * Turns the live game into the byte sections of its save and back. ListSections() pairs a writer
 * with a reader for each section, and WriteSections() and ReadSections() walk that one list,
 * giving every section a stream of its own. The small factories at the top cover the common
 * shapes, such as lists, master tables and maps, while the rest have a pair of functions. A reader
 * must take its values in exactly the order and widths in which its writer put them, as nothing in
 * the bytes names them.
 */
#include "game/state/save/game_sections.h"

#include <functional>

#include "core/io/input_stream.h"
#include "core/io/output_stream.h"
#include "core/log.h"
#include "game/sim/maps/map.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/delay_event.h"
#include "game/state/save/save_io.h"
#include "game/state/text_history.h"

namespace quendrast {
namespace {

// The index is the section's place in save_->bins. It alone decides where the bytes are stored, so
// the order of the list can change without changing the format.
struct Section {
    int index;
    std::function<void(OutputStream&)> write;
    std::function<void(InputStream&)> read;
};

// A section that older saves lack, or that is left empty when there is nothing to store.
Section Optional(Section section) {
    section.read = [read = std::move(section.read)](InputStream& in) {
        // Given no bytes, the reader is not called at all, and the live object keeps the state it
        // had before loading.
        if (in.Available() > 0) read(in);
    };
    return section;
}

// ---- Lists ----

template <class T>
Section ObjectList(int index, Vector<Ref<T>>& list) {
    // The lambdas refer to the caller's list rather than to a copy, so a Section is usable only
    // while that list lives.
    return {
        index,
        [&](OutputStream& os) { WriteList(os, CountAs::Int, list, [&](const Ref<T>& item) { item->Serialize(os); }); },
        [&](InputStream& in) {
            // The whole list is replaced by new objects, so references taken to the old items do
            // not follow.
            list = ReadList<Vector<Ref<T>>>(in, CountAs::Int, [&] {
                const auto item = MakeRef<T>();
                item->Deserialize(in);
                return item;
            });
        }};
}

Section IntList(int index, Array<int>& list) {
    return {index, [&](OutputStream& os) { WriteInts(os, CountAs::Int, list); },
            [&](InputStream& in) { list = ReadInts(in, CountAs::Int); }};
}

Section Effects(int index, EffectList& list) {
    return {index,
            [&](OutputStream& os) {
                WriteList(os, CountAs::Int, list,
                          [&](const Array<int>& effect) { WriteInts(os, CountAs::Int, effect); });
            },
            [&](InputStream& in) {
                list = ReadList<EffectList>(in, CountAs::Int, [&] { return ReadInts(in, CountAs::Int); });
            }};
}

// ---- A master table: its length, then the records back to back. Those added since keep their new-game state. ----

// `position` is the table's place in AppData::GetDataList, by which the log names it.
Section Table(int index, int position, const RecordTableBase& table) {
    return {index,
            [&](OutputStream& os) {
                // An empty table stores not even its length, which the reader recognises by a
                // stream without bytes.
                if (table.Size() == 0) return;
                StreamUtil::WriteShort(os, table.Size());
                for (int id = 0; id < table.Size(); id++) {
                    // A gap in the table leaves no mark in the stream. The reader skips the same
                    // ids only if its table has the same gaps; otherwise every later record would
                    // be read from the wrong place.
                    if (table[id]) table[id]->Serialize(os);
                }
            },
            [&table, position](InputStream& in) {
                Log::Info(Concat(u"#### データリストのデシリアライズ ", position));
                if (in.Available() == 0) return;
                const int count = StreamUtil::ReadShort(in);
                // The count is the saved one, not the table's present size: with 10 records saved
                // and 12 in the table now, ids 0 to 9 are read and 10 and 11 are left alone. New
                // records therefore have to go at the end.
                for (int id = 0; id < count; id++) {
                    if (table[id]) table[id]->Deserialize(in);
                }
            }};
}

// The map is held by reference, so that reading can replace it, but the index by value, as the
// parameter is gone by the time the writer runs.
Section MapSection(int index, Ref<Map>& map) {
    return {index,
            [&map, index](OutputStream& os) {
                // Without its office a game could not be loaded, so that is left to throw.
                if (map || index == SAVEB_MAP) map->Serialize(os);
            },
            [&](InputStream& in) {
                map = MakeRef<Map>();
                map->Deserialize(in);
            }};
}

// ---- Pop-up scripts ----

void WritePopups(AppData& game, OutputStream& os) {
    WriteCount(os, CountAs::Int, game.popupScriptBuffer_.Size());
    game.saveLine_ = SAVELINE_POPUPS_COUNTED;
    for (const PopupScript& popup : game.popupScriptBuffer_) {
        // The steps tell how far a failed save got: an error in the script leaves 5 in saveLine_,
        // and one in the id, the message or the last pair leaves 6.
        game.saveLine_ = SAVELINE_POPUP_TAKEN;
        WriteInts(os, CountAs::Byte, popup.script);
        game.saveLine_ = SAVELINE_POPUP_SCRIPT_WRITTEN;
        StreamUtil::WriteInt(os, popup.popId);
        StreamUtil::WriteString(os, popup.message);
        WriteInts(os, CountAs::Byte, {popup.charaId, popup.wait});
        game.saveLine_ = SAVELINE_POPUP_WRITTEN;
    }
}

void ReadPopups(AppData& game, InputStream& in) {
    game.popupScriptBuffer_ = ReadList<Vector<PopupScript>>(in, CountAs::Int, [&] {
        PopupScript popup;
        popup.script = ReadInts(in, CountAs::Byte);
        popup.popId = StreamUtil::ReadInt(in);
        popup.message = StreamUtil::ReadString(in);
        // The two values were written as a list with its own count, so they have to be read as
        // one.
        const Array<int> charaAndWait = ReadInts(in, CountAs::Byte);
        popup.charaId = charaAndWait[0];
        popup.wait = charaAndWait[1];
        return popup;
    });
}

// ---- Money reports ----

void ForEachTotal(MoneyReports& reports, const std::function<void(std::int64_t&)>& visit) {
    // Visits the totals term by term and type by type. Writing and reading both go through here,
    // which keeps their order the same, as no count or label is stored.
    for (auto& term : reports) {
        for (auto& type : term) {
            for (std::int64_t& total : type) visit(total);
        }
    }
}

void WriteReports(AppData& game, OutputStream& os) {
    ForEachTotal(game.recordReports_, [&](std::int64_t total) { StreamUtil::WriteLong(os, total); });
}

// The reports are not worth losing a game for: totals that are missing stay 0.
void ReadReports(AppData& game, InputStream& in) {
    ForEachTotal(game.recordReports_, [&](std::int64_t& total) {
        // A total takes 8 bytes. If 20 are left, two totals are read, and the last 4 bytes are too
        // few for a third.
        if (in.Available() >= static_cast<int>(sizeof total)) total = StreamUtil::ReadLong(in);
    });
}

// ---- Programmes ----

void WriteProgrammes(AppData& game, OutputStream& os) {
    WriteInts(os, CountAs::Byte, game.bangumiTendency_);
    WriteCount(os, CountAs::Byte, game.logKikakuChara_.Size());
    // One entry of each of the seven lists is written before the next entry of any, so 3 entries
    // make 21 numbers. The first list supplies the count for all, so they have to be kept at the
    // same length.
    for (int age = 0; age < game.logKikakuChara_.Size(); age++) {
        for (const auto log : CHOICE_LOGS) StreamUtil::WriteInt(os, (game.*log)[age]);
    }
    WriteInts(os, CountAs::Byte, game.fan_);
    WriteList(os, CountAs::Int, game.bangumiList_, [&](const Ref<Bangumi>& bangumi) { bangumi->Serialize(os); });
    StreamUtil::WriteBoolean(os, game.bangumi_ != nullptr);
    if (game.bangumi_) game.bangumi_->Serialize(os);
}

void ReadProgrammes(AppData& game, InputStream& in) {
    game.bangumiTendency_ = ReadInts(in, CountAs::Byte);
    // The entries are appended below, so whatever the lists held before must go first.
    for (const auto log : CHOICE_LOGS) (game.*log).Clear();
    for (int left = ReadCount(in, CountAs::Byte); left > 0; left--) {
        for (const auto log : CHOICE_LOGS) (game.*log).Add(StreamUtil::ReadInt(in));
    }
    game.fan_ = ReadInts(in, CountAs::Byte);

    const auto readProgramme = [&] {
        const Ref<Bangumi> bangumi = MakeRef<Bangumi>()->Init();
        bangumi->Deserialize(in);
        return bangumi;
    };
    game.bangumiList_ = ReadList<Vector<Ref<Bangumi>>>(in, CountAs::Int, readProgramme);
    // The flag is needed because nothing else in the stream tells whether another programme
    // follows.
    if (StreamUtil::ReadBoolean(in)) game.bangumi_ = readProgramme();
    // A remake names its original by its place in the list, which is only now complete.
    for (const Ref<Bangumi>& bangumi : game.bangumiList_) bangumi->DeserializeFinal();
    if (game.bangumi_) game.bangumi_->DeserializeFinal();
}

void WriteTimetable(AppData& game, OutputStream& os) {
    // A slot is stored as the programme's place in bangumiList_, not as the programme itself. With
    // A, B and C in the list, a timetable of C and A is written as 2 and 0.
    WriteList(os, CountAs::Int, game.bangumiHyou_,
              [&](const Ref<Bangumi>& bangumi) { StreamUtil::WriteInt(os, game.bangumiList_.IndexOf(bangumi)); });
}

void ReadTimetable(AppData& game, InputStream& in) {
    const Array<int> places = ReadInts(in, CountAs::Int);
    for (int slot = 0; slot < places.Size(); slot++) {
        // The slot shares the object in the list, so a change to the programme shows in both. A
        // negative place leaves the slot as it was.
        if (places[slot] >= 0) game.bangumiHyou_[slot] = game.bangumiList_[places[slot]];
    }
}

// ---- Balloons and the string table ----

void WriteBalloons(AppData& game, OutputStream& os) { WriteInts(os, CountAs::Int, game.fukidashiHideFrame_.ToArray()); }

void ReadBalloons(AppData& game, InputStream& in) {
    const Array<int> frames = ReadInts(in, CountAs::Int);
    // The smaller of the two sizes is the limit: frames beyond the present balloons are ignored,
    // and balloons that the save lacks keep their value.
    for (int id = 0; id < std::min(frames.Size(), FUKIDASHI_END); id++) game.fukidashiHideFrame_[id] = frames[id];
}

// Nothing refers to the table any more, so it is read but always written empty.
void WriteStrings(AppData& /*game*/, OutputStream& os) { WriteCount(os, CountAs::Int, 0); }

void ReadStrings(AppData& game, InputStream& in) {
    game.strTable_ = ReadList<Vector<String>>(in, CountAs::Int, [&] { return StreamUtil::ReadString(in); });
}

// In the order of reading: maps and programmes look at the tables, and the timetable at the programmes.
Array<Section> ListSections(AppData& game) {
    const auto section = [&](int index, void (*write)(AppData&, OutputStream&), void (*read)(AppData&, InputStream&)) {
        // std::bind_front copies its arguments, so without std::ref the functions would not be
        // working on the live game.
        return Section{index, std::bind_front(write, std::ref(game)), std::bind_front(read, std::ref(game))};
    };
    Array<Section> sections = {
        Optional(section(SAVEB_STRTBLE, WriteStrings, ReadStrings)),
        section(SAVEB_POPUP_BUFFER, WritePopups, ReadPopups),
        ObjectList(SAVEB_DELAY_EVENTS, game.delayEvents_),
        ObjectList(SAVEB_DELAY_EVENTS_STUDIO, game.delayEventsStudio_),
        section(SAVEB_RECORD, WriteReports, ReadReports),
    };
    const Array<AppData::DataSection> tables = game.GetDataList();
    for (int position = 0; position < tables.Size(); position++) {
        const AppData::DataSection& data = tables[position];
        // The section refers to the table inside AppData and not to this local entry, so it stays
        // valid after the function returns. A table marked -1 gets no section but still counts as
        // a position: eventData_ is 6, so itemData_ is logged as 7.
        if (data.section != -1) sections.Add(Table(data.section, position, *data.table));
    }
    sections.AddAll(Array<Section>{
        MapSection(SAVEB_MAP, game.map_),
        Optional(MapSection(SAVEB_MAP_S, game.mapS_)),
        section(SAVEB_BANGUMIS, WriteProgrammes, ReadProgrammes),
        section(SAVEB_BANGUMI_HYOU, WriteTimetable, ReadTimetable),
        Effects(SAVEB_OBJECTS, game.objects_),
        Effects(SAVEB_EFFECT, game.effect_),
        Effects(SAVEB_EFFECT_ON_SCR, game.effectOnScr_),
        ObjectList(SAVEB_HISTORY, game.history_),
        section(SAVEB_FUKIDASHI, WriteBalloons, ReadBalloons),
        IntList(SAVEB_LAST_TALENT, game.lastTalent_),
        Optional(IntList(SAVEB_BOOM_THEME, game.boomTheme_)),
    });
    return sections;
}

}  // namespace

// The order sets the positions in the log and the order of reading, while the second value names
// the section, or is -1 for a table that is not saved as one.
Array<AppData::DataSection> AppData::GetDataList() {
    return {
        {&scommandData_, SAVEB_SCOMMAND},
        {&areaData_, SAVEB_AREAS},
        {&characters_, SAVEB_CHARAS},
        {&chipModels_, SAVEB_CHIP_MODELS},
        {&genruData_, SAVEB_GENRU},
        {&themeData_, SAVEB_THEME},
        {&eventData_, -1},
        {&itemData_, SAVEB_ITEMS},
        {&articleData_, SAVEB_ARTICLES},
        {&trainingData_, SAVEB_TRAININGS},
        {&awardData_, SAVEB_AWARD},
        {&publicityData_, SAVEB_PUBLICITY},
        {&jobData_, SAVEB_JOBS},
        {&recruitData_, SAVEB_RECRUITS},
        {&skillData_, SAVEB_SKILL},
        {&setData_, SAVEB_SETDATA},
        {&youbouData_, SAVEB_YOUBOU_DATA},
        {&rankupData_, SAVEB_RANKUP_DATA},
        {&rokehanData_, SAVEB_ROKEHAN_DATA},
        {&yuudouData_, SAVEB_YUUDOU_DATA},
        {&zissekiData_, SAVEB_ZISSEKI_DATA},
        {&hikitsugiData_, SAVEB_HIKITSUGI_DATA},
        {&zimusyoData_, SAVEB_ZIMUSYO_DATA},
    };
}

void WriteSections(AppData& game) {
    for (const Section& section : ListSections(game)) {
        // With a fresh stream for each section, a reader that stops early cannot shift the start
        // of the next one.
        ByteArrayOutputStream os;
        section.write(os);
        game.save_->bins[section.index] = os.ToByteArray();
    }
}

void ReadSections(AppData& game) {
    for (const Section& section : ListSections(game)) {
        // A section that the save has no bytes for still gets its reader called, so coping with an
        // empty stream is up to each reader or to Optional().
        ByteArrayInputStream in(game.save_->bins[section.index]);
        section.read(in);
    }
}

}  // namespace quendrast
