/*
 * Builds a small game state from made-up records, so that tests can run the simulation without the
 * real data pack. The fixture's initialiser packs two tiny archives, starts the application on
 * them and hands back the shared AppData. The constructor then fills the record tables, gives a
 * few people and chip models their roles, and only after that starts a new game. A test that needs
 * a programme in production calls EnterStudio afterwards, which relies on those tables being
 * filled.
 */
#include "game/state/small_game.h"

#include <algorithm>

#include "core/io/output_stream.h"
#include "core/io/utf8_bytes.h"
#include "game/application.h"
#include "game/state/record_key.h"
#include "game/ui/form_manager.h"
#include "graphics/resource_manager.h"
#include "graphics/seb.h"
#include "storage/codecs.h"
#include "storage/jar_writer.h"
#include "storage/stream_util.h"

namespace quendrast {
namespace {

constexpr int MAP_SIZE = 32;

// `count` records that differ only in their id. The other cells are separated by semicolons.
template <class Record>
void Fill(RecordTable<Record>& table, int count, String cells) {
    // `cells` is a copy, so the replacement leaves the caller's text alone. Since a semicolon
    // always becomes a column break, lists inside a cell use commas, ampersands or bars instead.
    std::ranges::replace(cells, u';', u'\t');
    Array<String> lines;
    for (int id = 0; id < count; id++) lines.Add(Concat(id, u"\t", cells));
    table.Load(lines);
}

// The row counts bound the ids that may be used: ten characters reach up to NEWCOMER (9), three
// jobs include the talent job 2, two commands serve the two talents, and five maps include
// MAP_STUDIO (3).
void FillTables(AppData& game) {
    Fill(game.eventData_, 371, u"event;0;;");
    Fill(game.characters_, 10, u"Kim;-1;0;0;0;-1;0;100;50;0;30;10;20,20,20,20,20;1;1,1,0;-1;;;;;;;;;;-1;;;;-1;0");
    Fill(game.jobData_, 3, u"job;0;0;100,100,100,100,100;1,2,3,4;0,1,1,1,1&0,1,1,1,1;0,0,0;0;a@b;0,0;0,0;;;;1");
    Fill(game.itemData_, 2, u"item;0;0;0;10;0;;;;;;0");
    Fill(game.recruitData_, 1, u"advert;10;3;5;1;;;;;0");
    Fill(game.trainingData_, 1, u"course;running;2;5;0;1,9&1,9&1,9&1,9;0;10;1;;;;0");
    Fill(game.publicityData_, 1, u"flyer;2;5;10;1;1,9;;;;0");
    Fill(game.skillData_, 1, u"cue;1;1;;;0;10;10;1");
    Fill(game.zimusyoData_, 1, u"agency;0;;13,1|0,500;3,3;;;0");
    Fill(game.areaData_, 2, u"area;0;0;10;1000;1;100;50;100;5,5,5,5;0,0,0,0;morning&noon&evening&night;50;50;1;;;1");
    Fill(game.articleData_, 1, u"rival;0;1,1;1");
    Fill(game.awardData_, 2, u"award;592;100;0;;;;0;the award");
    Fill(game.genruData_, 2, u"genre;10;1,1;0;a;b;c;d;e;f;0,0,0,0;;;;0;a genre;;;;");
    Fill(game.themeData_, 2, u"theme;10;0,0;a;b;c;d;e;f;0,0,0,0;;;;0;the theme;;;;");
    Fill(game.setData_, 2, u"set;3;10;0;0;-1;-1;0;0;50;0,0;1;1");
    Fill(game.rokehanData_, 1, u"beach;0;0;10;1;1;2;10;50;12,1&9,0;;;8;1,0,0,0;0;the beach");
    Fill(game.youbouData_, 1, u"letter;0;0;;;9,1,2&0,900;;-1;-1;1,0,0,0,0,0,0,0;0");
    Fill(game.rankupData_, 1, u"goal;1;;;;0");
    Fill(game.zissekiData_, 2, u"feat;;;;10;0");
    Fill(game.yuudouData_, 23, u"hint;;;0");
    Fill(game.hikitsugiData_, 19, u"option;0;1;0;0;0;;;;1");
    Fill(game.chipModels_, 600, u"chip;64;0;-1;0;0;1;1;0;-1;;0;0;;0;0;10;1;0,0,0,0,0,0,0,0,0;0");
    Fill(game.scommandData_, 2, u"2;-1;command;-1;0;0;;;40;0;0;0");
    Fill(game.mapData_, 5, u"0;floor.txt;0;-1;-1;32;32;0");

    // These two are static members, so assigning them here replaces whatever an earlier test left
    // in them.
    AppData::talks_ = {u"0\t-1\t0\t-1\tHello, <0>"};
    EventData::stringTable_ = {u"dear <0>"};
    game.eventMsgs_ = {u"0&Hooray"};
    game.newsTypes_ = {NEWSTYPE0, NEWSTYPE1};
    game.newsTitles_ = {u"Headline", u""};
    game.newsTexts_ = {u"News", u"Letter"};
}

void MakeArt(ChipModel& model, int type, int flags) {
    model.type_ = type;
    model.flag_ = ChipModel::FLAG_BUILDING | ChipModel::FLAG_STUDIO | flags;
    model.usePos_ = Array<Array<ChipModel::UsePosition>>(4, {{2, 1, 0, DIR_LEFT}});
    model.users_ = 1;
}

// Every animation is one layer that shows the same box in all its frames.
Ref<ResourceManager> MakeBank(int frames) {
    ByteArrayOutputStream os;
    for (const int word : {1, frames, 1, 0, 0, 0, 0, 0, 16, 8, 0, 0, 0, 0}) StreamUtil::WriteShort(os, word);
    const auto bank = MakeRef<ResourceManager>();
    // All 140 ids share one Seb, so a change made through one of them shows under the others too.
    bank->seb = Array<Ref<Seb>>(140, MakeRef<Seb>(os.ToByteArray()));
    return bank;
}

Bytes Pack(const JarWriter& archive) {
    Bytes bytes = archive.ToByteArray();
    Encrypter::Encode(bytes, MakeRecordKey());
    return bytes;
}

Bytes MakeEmptyFloor() {
    // The text is two empty lines, then 32 rows parted by tabs, each of 32 cells parted by commas.
    // Both loops start at 1 because the first cell and the first row take no separator in front.
    String row = u"-1&0";
    for (int xi = 1; xi < MAP_SIZE; xi++) row += u",-1&0";
    String text = u"\n\n" + row;
    for (int yi = 1; yi < MAP_SIZE; yi++) text += u"\t" + row;
    return ToUtf8Bytes(text);
}

}  // namespace

// Runs while `game_` is still being initialised, so it must not use that reference. The assets are
// written before Start, and the instance is fetched after it.
AppData& SmallGameTest::CreateGame() {
    JarWriter texts, maps;
    // The doubled backslash stores a backslash and an n rather than a line break, so both
    // languages stay on one line of the table, parted by the tab.
    texts.Add(u"text.txt", ToUtf8Bytes(u"一行目\\n二行目\tOne\\nTwo"));
    maps.Add(u"floor.txt", MakeEmptyFloor());
    WriteAsset(u"Data/xls.dat", Pack(texts));
    WriteAsset(u"Data/map.dat", Pack(maps));
    Start(CreateApplication());
    Faults::Take();  // this pack has none of the framework's pictures
    return AppData::GetInstance();
}

SmallGameTest::SmallGameTest() : game_(CreateGame()) {
    FillTables(game_);
    // One bank stands behind all five members. A test that wants different pictures in one of them
    // should assign a new bank rather than alter this one.
    game_.resFloor_ = game_.resChip_ = game_.resCom_ = game_.resBody_ = game_.resGame_ = MakeBank(FLIGHT_FRAMES);

    for (int id = PLANNER; id < STAR; id++) {
        Character& staff = *game_.characters_[id];
        staff.type_ = Character::TYPE_STAFF;
        staff.flag_ = id < FIRST_APPLICANT ? Character::FLAG_INIT_MEMBER : Character::FLAG_INIT_FIND;
        // For the applicants 4 to 7 the formula gives -5, 5, 15 and 25, and the lower bound lifts
        // the first to 0. It does the same for the two members, whose results are negative as
        // well.
        staff.recruitRank_ = std::max((id - FIRST_APPLICANT) * 10 - 5, 0);
    }
    game_.characters_[PLANNER]->firstJob_ = JobData::ID_JOB0;
    game_.jobData_[2]->type_ = JobData::TYPE_TALENT;
    for (const int id : {STAR, NEWCOMER}) {
        Character& talent = *game_.characters_[id];
        talent.type_ = Character::TYPE_TALENT;
        talent.flag_ = id == STAR ? Character::FLAG_INIT_FIND : 0;
        talent.talentJob_ = 2;
        talent.talentStatus_ = {id * 10, 10};
        talent.talentFukidashi_ = {FUKIDASHI_YATTA};
        talent.zimusyo_ = 0;
        // Subtracting STAR gives command 0 to id 8 and command 1 to id 9, so each talent has a
        // one-line join script that names them.
        game_.scommandData_[id - STAR]->execScript_ = {Lines({{SCR_S_JOIN, id, 0}})};
    }

    game_.chipModels_[FLOOR]->type_ = ChipModel::TYPE_S_YUKA;
    game_.chipModels_[FLOOR]->flag_ = ChipModel::FLAG_GROUND | ChipModel::FLAG_LOWEST;
    MakeArt(*game_.chipModels_[PLANT], 17, ChipModel::FLAG_TEKKYO_A);
    MakeArt(*game_.chipModels_[LAMP], 21, 0);
    MakeArt(*game_.chipModels_[SOFA], ChipModel::TYPE_S_CHAIR, ChipModel::FLAG_HOME | ChipModel::FLAG_TYAKUSEKI);
    MakeArt(*game_.chipModels_[ChipModel::ID_S_STAFF], ChipModel::TYPE_S_STAFF_TACHIICHI, 0);
    MakeArt(*game_.chipModels_[ChipModel::ID_S_TALENT_SYUTUGEN], ChipModel::TYPE_S_SYUTUGENICHI, 0);
    MakeArt(*game_.chipModels_[ChipModel::ID_TROPY_P2], ChipModel::TYPE_TROPHY, 0);

    // The seed is fixed before NewGame, so that random draws made from it during the setup repeat
    // from run to run.
    AppData::SetSRandomSeed(1);
    game_.InitSystemSaveData();
    game_.NewGame(0, u"Owl TV");
}

Ref<SubForm> SmallGameTest::TopWindow() { return RefCast<SubForm>(FormManager::GetInstance().GetTopForm()); }

void SmallGameTest::EnterStudio(int state) {
    game_.bangumi_ = MakeRef<Bangumi>()->Init();
    game_.bangumi_->genru_ = game_.bangumi_->theme_ = 0;
    game_.bangumi_->params_ = Array<int>(Bangumi::PARAM_END);
    // One entry for each chip model, so the chip table has to be loaded by now.
    game_.bangumi_->modelHistory_ = Array<int>(game_.chipModels_.Size());
    game_.LoadMapS(MAP_STUDIO);
    // Set last, once the programme and the studio map are in place.
    game_.frmGame_->state_ = state;
}

}  // namespace quendrast
