#pragma once

#include <cstdint>
#include <optional>

#include "core/geometry/point.h"
#include "core/geometry/rect.h"
#include "core/vector.h"
#include "game/base.h"
#include "game/data/fwd.h"
#include "game/data/record_table.h"
#include "game/data/script.h"
#include "game/state/constants/display.h"
#include "game/state/constants/fukidashi.h"
#include "game/state/constants/poses.h"
#include "game/state/constants/records.h"
#include "game/state/constants/rules.h"
#include "game/state/constants/save_slots.h"
#include "game/state/constants/sounds.h"
#include "game/state/constants/sprites.h"
#include "game/state/fwd.h"
#include "game/state/popup.h"
#include "storage/property.h"

namespace quendrast {

// An effect is a row of ints that begins with the EFFP_* elements (or the EFF3DP_* ones).
using EffectList = Vector<Array<int>>;
using DelayEventList = Vector<Ref<DelayEvent>>;
// The text argument of a script run: pieces separated by tabs, for "<0>", "<1>"... Absent means the station's name.
using ScriptText = std::optional<String>;
// A rectangle of 16-bit numbers.
using ShortRect = BasicRect<std::int16_t>;
// The nodes of a route search, by row and column.
using RouteGrid = Array<Array<RouteNode>>;
// Totals by REPORTTERM_*, REPORTTYPE_* and REPORT_* category.
using MoneyReports = FixedArray<FixedArray<FixedArray<std::int64_t, REPORT_END>, REPORTTYPE_END>, REPORTTERM_END>;

// How the talent label stands: over its talent's row, pointing down at it, or as a plain bar in a place of its own.
struct TalentLabelPlace {
    static constexpr int FONT = 10;
    bool pointing = true;
};

// The running game, and the services that every part of it reaches for: the saves, the master tables, the maps and
// programmes, the sprite banks, the rules, the event scripts and the shared drawing routines.
//
// There is one for the life of the process. Only the UI thread uses it, except that the boot loader fills the tables
// and banks before anything reads them.
class AppData {
public:
    // A master table and the SAVEB_* section that holds its state, or -1 if it has none.
    struct DataSection {
        Ptr<RecordTableBase> table;
        int section;
    };

    // One of the equal cells of a span.
    struct Division {
        int left;
        int right;
        int center;
    };

    struct LayerRange {
        int from;
        int to;
    };

    // One animation of a group that is outlined as a whole.
    struct OutlinedSprite {
        Ref<Seb> seb;
        Array<Ref<Image>> images;
        int frame = 0;
        Point offset;
    };

    // Only this many of the newest programmes can still be on air.
    static constexpr int ON_AIR_MAX = 3;

    // The first call also runs Init(). The instance is published before that, as the forms that it makes ask for it.
    static AppData& GetInstance();
    // Destroys the instance while the host that its pictures and sounds belong to is still there, and puts what the
    // class keeps for all games back as before the first; the next GetInstance makes a new one, as at the game's start.
    static void Dispose();

    AppData(const AppData&) = delete;
    AppData& operator=(const AppData&) = delete;
    ~AppData();

    // ==== Forms and system services (app_data/system.cpp) ====

    // Opens a form directly above the one being updated, or else on top. So of two forms that a running form pushes
    // the first is seen first.
    bool Push(const Ref<FormBase>& form);
    bool RemoveAllMenuForms();
    // Takes the press of the soft key that shows this SOFT_* label, or of one of the keys in `key`.
    bool IsPushSoftLabel(int label, int key = 0);
    // Fills "<0>", "<1>"... from `args`, and "<name>" with the station's name.
    String Replace(const String& text, const String& args) const;
    int GetQualityLevel() const;
    void ResourceReDownload();
    static void Gc();
    static String GetHttpErrorText();

    // ==== Sound (app_data/sound.cpp) ====

    // Changes the music, unless this track is playing already. -1 is silence.
    void PlayBgm(int bgm);
    // Asks for an effect. Only the last request of a frame is heard.
    void PlaySe(int se);
    // Starts the effect that won this frame. Called once after each update.
    void PlaySeFinal();
    // Plays a jingle while the music is muted. -1 cuts the current one short.
    void PlayJingle(int jingle);

    // ==== The system save (save/system_save.cpp) ====

    void InitSystemSaveData();
    // False if nothing has been stored yet.
    bool LoadSystem();
    void SaveSystem();
    // Appends to the stored error log, which keeps only its newest text. Never throws.
    void AddErrorLog(const String& log);

    // The setters only store: the caller records the station's name and writes the system save.
    std::int64_t GetHighScore() const;
    void SetHighScore(std::int64_t score);
    std::int64_t GetNetHighScore() const;
    void SetNetHighScore(std::int64_t score);
    std::int64_t GetMoneyHighScore() const;
    void SetMoneyHighScore(std::int64_t score);
    std::int64_t GettMoneyNetHighScore() const;
    void SettMoneyNetHighScore(std::int64_t score);

    // ==== Starting, saving and loading a game (save/) ====

