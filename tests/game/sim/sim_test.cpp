#include "game/sim/sim_test.h"

#include <map>

#include "core/config.h"
#include "graphics/resource_manager.h"
#include "graphics/seb.h"
#include "storage/stream_util.h"

namespace quendrast::test {
namespace {

constexpr int PLAIN_MAP = 3;  // has no trophy spots
constexpr int STAGE_WALL = 20;
constexpr int STAGE_SIZE = 10;
constexpr StringView ONE_PLACE = u"8,4,0,0@8,4,0,1@8,4,0,2@8,4,0,3";

// Every animation has twenty frames of one box.
Ref<ResourceManager> MakeBank() {
    ByteArrayOutputStream os;
    for (const int word : {1, 20, 2, 0, 0, 0, 0, 0, 16, 8, 0, 0, 0, 0, 19, 0, 0, 0, 16, 8, 0, 0, 0, 0}) {
        StreamUtil::WriteShort(os, word);
    }
    const auto bank = MakeRef<ResourceManager>();
    // All 320 entries refer to one and the same Seb, so a change made through one would show in
    // all of them.
    bank->seb = Array<Ref<Seb>>(320, MakeRef<Seb>(os.ToByteArray()));
    return bank;
}

// Writes one map layer as text, with commas between cells and tabs between rows. The comma after a
// row's last cell is overwritten by the tab, and the final tab is removed: rows "#." and ".#"
// become "5&0,-1&0", a tab, "-1&0,5&0". There must be at least one row, and the first must not be
// empty.
String MakeLayer(const Array<String>& symbols, const std::function<String(char16_t)>& toCell) {
    String layer;
    for (const String& row : symbols) {
        for (const char16_t symbol : row) layer += toCell(symbol) + u',';
        layer.back() = u'\t';
    }
    layer.pop_back();
    return layer;
}

}  // namespace

SimTest::SimTest() {
    Config::PRINT = false;  // setting a map up logs every cell
    // One bank serves all five purposes, since the tests compare animation numbers and never look
    // at pictures.
    game_.resFloor_ = game_.resChip_ = game_.resBody_ = game_.resGame_ = game_.resCom_ = MakeBank();
    game_.mapData_.Load({Concat(PLAIN_MAP, u"\t0\tplain.txt\t0\t-1\t-1\t0\t0\t0")});
    game_.visitAnimeData_.Load({Concat(u"0\tseated\t", RESBODY_S_SIT_U, u"\t\t", VisitAnimeData::FLAG_SIT)});
    LoadModels();
    LoadShows();
    LoadPeople();

    game_.bangumiHyou_ = Array<Ref<Bangumi>>(4);
    game_.bangumiTendency_ = {3, 3};
    game_.fan_ = Array<int>(10);
    // Drawn last, because the map needs its row in mapData_ and the chip models that the symbols
    // stand for. The bottom row is the street, joined to the office by a single door.
    game_.map_ = MakeMap({u"############", u"#..cc....p.#", u"#..dd....k.#", u"#..DD......#", u"#..CC......#",
                          u"#..........#", u"#####+######", u"<....E.....>"});
    // Seeding after the world is built gives every test the same random sequence, however many
    // numbers the setup has drawn.
    AppData::SetSRandomSeed(1);
}

void SimTest::LoadModels() {
    using M = ChipModel;
    constexpr int PIECE = M::FLAG_BUILDING | M::FLAG_STUDIO;
    constexpr int HOME = PIECE | M::FLAG_HOME;
    constexpr int DESK = M::FLAG_BUILDING | M::FLAG_DESK;
    constexpr int CHAIR = M::FLAG_BUILDING | M::FLAG_CHAIR | M::FLAG_MOBILE_CHAIR | M::FLAG_BELONG;
    // The last argument replaces the default text and does not add to it. Chairs therefore repeat
    // block=20, and models given positions have no block value.
    const auto model = [](int id, int type, int flag, StringView more = u"block=20") {
        return Concat(u"id=", id, u" type=", type, u" flag=", flag, u" ", more);
    };
    const String usable = Concat(u"positions=", ONE_PLACE);
    Load(game_.chipModels_, MODELS,
         {
             model(CHIP_EMPTY, -1, M::FLAG_HIDDEN),
             model(FLOOR, M::TYPE_S_YUKA, M::FLAG_GROUND | M::FLAG_LOWEST),
             model(CHIP_ENTER, M::TYPE_ENTER, M::FLAG_BUILDING),
             model(WALL, -1, M::FLAG_BUILDING, u"block=99"),
             model(DOOR, M::TYPE_ENTRANCE, M::FLAG_BUILDING | M::FLAG_DOOR),
             model(7, M::TYPE_STAFF_DESK, DESK),
             model(8, M::TYPE_STAFF_CHAIR, CHAIR, u"users=1 block=20"),
             model(9, M::TYPE_CHIEF_DESK, DESK),
             model(10, M::TYPE_CHIEF_CHAIR, CHAIR, u"users=1 block=20"),
             model(STAGE_WALL, M::TYPE_S_WALL, PIECE),
             model(MARK, M::TYPE_S_TALENT_TACHIICHI, HOME, usable),
             model(SOFA, M::TYPE_S_CHAIR, HOME | M::FLAG_TYAKUSEKI, usable + u" pose=0"),
             model(QUIZ_DESK, M::TYPE_S_QUIZ_TSUKUE, HOME, usable),
             model(PLANT, 17, PIECE, u"bonus=4,0,0,0 combination=1 category=0"),
             model(LAMP, 17, PIECE, u"bonus=0,6,0,0 combination=1"),
             model(PIANO, 17, PIECE, u"bonus=10,0,0,0 combination=1 width=2 rotate=15"),
             model(RUG, M::TYPE_S_MAT, M::FLAG_GROUND, u"width=2 depth=2 height=3"),
             model(31, M::TYPE_TSUUKOUNINN_IRIGUCHI, M::FLAG_BUILDING),
             model(32, M::TYPE_TSUUKOUNINN_DEGUCHI, M::FLAG_BUILDING),
             model(M::ID_S_TALENT_TAIKI, M::TYPE_S_TALENT_TAIKI, HOME, usable),
             model(STANDS, M::TYPE_S_KANRANSEKI, PIECE, usable + u" width=2"),
             model(RING, M::TYPE_S_MAT, HOME, u"positions=0,4,0,0&8,4,0,1&16,4,0,2"),
         });
}

void SimTest::LoadShows() {
    // The cap is in tenths of a percent, and the audience is what that share amounts to: 10,000 at
    // 5.0% means 200,000 people, and 100,000 at 20.0% means 500,000. Rivals' ratings use the same
    // unit.
    Load(game_.areaData_, AREAS,
         {u"id=0 audience=10000 cap=50 ninki=500 money=1000 rivals=30,30,30,30 regular=50 defence=10 power=4 cost=700",
          u"id=1 audience=100000 cap=200 ninki=2000 money=9000 rivals=60,60,60,60 regular=50 defence=10 power=4"});
    Load(game_.genruData_, GENRES, {u"id=0 slots=1,0,-1,0"});
    Load(game_.themeData_, THEMES, {u"id=0 bonus=0 slots=0,0,0,0"});
    const auto builds = [](int id, int model) {
        return Concat(u"id=", id, u" steps=", SCR_S_BUILD_KABEGAWA, u",", model);
    };
    Load(game_.scommandData_, COMMANDS,
         {Concat(u"id=", BUILD_SET, u" set=0"), builds(1, PLANT), builds(2, LAMP), builds(3, PIANO),
          Concat(u"id=", TAKE_SPONSOR, u" steps=", SCR_S_SPONSOR, u",", SPONSOR),
          Concat(u"id=", INVITE_MISFIT, u" steps=", SCR_S_JOIN, u",", MISFIT, u",0")});
    Load(game_.setData_, SETS, {u"id=0 marks=0 combination=1"});
}

void SimTest::LoadPeople() {
    // The genre value of -1 in job 2 makes MISFIT unsuited to the one genre there is, while job 1
    // suits the three regular talents.
    Load(game_.jobData_, JOBS,
         {u"id=0 genres=0 themes=0", u"id=1 type=1 genres=1 themes=0", u"id=2 type=1 genres=-1 themes=0"});
    const auto staff = [](int id) {
        return Concat(u"id=", id, u" type=0 speed=30 status=20,30,30,30,30 job=0 levels=1,0,0");
    };
    const auto talent = [](int id, int job) {
        return Concat(u"id=", id, u" type=1 speed=40 talent=100,10 talentJob=", job);
    };
    const auto extra = [](int id, int flag) { return Concat(u"id=", id, u" flag=", flag); };
    Load(game_.characters_, PEOPLE,
         {extra(CHARA_HISYO, Character::FLAG_SPECIAL), extra(CHARA_SYATYOU, Character::FLAG_SPECIAL), staff(PLANNER),
          staff(CAMERAMAN), talent(HOST, 1), talent(HOST + 1, 1), talent(HOST + 2, 1), talent(MISFIT, 2),
          Concat(u"id=", SPONSOR, u" type=2"), extra(9, Character::FLAG_KANKYAKU)});
}

// Symbols missing from the legend, such as a dot, put nothing on the floor. The floor itself lies
// under every symbol but a blank, so a blank is a cell with no ground at all. The third layer is
// left empty.
Ref<Map> SimTest::MakeMap(const Array<String>& symbols) {
    const std::map<char16_t, String> legend{{u'#', u"5&0"},  {u'+', u"6&0"},  {u'E', u"3&0"},  {u'c', u"8&2"},
                                            {u'd', u"7&2"},  {u'C', u"8&0"},  {u'D', u"7&0"},  {u'k', u"9&2"},
                                            {u'p', u"10&2"}, {u'<', u"31&0"}, {u'>', u"32&0"}, {u'=', u"26&0"},
                                            {u'r', u"27&0"}};
    const String things =
        MakeLayer(symbols, [&](char16_t it) { return legend.contains(it) ? legend.at(it) : u"-1&0"; });
    const String floor = MakeLayer(symbols, [](char16_t it) { return it == u' ' ? u"-1&0" : u"1&0"; });
    const Ref<Map> map = MakeRef<Map>();
    map->Init(*game_.mapData_[PLAIN_MAP],
              Concat(u"\n\n", things, u"\n", floor, u"\n", MakeLayer(symbols, [](char16_t) { return u"-1&0"; })));
    return map;
}

// The stage is a square of ten by ten cells in the lower right corner of the map, with blanks
// above it and to its left. Walls go up along those two sides, just outside the floor. The map
// must be stored in game_ before they are placed, and the reference returned lasts until
// game_.mapS_ is replaced.
Map& SimTest::OpenStudio() {
    Array<String> symbols(Map::STAGE_TOP, String(Map::STAGE_LEFT + STAGE_SIZE, u' '));
    for (int i = 0; i < STAGE_SIZE; i++) symbols.Add(String(Map::STAGE_LEFT, u' ') + String(STAGE_SIZE, u'.'));
    game_.mapS_ = MakeMap(symbols);
    for (int i = 0; i < STAGE_SIZE; i++) {
        Place(STAGE_WALL, Map::STAGE_LEFT + i, Map::STAGE_TOP - 1, DIR_UP);
        Place(STAGE_WALL, Map::STAGE_LEFT - 1, Map::STAGE_TOP + i, DIR_LEFT);
    }
    return *game_.mapS_;
}

Ref<Building> SimTest::Place(int model, int xi, int yi, int frame) {
    // The result of Build is used at once, so the model must fit at that spot.
    return game_.mapS_->Build(model, xi, yi, true, frame)->GetBuilding();
}

Ref<Bangumi> SimTest::Commission() {
    // Takes the place of the current show. The previous one lives on only where something else
    // still holds it, such as a slot, the history or the caller.
    const Ref<Bangumi> bangumi = game_.bangumi_ = MakeRef<Bangumi>()->Init();
    // The saved counter is read but not advanced here.
    bangumi->number_ = sim::SaveInt(SAVEI_BANGUMI_NUMBER) + 1;
    bangumi->StartDevelop(0, 0, 0, 0, -1, {HOST, HOST + 1, HOST + 2}, -1);
    bangumi->SetMakingProcess(Bangumi::FPROC_KIKAKU, Bangumi::MAKING_TIME_KIKAKU);
    return bangumi;
}

Ref<Map> SimTest::LoadMap(const Bytes& saved) {
    ByteArrayInputStream stream(saved);
    const Ref<Map> map = MakeRef<Map>();
    map->Deserialize(stream);
    // The second pass runs when the whole map has been read. The check that no bytes remain shows
    // that reading and writing agree on the length.
    map->DeserializeFinal();
    EXPECT_EQ(stream.Available(), 0);
    return map;
}

Ref<Bangumi> SimTest::LoadBangumi(const Bytes& saved) {
    ByteArrayInputStream stream(saved);
    // Gives back a separate object and leaves game_.bangumi_ alone, so a test can compare it with
    // the original or put it in place itself.
    const Ref<Bangumi> bangumi = MakeRef<Bangumi>()->Init();
    bangumi->Deserialize(stream);
    bangumi->DeserializeFinal();
    EXPECT_EQ(stream.Available(), 0);
    return bangumi;
}

}  // namespace quendrast::test
