// The final score: the points of every achievement, and three bonuses, counted up row by row.

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/reports/family.h"

namespace quendrast::windows {
namespace {

constexpr int ROWS = SubForm::SHOW_LIST_NUM_4;
// A row is {id, points}. The id is an achievement's, or one of these.
enum { ROW_ID, ROW_POINTS };
enum { BONUS_GENRUS = -1, BONUS_THEMES = -2, BONUS_TALENTS = -3 };
constexpr FixedArray BONUS_NAMES{u"ｼﾞｬﾝﾙのﾚﾍﾞﾙ合計", u"ﾃｰﾏのﾚﾍﾞﾙ合計", u"ﾀﾚﾝﾄのﾗﾝｸ合計"};

// The form's generic fields, under the names that this window gives them.
struct Score {
    SubForm& form;

    Array<Array<int>>& Rows() const { return form.qlist1_; }
    int& Total() const { return form.value1_; }
    bool IsCounted() const { return form.value2_ != 0; }
    // After a short wait, a row takes two frames.
    int GetCountingTime() const { return std::max(form.frame_ - 10, 0); }
};

template <class Topic>
int SumLevels(const RecordTable<Topic>& table) {
    int sum = 0;
    for (const Topic& topic : table) sum += topic.IsFound() ? topic.level_ : 0;
    return sum;
}

void Init(SubForm& form) {
    Array<Ptr<ZissekiData>> completed = Game().zissekiData_.Select(
        [](const ZissekiData& achievement) { return achievement.state_ >= ZissekiData::STATE_CLEAR; });
    std::ranges::stable_sort(completed, {}, [](Ptr<ZissekiData> achievement) { return achievement->sort_; });
    int talentRanks = 0;
    for (const Ptr<Character> talent : Character::GetTalentList(true)) talentRanks += talent->GetNinkiRank();

    Array<Array<int>>& rows = Score{form}.Rows();
    rows.Clear();
    for (const Ptr<ZissekiData> achievement : completed) rows.Add({achievement->id_, achievement->clearPoint_});
    rows.Add({BONUS_GENRUS, SumLevels(Game().genruData_)});
    rows.Add({BONUS_THEMES, SumLevels(Game().themeData_)});
    rows.Add({BONUS_TALENTS, talentRanks});
}

void Count(Score score) {
    const int time = score.GetCountingTime();
    if (time % 2 == 0) return;
    const int row = time / 2;
    if (!score.Rows().HasIndex(row)) {
        // The list comes to rest with its last rows in view.
        score.form.select_ = score.Rows().Size() - (ROWS - 1);
        score.form.value2_ = 1;
        return;
    }
    score.Total() += score.Rows()[row][ROW_POINTS];
    // The list follows the count a row behind: the row just added comes into view with the next.
    score.form.scrollValue_ = std::max(row - ROWS, 0);
}

// Records the score, and opens carry-over and the fast speed for the games to come.
void EndTheGame(int score) {
    AppData& game = Game();
    const bool record = score > game.GetHighScore();
    if (record) {
        game.SetHighScore(score);
        game.sysSave_->strs[SYSSAVES_HIGHSCORE_NAME] = StationName();
    }
    game.ExecEvent(record ? EventData::ID_ED_HIGHSCORE : EventData::ID_ED_LOWSCORE,
                   Arguments(StationName(), AppData::CommaSeparate(score)));
    game.ExecEvent(EventData::ID_ED_FIN);
    SaveInt(SAVEI_ENDING) = 1;
    SystemInt(SYSSAVEI_OPEN_HIGHSPEED) = 1;
    game.MakeHikitsugi();
    game.SaveSystem();
}

void Update(SubForm& form) {
    const Score score{form};
    Advance(form.frame_);
    if (!score.IsCounted()) return Count(score);
    Advance(form.frame2_);
    ScrollTable(form, score.Rows().Size(), ROWS);
    if (!SelectPressed()) return;
    EndTheGame(score.Total());
    form.Pop();
}

void DrawRow(Graphics& g, const ListRow& row, int id, int points) {
    const Rect name(row.rect.X + 3, row.rect.Y, 170, row.rect.Height);
    if (row.index % 2 == 0)
        g.FillRect(row.rect.X + 1, row.rect.Y, row.rect.Width - 4, row.rect.Height, Rgb(214, 249, 146));
    if (id >= 0) {
        Game().zissekiData_[id]->DrawName(g, name, name.GetRight());
    } else {
        DrawLabel(g, BONUS_NAMES[BONUS_GENRUS - id], name.X + 6, row.middle, BLACK, LEFT_MIDDLE);
    }
    GUtil::DrawNumImage(g, RESNUM_NUM17, points, name.GetRight() + 29, row.middle, 0, RIGHT_MIDDLE);
}

void Draw(SubForm& form, Graphics& g) {
    const Score score{form};
    const Window window = DrawStandardWindow(g, form, {.title = u"エンディング", .top = 89, .bottom = 4});
    const Rect stage = DrawStage(g, window, 6);
    const int cheer = score.IsCounted() ? form.frame2_ : -1;
    DrawCheering(g, CHARA_HISYO, stage.X + 16, stage.GetBottom() - 1, cheer);
    DrawCheering(g, CHARA_SYATYOU, stage.GetRight() - 16, stage.GetBottom() - 1, cheer);
    const Point centre = stage.GetCenter();
    DrawScaled(g, ComSprite(RESCOM_GRADE), centre.X, centre.Y - 10, ZissekiData::GetClearPointRank(score.Total()),
               CENTER_MIDDLE, 2);
    GUtil::DrawNumImage(g, RESNUM_NUM9, score.Total(), centre.X, centre.Y + 12, 0, CENTER_MIDDLE);

    const Edges& box = window.box;
    const int shown = std::min(score.GetCountingTime() / 2 + 1, score.Rows().Size());
    for (const ListRow& row : GetListRows(form, {box.left + 1, box.top + 4, box.width - 2, 18}, 18, shown, ROWS)) {
        DrawRow(g, row, score.Rows()[row.index][ROW_ID], score.Rows()[row.index][ROW_POINTS]);
    }
    if (!score.IsCounted()) return;
    DrawTableScroll(g, form, window, score.Rows().Size(), ROWS);
    TapAnywhereElse();
}

}  // namespace

WindowType EndingWindow() {
    return {.type = SubForm::TYPE_CLEAR_POINT, .init = Init, .update = Update, .draw = Draw, .backKey = BackSelects};
}

}  // namespace quendrast::windows