    // A game save with every slot at its default.
    static Ref<Property> MakeDefaultSave();
    // The tables that have per-game state, in the order in which they are reset, saved and loaded.
    Array<DataSection> GetDataList();
    // Forgets everything about the previous game but its save_.
    void NewData();
    // If these two throw, the game is left half built and the caller drops it by clearing save_.
    void NewGame(int slot, const String& name);
    void LoadGame(int slot, bool autoSave = false);
    // Writes to the current slot. If it throws, saveLine_ tells how far it got.
    void SaveGame(bool autoSave = false);
    // What quitting now would lose of the running game, in the player's language: the play since its latest save,
    // or all of it; nothing while that save holds the game as it stands.
    std::optional<String> DescribeUnsavedPlay();

    // Puts what a finished game can hand down into the system save, without writing that.
    void MakeHikitsugi();
    // Applies the carry-over options that the player chose to a game that has just been started.
    void ApplyHikitsugi();

    // ==== Calendar and clock (app_data/calendar.cpp) ====

    // Seconds since midnight of the day on show.
    int GetTime() const;
    static int GetTime(int week, int time);
    int GetHour() const;
    int GetMinute() const;
    // 0 for spring to 3 for winter.
    int GetSeason() const;
    static int GetSeason(int month);
    // -1, 0 or 1 as the calendar is before, at or past the given month.
    int CheckDate(int year, int month) const;
    // The maps are never tinted by the time of day, so these are always false.
    static bool CheckNightTime(int time = 0);
    static bool IsTimeEffectEnable();
    // Whether `time` lies in [start, end), which may wrap past midnight.
    static bool CheckTimeZone(int time, int start, int end);
    static int DateToDays(int year, int month, int week);
    static int DateToTime(int year, int month, int day, int time);
    static int FrameToMilliSecond(int frame);
    // Milliseconds as a stopwatch shows them: "1:23.45".
    static String GetTimeString(int time);

    // ==== Money, in units of 10,000 yen, and research points (app_data/money.cpp) ====

    std::int64_t GetMoney() const;
    // Both book a positive amount under a REPORT_* category and return the new balance, which may be negative.
    std::int64_t AddMoney(std::int64_t add, int report = REPORT_ETC);
    std::int64_t SubMoney(std::int64_t sub, int report = REPORT_ETC);
    void AddReport(int type, int index, int add);
    bool CheckMoney(std::int64_t price) const;
    // Whether a programme that is being made or is on air will still bring money in.
    bool CheckExpectedIncome() const;

    int GetPoint() const;
    // Both keep the points within 0 to 999 and return them.
    int AddPoint(int add);
    int SubPoint(int sub);
    bool CheckPoint(int price) const;

    // ==== Progress (app_data/progress.cpp) ====

    // The bits of SAVEI_FLAG. Check is true if any of the given ones is set.
    bool Check(int bit) const;
    void On(int bit);
    void Off(int bit);
    bool CheckAlreadyEvent(int id) const;

    bool IsEnableSponsor() const;
    bool IsEnableRankupMenu() const;
    bool IsEnableSetsubiToushiMenu() const;
    bool IsEnableOtayoriMenu() const;
    bool IsEnableRokehanMenu() const;
    bool IsEnableAward() const;
    bool IsEnableZissekiMenu() const;
    bool IsEnableVTR() const;
    bool IsEnableTrophy() const;

    // Ranks count from 1. The expo's is that of its last attendance unless one is given.
    int GetRank() const;
    int GetFanRank() const;
    int GetFenroRank() const;
    static int GetFenroRank(int ninnzuu);

    bool CheckMakingBangumi() const;
    // The area that planning starts from; null if the table names none.
    Ptr<AreaData> GetSampleBookArea() const;

    // ==== Chance (app_data/random.cpp) ====

    // 0 to max - 1, in one draw. A `max` of 0 gives the raw draw.
    static int SRandom(int max);
    // -(max - 1) to max - 1, in two draws.
    static int SRandom2(int max);
    static void SetSRandomSeed(std::int64_t seed);
    // The next draw seeds the generator from the clock again, as the first draw of a new process does.
    static void ForgetSRandomSeed();
    // An index, picked by weight; -1 if none is hit.
    static int RandomChoice(const Array<int>& ratio);
    static int RandomChoice(const Array<int>& ratio, int ratioTotal);

    // ==== Staff (app_data/staff.cpp) ====

    int GetStaffNum() const;
    int GetStaffMax() const;
    int GetStaffUpkeep() const;
    int GetUpkeep() const;
    static int GetFacilityUpkeep();
    // The ids of about `max` people who answer a recruitment of this rank (0 to 99).
    Vector<int> GetRecruitList(int rank, int max);

    // ==== Fans (app_data/fans.cpp, trend_word.cpp) ====

