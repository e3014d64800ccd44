/*
 * Draws the two high-score pages over a small scene. Init picks the guest, the staff and the
 * talent once, so the scene stays the same while the player turns pages. Update changes only the
 * page and the frame counter or leaves the form, and Draw works from these. The scene and the
 * record are drawn inside the shifted origin that Draw sets up.
 */
#include "game/screens/title/rank_form.h"

#include "game/data/progress/zisseki_data.h"
#include "game/screens/title/cast.h"
#include "game/screens/title/page_arrows.h"
#include "game/ui/gutil.h"
#include "graphics/scopes.h"
#include "shell/canvas.h"
#include "text/language.h"

namespace quendrast {
namespace {

constexpr int GUESTS = 24;
constexpr int LAST_YEAR = 16;
constexpr int COLOR_STATION_NAME = Rgb(0, 0, 60);

struct Post {
    int x;
    int pose;
};
// Where each member of staff stands and in which pose, by position in staffList_.
constexpr FixedArray<Post, 4> CREW{
    {{152, RESBODY_S_CAMERA0_L}, {86, RESBODY_S_KANPE0_U}, {168, RESBODY_S_SYOUMEI0_L}, {68, RESBODY_S_ROKUON0_U}}};

}  // namespace

RankForm::RankForm() : MyFormBase(FORMID_RANK) {}

String RankForm::ToString() const { return Concat(u"RankForm:", state_); }

bool RankForm::Init() {
    MyFormBase::Init();
    chara_ = AppData::SRandom(GUESTS);
    ChangeState(STATE_TOP);
    Cast staff =
        apdat_->characters_.Select([](const Character& person) { return person.type_ == Character::TYPE_STAFF; });
    // DrawScene uses an index into this list for CREW as well, so the list must not grow longer
    // than CREW.
    staffList_ = DrawCast(staff, CREW.Size());
    Cast talents = ListTitleCast(Character::TYPE_TALENT);
    // May be null, in which case DrawScene leaves the talent out.
    talent_ = DrawCast(talents, 1).FirstElement();
    return true;
}

void RankForm::ChangeState(int state) {
    state_ = state;
    SetSoftLabel(SOFT_NONE, SOFT_MODORU);
}

bool RankForm::Update() {
    MyFormBase::Update();
    // Returns to 0 just before the largest int, so the addition cannot overflow.
    frame_ = (frame_ + 1) % std::numeric_limits<int>::max();
    if (canvas_->CheckKeyRepeat(KEY_LEFT) || canvas_->CheckKeyRepeat(KEY_RIGHT)) {
        // With two pages a step either way ends on the other one, so both keys share this line. A
        // third page would need a direction.
        page_ = (page_ + 1) % PAGE_END;
    } else if (apdat_->IsPushSoftLabel(SOFT_MODORU)) {
        Pop();
    }
    return true;
}

void RankForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    // Centres a 240 by 240 area and lowers it by 13. A view 320 wide moves the origin 40 to the
    // right.
    const OriginScope origin(g, (view_->GetGameWidth() - 240) / 2, (view_->GetGameHeight() - 240) / 2 + 13, false);
    // The tab separates the values for <0> and <1>, so the first page reads 1/2.
    apdat_->DrawWindow(g, 200, 170, 0, LT(u"ハイスコア <0>/<1>", Concat(page_ + 1, u"\t", PAGE_END)));
    AddPageArrows(g, 44, 192, 44, frame_);
    const String heading = page_ == PAGE_POINTS ? LT(u"最高クリアポイント") : LT(u"<0>年までの最高資金", LAST_YEAR);
    g.DrawString(heading, 120, 59, Graphics::ANCHOR_CENTER, GUtil::COLOR_DARK_BLUE);
    DrawScene(g);
    DrawRecord(g);
}

void RankForm::DrawScene(Graphics& g) const {
    apdat_->resEvent_->DrawSeb(g, 29, 78, RESEVENT_BG7);
    apdat_->resEvent_->DrawSeb(g, 130, 140, RESEVENT_IRAI_CHARA00_D, chara_);
    if (talent_) talent_->Draw(g, 110, 140, RESBODY_S_MIKE_STAND_R, 0);
    for (int i = 0; i < staffList_.Size(); i++) staffList_[i]->Draw(g, CREW[i].x, 155, CREW[i].pose, 0);
}

void RankForm::DrawRecord(Graphics& g) const {
    const bool points = page_ == PAGE_POINTS;
    const std::int64_t value = points ? apdat_->GetHighScore() : apdat_->GetMoneyHighScore();
    const String& station = apdat_->sysSave_->strs[points ? SYSSAVES_HIGHSCORE_NAME : SYSSAVES_MONEY_HIGHSCORE_NAME];
    g.DrawString(station, 120, 166, Graphics::ANCHOR_CENTER, COLOR_STATION_NAME);

    // In English the label starts at 48 instead of 58 and the value ends at 196 instead of 186,
    // which leaves 20 more for the text.
    const int spread = En() ? 10 : 0;
    const String unit = Language::GetLanguage() == Languages::Chinese ? u"点" : u"P";
    g.DrawString(LT(u"ﾊｲｽｺｱ"), 58 - spread, 186, Graphics::ANCHOR_DEFAULT, GUtil::COLOR_DARK_BLUE);
    g.DrawString(points ? UNI(unit, value) : YEN(value), 186 + spread, 186, Graphics::ANCHOR_RIGHT, GUtil::COLOR_BLACK);

    // The grade belongs to clear points alone, and a score below 1 earns none.
    if (!points || value < 1) return;
    const MatrixScope large(g, Matrix::Scale(2, 2));
    apdat_->resCom_->DrawSebAnchor(g, 120, 100, RESCOM_GRADE, ZissekiData::GetClearPointRank(value),
                                   Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
}

}  // namespace quendrast
