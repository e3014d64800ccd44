/*
 * Draws the notices that go with a window, and works out how a window must stand so that its bar
 * clears the studio's info bar. Each notice is drawn only while its form is on top. Floating bars
 * take their place from the screen's shape, and FitOverInfoBar makes the same upright test and
 * counts the same bar height, so these must change together.
 */
#include "game/screens/studio/bars/info_bar.h"
#include "game/screens/studio/bars/top_bar.h"
#include "game/screens/studio/game_form.h"
#include "game/screens/subwindow/kits.h"
#include "game/ui/form_manager.h"

namespace quendrast::windows {
namespace {

constexpr int ONE_LINE_BAR = 4;  // a frame of RESUIF_NOTICE
constexpr int PURCHASES_A_VISIT = 3;

int GetBarHeight() { return HeightOf(UifSprite(RESUIF_NOTICE), ONE_LINE_BAR); }

bool IsUpright(const SubForm& form) { return form.view_->GetGameWidth() < form.view_->GetGameHeight(); }

// Returns the middle of its text.
int DrawBar(Graphics& g, int top) {
    UifSprite(RESUIF_NOTICE)->Draw(g, 0, top, ONE_LINE_BAR);
    return top + GetBarHeight() / 2 + 1;
}

// Under the window on an upright screen, and otherwise along the bottom.
int DrawFloatingBar(Graphics& g, const SubForm& form, const Window& window) {
    const int height = form.view_->GetGameHeight();
    // Taking off the origin turns a place on the screen into one for drawing: height 240, bar 20
    // and origin 30 give 190, which lands at 220.
    return DrawBar(g, IsUpright(form) ? window.bottom + 1 : height - GetBarHeight() - g.GetOriginY());
}

void DrawBarText(Graphics& g, const String& text, int y, int color) {
    DrawLabelIn(g, text, 7, y, 226, color, CENTER_MIDDLE);
}

void DrawSpeaker(Graphics& g, const Window& window, int charaId) {
    Game().characters_[charaId]->Draw(g, 14, window.bottom + GetBarHeight() - 3, RESBODY_BUSTUP, 2);
}

constexpr int CLEARANCE = 2;  // between a floating bar and what the studio's info bar draws

const char16_t* DescribeTrend(std::optional<int> rank) {
    if (!rank) return u"トレンド急上昇中！";
    // The tests run from the best rank down and the first that fits wins, so rank 11 fails the
    // first two and takes the text for ranks up to 25.
    if (*rank <= 1) return u"全世界で話題の中心になっています";
    if (*rank <= 10) return u"今話題の番組として人気沸騰中です";
    if (*rank <= 25) return u"幅広い世代で支持されています";
    if (*rank <= 40) return u"多くのお茶の間が賑わっています";
    return u"ネットの一部で話題になっています";
}

}  // namespace

int GetPlanCost(Ptr<const GenruData> genru, Ptr<const ThemeData> theme, Ptr<const RokehanData> rokehan,
                const Array<int>& cast) {
    int cost = (genru ? genru->cost_ : 0) + (theme ? theme->GetCost() : 0) + (rokehan ? rokehan->GetVTRCost() : 0);
    for (const int id : cast) {
        // An id of -1 stands for no one, and is skipped before it can index characters_.
        if (id != -1) cost += Game().characters_[id]->GetSyutuenRyou(true);
    }
    return cost;
}

void DrawCostNotice(Graphics& g, const SubForm& form, const Window& window, int cost) {
    if (!AppData::IsTopForm(form)) return;
    const int y = DrawFloatingBar(g, form, window);
    DrawLabelIn(g, u"制作費", 7, y, 106, BLUE, CENTER_MIDDLE);
    DrawLabelIn(g, MoneyText(cost), 127, y, 106, Game().GetMoney() < cost ? RED : BLACK, CENTER_MIDDLE);
}

void DrawShopNotice(Graphics& g, const SubForm& form, const Window& window, int bought) {
    if (!AppData::IsTopForm(form)) return;
    const int y = DrawBar(g, window.bottom + 1);
    // The bar is already drawn, so it stays, without text or merchant, once 3 purchases are made.
    if (bought >= PURCHASES_A_VISIT) return;
    DrawBarText(g, Text(u"あと<co=60,100,200><0>ｺ</co>購入できます", PURCHASES_A_VISIT - bought), y, BLACK);
    DrawSpeaker(g, window, CHARA_MERCHANT);
}

void DrawItemNotice(Graphics& g, const SubForm& form, const Window& window, Ptr<const ItemData> item) {
    if (!AppData::IsTopForm(form)) return;
    const int y = DrawBar(g, window.bottom + 1);
    if (item && item->Check(ItemData::FLAG_DEVELOP_ONLY) && !Game().CheckMakingBangumi()) {
        DrawBarText(g, u"番組制作中に使用できます", y, RED);
    } else {
        DrawBarText(g, u"アイテムを使用できます", y, BLACK);
    }
    DrawSpeaker(g, window, CHARA_HISYO);
}

void DrawAwardNotice(Graphics& g, const SubForm& form, const Window& window, Ptr<const AwardData> award) {
    if (!AppData::IsTopForm(form)) return;
    const Rect bar = Game().DrawNoticeBar2(g, 0, window.bottom + 1, HeightOf(UifSprite(RESUIF_NOTICE)) + 17);
    if (!award) return;

    const auto inset = [&](int side) { return Rect(bar.X + side, bar.Y + 6, bar.Width - 2 * side, bar.Height - 11); };
    if (award->prizeCount_ > 0) {
        const String effect = Text(u"<co=60,100,200>設置効果:</co><0>", award->GetModel()->explain_);
        return DrawParagraph(g, effect, inset(7), BLACK, 4, Graphics::ANCHOR_DEFAULT);
    }
    // The wider inset leaves room for the two figures, who stand 17 from either end of the bar.
    DrawParagraph(g, award->explain_, inset(27), BLACK, 4);
    Game().DrawHuman(g, bar.X + 17, bar.GetBottom() - 4, RESBODY_STAND_R, 0, CHARA_HISYO);
    Game().DrawHuman(g, bar.GetRight() - 17, bar.GetBottom() - 4, RESBODY_STAND_D, 0, CHARA_SYATYOU);
}

void DrawTrendNotice(Graphics& g, const SubForm& form, const Window& window, std::optional<int> rank) {
    if (AppData::IsTopForm(form)) DrawBarText(g, DescribeTrend(rank), DrawFloatingBar(g, form, window), BLUE);
}

StandingOverStudio FitOverInfoBar(const SubForm& form, int originY, int top, int bottom) {
    const Ref<GameForm>& studio = Game().frmGame_;
    if (!studio || form.formMan_->GetDownForm().get() != studio.get()) return {};
    // On other screens the bar runs along the bottom, so lifting the window would not move it.
    if (!IsUpright(form)) return {.coversInfoBar = true};
    // The overlap is how far the bar and its clearance would run past the info bar's reach, and
    // the room is how far the window can rise before it meets the funds. With origin 20, top 10,
    // bottom 150, bar height 18, reach 180 and funds ending at 15, the overlap is 11 and the room
    // 15, so the lift is 11. With top 0 the room is 5, and the info bar is covered instead.
    const int overlap = originY + bottom + 1 + GetBarHeight() + CLEARANCE - studio::GetInfoBarReach(*studio);
    const int room = originY + top - studio::GetFundsBottom();
    if (overlap <= 0) return {};
    if (overlap > room) return {.coversInfoBar = true};
    return {.lift = overlap};
}

}  // namespace quendrast::windows