    // Each rolls a change for every fan group and returns the window that shows and applies it, not yet pushed; null
    // if nothing would change.
    Ref<SubForm> ChangeSubscribers(int rank);
    Ref<SubForm> ChangeSubscribersPercent(int percent);
    Ref<SubForm> ChangeSubscribersUpDown(int value);
    // Makes the audience's leaning neutral and returns what it was.
    Array<int> UpdateMagazineTendency();
    // What people are talking about, top of the ranking first.
    Vector<TrendWord> GetTrendList();

    // ==== Maps (app_data/maps.cpp) ====

    // Moves the office, with its trophies, to the floor of this level.
    void ChangeOfficeLevel(int level);
    void LoadMapS(int id);
    void LoadMapD(int id);
    // Called when a floor is set up. The chips are the same on every floor, so there is nothing to do.
    void UpdateFloorChip(int floor);
    // Renders the thumbnails of the newest programmes that are on air or about to be.
    void MakeBangumiImage();

    // The node that a route came from, or, given a `priority`, that node if it is next door and else the cheapest one.
    static Ptr<RouteNode> GetNearNeighborNode(RouteGrid& nodeMap, int x, int y, Ptr<RouteNode> priority = nullptr);
    // The cell of the office furniture at (xi, yi) that is cheapest to walk up to; null if none was reached.
    Ptr<MapChip> GetLowestMapChip(const RouteGrid& nodeMap, int xi, int yi) const;
    static std::optional<LayerRange> GetLayerRange(int layer);
    static Array<Ref<Building>> BuildingVectorToArray(const VList<Ref<Building>>& vector);

    // ==== Event scripts (script/) ====
    //
    // A run goes on until a line opens a window or has to wait; the rest becomes a DelayEvent, held by that window or
    // put on the office's or the studio's list. Each returns the window that it left open, if any. An empty `argi`
    // means that there are no int arguments.

    Ref<SubForm> ExecEvent(int id, const ScriptText& args = std::nullopt, const Array<int>& argi = {});
    Ref<SubForm> ExecEventStudio(int id, const ScriptText& args = std::nullopt, const Array<int>& argi = {});
    // Counts an event as run and drops what is left of it from the office's list.
    void EndEvent(int id);

    Ref<SubForm> ExecuteScript(const ScriptRef& script, bool popup, const ScriptText& args = std::nullopt,
                               const Array<int>& argi = {}, int line = 0);
    Ref<SubForm> ExecuteScriptStudio(const ScriptRef& script, bool popup, const ScriptText& args,
                                     const Array<int>& argi, int line, Ptr<SCommandData> scmd);
    Ref<SubForm> ExecuteScript(const ScriptRef& script, bool popup, const ScriptText& args, const Array<int>& argi,
                               int line, DelayEventList& delayEvents, Ptr<SCommandData> scmd);
    // Runs one line that cannot wait. `script` is the script that it belongs to.
    Ref<SubForm> ExecuteScript(const ScriptLine& scr, bool popup, const ScriptText& args = std::nullopt,
                               const Array<int>& argi = {}, const ScriptRef& script = nullptr,
                               Ptr<SCommandData> scmd = nullptr);

    // One tick of the office's or the studio's list, at this hour of the day: resumes the scripts that are due.
    void UpdateDelayEvents(int hour);
    void UpdateDelayEventsStudio(int hour);
    // Goes on with a script on the office's list, as a window does when it closes.
    void ResumeEvent(const DelayEvent& event);

    // The number under which a table's script is saved; -1 for any other script.
    int GetDelayId(const ScriptRef& script) const;
    ScriptRef GetDelayScript(int delayId) const;
    // Copies of a script, or of just that line, in which `line` has the code `delayEventId` (-1 keeps its own).
    static ScriptRef AddSDelayScript(const ScriptRef& script, int line, int delayEventId);
    static ScriptRef CopyDelayScriptLine(const ScriptRef& script, int line, int delayEventId);
    // As above, with the line resized to `length` and ending in the command's id.
    static ScriptRef AddSDelayScript(const ScriptRef& script, int line, int delayEventId, int length,
                                     Ptr<SCommandData> scmd);
    static void SerializeScripts(OutputStream& os, const VList<Ref<Array<int>>>& scripts);
    static VList<Ref<Array<int>>> DeserializeScripts(InputStream& stream);
    // Who is speaking when `script` has come to its line `scr`.
    Ptr<Character> GetScriptChara(const ScriptLine& scr, const ScriptRef& script) const;

    // Whether every line of a condition script holds. `scmd` is the studio command that is being tested.
    bool CheckTermScript(const ScriptRef& terms, Ptr<SCommandData> scmd = nullptr);
    bool CheckTermScript(const ScriptLine& terms, Ptr<SCommandData> scmd = nullptr);
    static bool CheckSameTermScript(const ScriptRef& terms0, const ScriptRef& terms1);

    // Places a model on the studio map with its anchor at (xi, yi). A `frame` of -1 is the model's own.
    void BuildExec(int modelId, int xi, int yi, int frame, int buildeffect, int buildposition, Ptr<SCommandData> scmd);
    // Shows, and so grants, the bonuses of the piece that a command has just placed.
    void BuildParamUp(int modelId, int xi, int yi, int frame, int buildeffect, Ptr<SCommandData> scmd);
    // Scatters `num` icons of a parameter around a point.
    void AddEffectBuildBonusPara3(const Point& center, int param, int num, int offlen, int wait);
    // Walks a person of the studio (or of the expo, while that is open) to a piece, or with `direct` puts them there.
    void MoveRouteExec(int htype, int hindex, int modelId, int xi, int yi, int posIndex, bool direct,
                       Ptr<SCommandData> scmd = nullptr);
    void MoveRouteExec(const Human& human, Building& building, int posIndex, bool direct,
                       Ptr<SCommandData> scmd = nullptr);
    // Null if they are in the studio already.
    Ref<Human> AddStaffStudio(const Character& chara);

    // ==== The maker's score server (app_data/scores.cpp) ====

    static String MakeQuery(const String& key, const std::optional<String>& value);
    static String CgiRegistScoreURL(const std::optional<String>& m, const std::optional<String>& s,
                                    const std::optional<String>& r);
    static String CgiGetScoreURL(const std::optional<String>& m);
    static String CgiRankingURL(const std::optional<String>& m, const std::optional<String>& r,
                                const std::optional<String>& p);
    static Bytes CgiRegistScore(const std::optional<String>& m, const std::optional<String>& s,
                                const std::optional<String>& r);
    static Bytes CgiGetScore(const std::optional<String>& m);
    static Bytes CgiRanking(const std::optional<String>& m, const std::optional<String>& r,
                            const std::optional<String>& p);
    static Array<Bytes> PhpDlFile(const std::optional<String>& dir, const String& file);

    // ==== Numbers and plane geometry (app_data/geometry.cpp) ====

    static int Max(int a, int b) { return a < b ? b : a; }
    static int Min(int a, int b) { return a < b ? a : b; }
    // Halves round away from zero.
    static int RoundFloat(float value);
    // The sine of an angle in degrees, times `scale`, rounded.
    static int RotaryMotion(int angle, int scale);
    static int GetFig(std::int64_t value);
    static void Sort(Array<int>& list);
    static String Format(int v, int len, char16_t pad);

    // The smallest rectangle around both. Rect::Null adds nothing.
    static Rect CompositeRect(const Rect& rc1, const Rect& rc2);
    static Rect CompositeRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);
    // The same on 16-bit rectangles: the edges are found in 32 bits, and the result is cut back to 16.
    static ShortRect CompositeRect(const ShortRect& rc1, const ShortRect& rc2);
    static ShortRect CompositeRect(std::int16_t x1, std::int16_t y1, std::int16_t w1, std::int16_t h1, std::int16_t x2,
                                   std::int16_t y2, std::int16_t w2, std::int16_t h2);
    // Where the isometric grid lines through two points meet. With `side`, the one through the first runs down-right.
    static Point GetCrossPoint(int x1, int y1, int x2, int y2, bool side);
    static FixedArray<Point, 2> GetCrossPoint(int x1, int y1, int x2, int y2);
    static Point RotatePoint(int x, int y, int dir);
    static bool CheckPointInPolygon(int x, int y, const Array<Point>& aPoint);
    // Circles of a triangle, as {x, y, radius}.
    static FixedArray<float, 3> GetInscribedCircle(float ax, float ay, float bx, float by, float cx, float cy);
    static FixedArray<float, 3> GetCircumscribedCircle(float ax, float ay, float bx, float by, float cx, float cy);
    static FixedArray<float, 3> GetEscribedCircle(float ax, float ay, float bx, float by, float cx, float cy, int side);

    // ==== Isometric geometry: a cell is a diamond of 16 x 8 ====

    static int GetIsometricX(int xi, int yi, int stepX = 8);
    static int GetIsometricY(int xi, int yi, int stepY = 4);
    static Point GetIsometric(int xi, int yi);
    // The offsets are in quarter cells.
    static Point GetCellCenter(int xi, int yi, int ofsx = 0, int ofsy = 0);
    // To and from the top view, in which a cell is a plain rectangle.
    static int TransformTopViewX(int isoX, int isoY);
    static int TransformTopViewY(int isoX, int isoY);
    static Point TransformTopView(int isoX, int isoY);
    static int TransormIsometricViewX(int topX, int topY);
    static int TransormIsometricViewY(int topX, int topY);
    static Point TransormIsometricView(int topX, int topY);
    static Division GetEvenlyDivisionArea(int left, int right, int padding, int index, int max);
    // The overlap of two rectangles.
    static Rect GetContainRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);

    // ==== Body sprites (app_data/poses.cpp) ====

    // The sprite that shows a pose, named by its first sprite, facing `dir`.
    static int GetRotateBody(int sebId, int dir);
    int GetBodyFrame(int seb, int frame) const;

    // The drawing kit follows. Its bodies are in game/ui/.

    // ==== Windows and boxes ====

    // A window of this inner size, centred on the screen and moved down by `top`.
    void DrawWindow(Graphics& g, int width, int height, int top, const String& title, bool titleRed = false);
    void DrawBox(Graphics& g, int x1, int y1, int x2, int y2);
    void DrawBoxRing(Graphics& g, int x1, int y1, int y2);
    void DrawTalkBox(Graphics& g, int x1, int y1, int x2, int y2);
    static void DrawArcRect(Graphics& g, int x, int y, int w, int h, int r);
    static void FillArcRect(Graphics& g, int x, int y, int w, int h, int r);
    static void DrawFillArcRect(Graphics& g, int x, int y, int w, int h, int r, int fillColor, int lineColor);
    // The colours are those of the outline, the face, the light edges and the dark edges.
    static void Draw3DBox(Graphics& g, int x, int y, int width, int height, const FixedArray<int, 4>& colors);
    void DrawButton00(Graphics& g, int x, int y, int w, int h, bool active);
    void DrawRivaluWaku(Graphics& g, int x, int y, int w, int h, bool rival);
    void DrawBangumiSeisakuWaku(Graphics& g, int x, int y, int w, int h, bool select, bool active);

    // `value` is the first row on show, `maximum` the last row there is and `largeChange` how many rows show.
    void DrawVerticalScroll(Graphics& g, int x, int y, int w, int h, int value, int maximum, int largeChange);
    void DrawVerticalScroll2(Graphics& g, int x, int y, int w, int h, int value, int maximum, int largeChange);
    void DrawVerticalScrollSeb(Graphics& g, int x, int y, int h, int value, int maximum, int largeChange, int seb,
                               int type);
    static void DrawHorizontallScroll(Graphics& g, int x, int y, int w, int h, int value, int maximum, int largeChange);

    static bool IsTopForm(const FormBase& form);
    bool RemoveAllSubForms();
    // The newest programme of bangumiList_, if any.
    Ref<Bangumi> GetCurrentBangumi() const;
    // Whether a point lies strictly inside a rectangle, and whether two rectangles touch.
    static bool ColRect(int x, int y, int left, int top, int right, int bottom);
    static bool ColRect(int left1, int top1, int right1, int bottom1, int left2, int top2, int right2, int bottom2);
    static String CommaSeparate(std::int64_t value);

    // ==== Sprites. A size of -1 is the sprite's own. ====

    static void DrawSebScale(Graphics& g, int x, int y, const Ref<Seb>& seb, int frame, int width, int height);
    // Shows the given thousandths of the width and height.
    static void DrawSeb(Graphics& g, int x, int y, const Ref<Seb>& seb, const Array<Ref<Image>>& imgs, int frame,
                        int w1000, int h1000, int maxWidth = -1, int maxHeight = -1);
    static void DrawSeb(Graphics& g, int x, int y, const Ref<Seb>& seb, const Ref<Image>& img, int frame);
    // A later cell of a horizontal or vertical strip.
    static void DrawSebU(Graphics& g, int x, int y, const Ref<Seb>& seb, const Array<Ref<Image>>& imgs, int frame,
                         int ucnt);
    static void DrawSebU(Graphics& g, int x, int y, const Ref<Seb>& seb, const Array<Ref<Image>>& imgs, int frame,
                         int layer, int ucnt);
    static void DrawSebV(Graphics& g, int x, int y, const Ref<Seb>& seb, const Array<Ref<Image>>& imgs, int frame,
                         int vcnt);
    static void DrawSebReverse(Graphics& g, int x, int y, const Ref<Seb>& seb, int frame,
                               const Array<Ref<Image>>& imgs);
    static void DrawSebRepeat(Graphics& g, const Ref<ResourceManager>& res, int x, int y, int seb, int frame, int width,
                              int height = -1);
    static Rect GetBRectSeb(const Ref<Seb>& seb, int x, int y, int frame);

    // These draw only a ring around the opaque pixels, not the picture itself.
    void DrawOutline(Graphics& g, int x, int y, const Ref<Seb>& seb, const Array<Ref<Image>>& images, int frame,
                     int lineWidth, int color);
    void DrawOutline(Graphics& g, int x, int y, const Array<OutlinedSprite>& sprites, int lineWidth, int color);
    void DrawOutline(Graphics& g, int x, int y, const Ref<Image>& img, int u, int v, int w, int h, int lineWidth,
                     int color);

    // ==== People and models ====

    // `flag` holds GOBJPFLAG_* bits and `scale` is in per cent.
    void DrawHuman(Graphics& g, float x, float y, int sebId, int frame, int charaId, int bodyImgId, int boushiImgId,
                   int flag, int headDir, int scale, const std::optional<Rect>& clip, bool aura);
    void DrawHuman(Graphics& g, float x, float y, int sebId, int frame, int charaId, int flag = 0);
    void DrawHuman(Graphics& g, float x, float y, int sebId, int frame, const Human& human, int flag = 0);
    void DrawAura(Graphics& g, float x, float y, int sebId, int auraSebId, int auraframe,
                  const std::optional<Rect>& clip);

    void DrawChipModel(Graphics& g, const ChipModel& model, float x, float y, int frame, int layer = -1);
    void DrawChipModel(Graphics& g, const ChipModel& model, float x, float y);
    void DrawChipModel(Graphics& g, const ChipModel& model, const Rect& rect, int offY);
    void DrawBuildPanel(Graphics& g, int x, int y, int w, int h, bool active);
    Rect DrawBuildPanel(Graphics& g, int x, int y, int w, int h, bool active, const ChipModel& model);

    // Renders the programme's set into offBtmImage_.
    void MakeBangumiImage(const Ref<Bangumi>& bangumi);
    // Between these two, a screen 240 wide is scaled to fit between the side soft keys.
    static Graphics& BeginTempRender(Graphics& g);
    static Graphics& EndTempRender(Graphics& g, int height);

    // ==== Commands: a text, highlighted while `active`, with a finger if `cursor` is set and `form` is on top ====

    Rect DrawCommand(Graphics& g, const String& str, float x, float y, int anchor, bool active, int margin, bool cursor,
                     const FormBase& form, int frame);
    // Highlighted only while `form` is on top, with the text in `selectTextColor`.
    void DrawCommand(Graphics& g, const String& str, int x, int y, int anchor, bool active, int margin, bool cursor,
                     const FormBase& form, int frame, int selectTextColor);
    // Placed by a text format outside Japanese. Without `activeColor` the current colour stays.
    Rect DrawCommand(const TextFormat* lf, Graphics& g, const String& str, int x, int y, int anchor, bool active,
                     int margin, bool cursor, const FormBase& form, int frame,
                     std::optional<int> activeColor = std::nullopt);
    // Of a fixed width, with `x` as its left edge or as its centre.
    void DrawCommandFixed(Graphics& g, const String& str, int x, int y, int w, int anchor, bool active, bool cursor,
                          const FormBase& form, int frame);
    Rect DrawCommandCentered(Graphics& g, const String& str, float x, float y, float w, int anchor, bool active,
                             bool cursor, const FormBase& form, int frame);

    // ==== Balloons ====

    static int GetFukidashiY(int y, int fukidashiId, int time);
    void DrawFukidashi(Graphics& g, int x, int y, int fukidashiId, int time);
    void DrawFukidashiShinkirokuAura(Graphics& g, int x, int y, int fukidashiId, int para, int time);
    void DrawFukidashiText(Graphics& g, int x, int y, const String& text, int color, float scale);
    // The tail is on the right if `left` is 0, on the left if it is 1, and otherwise missing.
    void DrawSideFukidashi(Graphics& g, int x, int y, int w, int h, int left);
    void DrawSideFukidashi2(Graphics& g, int x, int y, int w, int h, int left);
    void DrawScenerioFukidashi(Graphics& g, int left, int right, int arrowX, int arrowY, const ChartScenario& scenario,
                               float scale);
    void DrawFukidashiSNS(Graphics& g, int x, int y, int w, int h, bool left);
    void DrawFukidashiWindow(Graphics& g, int x, int y, int width, bool tail = true);
    // Whether balloon `src` may replace balloon `dest`; -1 is no balloon.
    static bool CheckFukidashiPriority(int src, int dest);
    static int GetFukidashiPriority(int fukidashi);

    // ==== Gauges, bars and numbers ====

    void DrawGauge(Graphics& g, int x, int y, int w, int value, int max, int color);
    void DrawGauge(Graphics& g, int x, int y, int w, int value, int max, int color, int easing);
    void DrawArticleGauge(Graphics& g, int x, int y, int w, int value);
    void DrawYoubouGaugeBar(Graphics& g, int x, int y, std::int64_t val, std::int64_t max);
    void DrawProgressGaugeBar(Graphics& g, int x, int y, std::int64_t val, std::int64_t max);
    void DrawGaugeNanido(Graphics& g, int x, int y, std::int64_t val, std::int64_t max);
    void DrawGaugeHeart(Graphics& g, int x, int centerY, int val, int max);
    void DrawGaugeHeart2(Graphics& g, int x, int centerY, int val, int max);
    // Returns the right edge of the bar, for the figures that follow it.
    int DrawPowerGauge(Graphics& g, int x, int y, int value, int max);
    Rect DrawNoticeBar(Graphics& g, int left, int y, int h);
    Rect DrawNoticeBar2(Graphics& g, int left, int y, int h);
    // Returns its left edge.
    int DrawTyuumokubar(Graphics& g, int right, int y, const YoubouData& data);
    int GetTyuumokubarWidth(Graphics& g, const YoubouData& data) const;
    void DrawFukiBtmBar4TalentSelect(Graphics& g, int left, int top, const Character& chara, const GenruData& genru,
                                     const ThemeData& theme, TalentLabelPlace place = {});
    void DrawJobLevel(Graphics& g, float x, float y, int lv, int anchor = 17);
    void DrawArticleNum(Graphics& g, int seb, std::int64_t value, int x, int y);
    void DrawBangumiNum(Graphics& g, int seb, std::int64_t value, int x, int y, int anchor);

    // ==== Pop-up messages. A `key` groups them; -1 is no group when adding and every group otherwise. ====

    void AddPopupMessage(int id, const String& msg, int wait = 0);
    void AddPopupMessage(int id, const String& msg, int start, int length);
    void AddPopupMessage(int id, const String& msg, int key, int start, int length, int wait, bool isAnimation = true,
                         int character = -1, const Array<int>& arg = {});
    void AddPopupScriptBuffer(const ScriptLine& script, int popId, const String& popMsg, int charaId = -1,
                              int wait = 0);
    void ClearPopupMessages();
    void RemovePopupMessages(int key);
    void UpdatePopupMessage(int key = -1);
    void DrawPopupMessage(Graphics& g, int bottom, int key = -1, bool fukidashi = false);
    // One bar, outside the queue.
    void DrawPopupMessage(Graphics& g, int id, const String& text, int bottom);
    int GetPopupMessageHeight() const;
    std::optional<PopupMessage> GetPopupMessage(int key) const;

    // ==== The history ticker ====

    void AddHistory(const String& text, int wait, Ptr<Character> chara, int money);
    void AddHistory(int type, const String& text, int wait, Ptr<Character> chara, int money);
    void AddHistory(YuudouData& yuudou, int wait);
    void AddHistory(const String& text, int zikantai, int wait);
    // These start the fade-out.
    void RemoveHistory(Ptr<YuudouData> yuudou);
    void RemoveHistory(int type);
    bool ExistHistory(Ptr<YuudouData> yuudou) const;
    bool ExistHistory(int type) const;
    void UpdateHistory();
    void DrawHistory(Graphics& g, int top);
    // The row just below what DrawHistory(g, top) draws in this frame, or `top` where it draws nothing.
    int GetHistoryBottom(int top) const;
    // The same, for something that stands from `left` rightwards: below the lines that reach past `left` where they
    // come to rest, and so not for a line sliding in over it.
    int GetHistoryBottom(int top, int left) const;

    // ==== Effects. Some of them grant their reward as they play. ====

    void AddEffectSurplus(int x, int y, int value);
    void AddEffectPoint(int x, int y, int value);
    void AddEffectBuildBonusPara(EffectList& effects, int x, int y, int para, int value, int cmbcnt, int aisyou,
                                 int scale, int xi, int yi, int wait);
    void AddEffectBuildBonusPara3(EffectList& effects, int x1, int y1, int x2, int y2, int param, int value, int offH,
                                  int offLen, int wait);
    void AddEffectCombo(EffectList& effects, int x, int y, int num, int totalNum, int wait);
    void AddEffectBuildBonusTime(EffectList& effects, int x, int y, int index, int wait);
    void AddEffectWadaiUP(EffectList& effects, int x, int y, int charaId, int ninki, int wadai, int wait);
    void AddEffectTokui(EffectList& effects, int x, int y, int charaId, int genruId, int themeId, int wait);
    void AddEffectComAnimation(EffectList& effects, int seb, int cx, int cy, int wait);
    void AddEffectGameAnimation(EffectList& effects, int seb, int cx, int cy, int wait);
    void AddEffectGameAnimation(EffectList& effects, int seb, int cx, int cy, int scale, int wait);
    void AddEffectBuild(EffectList& effects, int seb, int sx, int sy, int tx, int ty, int depth, int wait);
    void AddEffectProof2(EffectList& effects, int x, int y, int h, int param, int humanid, int wait);
    void AddEffectBomb(int x, int y);
    void AddEffectProof(int x, int y, int h, int param, int humanid);
    void UpdateEffect(EffectList& effects);
    void UpdateDestructEffect(EffectList& effects);
    void UpdateEffect3D();
    void DrawEffect(Graphics& g, int camX, int camY, const EffectList& effects);
    void DrawEffect3D(Graphics& g, int ofsX, int ofsY, const Rect& clip);

    // ==== What lives as long as the process ====

    // By GRADE_*. The name of the top grade follows the language at start-up.
    static inline FixedArray<String, GRADE_SS + 1> GRADE_NAME = {u"", u"F", u"E", u"D", u"C", u"B", u"A", u"S", u"SS"};
    // Asks the next NewGame() to apply the carry-over.
    static inline bool HIKITSUGI = false;
    static inline int currentSaveSlot_ = 0;
    // The animation clocks of the drawing kit.
    static inline int drawCounter_ = 0;
    static inline int drawAuraCounter_ = 0;
    static inline Ref<Image> offBtmImage_;

    String platform_;  // the device's model
    Ref<Property> sysSave_;
    Ref<BootForm> frmBoot_;
    Ref<TitleForm> frmTitle_;
    Ref<GameForm> frmGame_;  // the title screen replaces it for each game

    Ref<ResourceManager> resNum_;
    Ref<ResourceManager> resCom_;
    Ref<ResourceManager> resUif_;
    Ref<ResourceManager> resTitle_;  // only while the title screen is open
    Ref<ResourceManager> resBody_;
    Ref<ResourceManager> resHead_;
    Ref<ResourceManager> resGame_;
    Ref<ResourceManager> resAward_;  // only during the award show
    Ref<ResourceManager> resFloor_;
    Ref<ResourceManager> resEvent_;
    Ref<ResourceManager> resSound_;
    Ref<ResourceManager> resChip_;
    bool stopTennisAnime_ = false;  // holds the ball still while a set's picture is drawn

    static inline Array<String> talks_;
    Array<String> manualTexts_;
    Array<String> eventMsgs_;
    Array<int> newsTypes_;
    Array<String> newsTitles_;
    Array<String> newsTexts_;

    RecordTable<AreaData> areaData_;
    RecordTable<ArticleData> articleData_;
    RecordTable<AwardData> awardData_;
    RecordTable<Character> characters_;
    RecordTable<ChipModel> chipModels_;
    RecordTable<EventData> eventData_;
    RecordTable<GenruData> genruData_;
    RecordTable<HikitsugiData> hikitsugiData_;
    RecordTable<ItemData> itemData_;
    RecordTable<JobData> jobData_;
    RecordTable<MapData> mapData_;
    RecordTable<PublicityData> publicityData_;
    RecordTable<RankupData> rankupData_;
    RecordTable<RecruitData> recruitData_;
    RecordTable<RokehanData> rokehanData_;
    RecordTable<SCommandData> scommandData_;
    RecordTable<SetData> setData_;
    RecordTable<SkillData> skillData_;
    RecordTable<ThemeData> themeData_;
    RecordTable<TrainingData> trainingData_;
    RecordTable<VisitAnimeData> visitAnimeData_;
    RecordTable<YoubouData> youbouData_;
    RecordTable<YuudouData> yuudouData_;
    RecordTable<ZimusyoData> zimusyoData_;
    RecordTable<ZissekiData> zissekiData_;

    // ==== What belongs to one game ====

    Ref<Property> save_;  // null while no game is running
    int saveLine_ = 0;
    std::optional<int> latestSaveRecord_;  // the record that the game was last saved to or loaded from
    Vector<String> strTable_;
    MoneyReports recordReports_{};

    Ref<Scene> scene_;
    Ref<Map> map_;   // the office
    Ref<Map> mapS_;  // the studio, during a shoot
    Ref<Map> mapD_;  // the hall, during the TV expo

    Ref<Bangumi> bangumi_;              // being planned or made
    Ref<Bangumi> bangumiTmp_;           // a stand-in for the set editor and the expo
    Vector<Ref<Bangumi>> bangumiList_;  // broadcast, newest first
    Array<Ref<Bangumi>> bangumiHyou_;   // the regular programme of each time slot, or null
    Array<int> bangumiTendency_;        // the audience's leaning by gender and by age, 0 to 6
    Array<int> fan_;                    // by age decade, men before women; 0 to 999 each
    Array<int> lastTalent_;             // the cast of the previous programme
    Array<int> boomTheme_;

    // The choices made for the last four programmes, newest first; -1 for none.
    Array<int> logKikakuChara_;
    Array<int> logSetChara_;
    Array<int> longHensyuuChara_;
    Array<int> logGenru_;
    Array<int> logTheme_;
    Array<int> logSetData_;
    Array<int> logArea_;

    Array<int> eventNum_;  // how often each event has run
    DelayEventList delayEvents_;
    DelayEventList delayEventsStudio_;
    // The arguments and line of the script that ran last. A nested run leaves its own to the lines after it.
    String scriptArgStrings_;
    Array<int> scriptArgInts_;
    int scriptIndex_ = 0;

    // The windows that were put aside for the set editor; absent at other times.
    std::optional<Vector<Ref<SubForm>>> tmpSubForms_;
    Vector<PopupMessage> popupMessages_;
    Vector<PopupScript> popupScriptBuffer_;
    Vector<Ref<TextHistory>> history_;
    EffectList effect_;
    EffectList effectOnScr_;
    EffectList objects_;                                   // the EFF3D_* effects
    FixedArray<int, FUKIDASHI_END> fukidashiHideFrame_{};  // ticks since each balloon was last seen

private:
    AppData();
    void Init();
    void TrySaveSystem();
    void SelectSlot(int slot);
    // The game as a save would hold it.
    Bytes WriteGame();
    void RecordMoneyHighScore();
    void LoadOffice();

    // For each effect, the number of its request in this frame (0 for none) and when it last started, in ms.
    FixedArray<int, RESSOUND_END> playSeTable_{};
    FixedArray<std::int64_t, RESSOUND_END> playSeTime_{};
    int playSeCount_ = 0;

    // The two canvases that outlines are composed on. They only ever grow.
    Ref<Image> imgOutline1_;
    Ref<Image> imgOutline2_;

    // What the talent label described last, and for how many draws running.
    struct {
        const Character* chara = nullptr;
        const GenruData* genru = nullptr;
        const ThemeData* theme = nullptr;
        int count = 0;
    } talentLabel_;
};

}  // namespace quendrast
