// What the studio screen draws in a frame and in which order, and the layer that holds the map's picture.
#include <algorithm>

#include "core/config.h"
#include "core/log.h"
#include "game/screens/studio/bars/info_bar.h"
#include "game/screens/studio/bars/top_bar.h"
#include "game/screens/studio/editor/editor.h"
#include "game/screens/studio/paint.h"
#include "game/screens/studio/scene.h"
#include "game/screens/studio/shoot/buttons.h"
#include "game/screens/studio/shoot/panels.h"
#include "game/screens/studio/view/view.h"
#include "game/ui/form_manager.h"
#include "graphics/offscreen.h"

namespace quendrast {

using namespace studio;

namespace {

constexpr int LAYER_MIN_ZOOM = 60;  // the layer never grows past what this zoom would read, in per cent
constexpr int PIECE_SLACK = 16;     // how far a close-up's piece may move between the layout and the render
constexpr int AUDIENCE_PANEL_PROGRESS = 60;
constexpr int POPUP_BOTTOM_MARGIN = 23;
constexpr int REQUEST_BAR_MARGIN = 57;  // leaves room for the research points
constexpr int REQUEST_BAR_GAP = 2;
constexpr int READ_MARGIN = 1;

// These windows reach down over the info bar.
constexpr FixedArray TALL_WINDOWS{SubForm::TYPE_BANGUMI_SEISAKU, SubForm::TYPE_GENRU_SELECT, SubForm::TYPE_THEME_SELECT,
                                  SubForm::TYPE_TALENT_SELECT_LIST, SubForm::TYPE_VTR_ROKEHAN_LIST};

// The screen shows only part of the layer; the close-ups may enlarge pieces beside that part. A pixel around each
// area is added for the sampling at its edges, and `pieceSlack` more around the pieces.
std::vector<Rect> GetReadAreas(const GameForm& form, int pieceSlack = 0) {
    std::vector<Rect> areas;
    for (const Rect& source : GetCloseUpSources(form)) areas.push_back(source);
    if (const auto caption = GetCaptionCloseUpSource(form)) areas.push_back(*caption);
    for (Rect& area : areas) area = GUtil::ContractRect(area, -pieceSlack);
    areas.insert(areas.begin(), {GameForm::VIEW_X, GameForm::VIEW_Y, form.GetGameWidth(), form.GetGameHeight()});
    for (Rect& area : areas) area = GUtil::ContractRect(area, -READ_MARGIN);
    return areas;
}

bool IsPlaying(const GameForm& form) {
    return form.state_ == GameForm::STATE_MAIN || form.state_ == GameForm::STATE_STUDIO;
}

void Darken(Graphics& g, const Screen& screen, int alpha) {
    if (alpha != 0) Veil(g, {0, 0, screen.width + 1, screen.height}, Graphics::BLACK, alpha);
}

// Goes black in `ramp` frames, stays so for `hold` and comes back in `ramp`.
int Blackout(int frame, int ramp, int hold) {
    return frame < ramp + hold ? Ease(0, 255, ramp, frame) : Ease(255, 0, ramp, frame - ramp - hold);
}

void DrawFades(const GameForm& form, Graphics& g, const Screen& screen) {
    if (form.fadeType_ != GameForm::FADE_NONE) {
        const int from = form.fadeType_ == GameForm::FADE_OUT ? 0 : 255;
        Darken(g, screen, Ease(from, 255 - from, FADE_FRAMES, form.fadeFrame_));
    }
    if (form.state_ == GameForm::STATE_REMOVAL) Darken(g, screen, Blackout(form.frame_, 20, 20));
    if (form.bonusFade_) Darken(g, screen, Blackout(form.bonusFadeFrame_, 10, 20));
}

// A sponsor's credits fill the view while it is presented; the people's balloons would run into them.
bool ShowsSponsorCredits(const GameForm& form) {
    if (form.state_ != GameForm::STATE_STUDIO || form.mode_ != GameForm::MODE_NONE || !Game().mapS_) return false;
    const Ref<Bangumi>& making = Game().bangumi_;
    return making && making->IsRunEffSponsor() && !making->IsRunEffStaff();
}

void DrawWorld(const GameForm& form, Graphics& g) {
    const Ref<Image> world = form.offGameScreen_->GetImage();
    ScopedValue balloons(world->IsRenderBalloon, !ShowsSponsorCredits(form));
    g.DrawScaledImage(world, GameForm::VIEW_X, GameForm::VIEW_Y, GameForm::VIEW_W, GameForm::VIEW_H, GameForm::VIEW_X,
                      GameForm::VIEW_Y, form.GetGameWidth(), form.GetGameHeight());
}

void DrawBottomPanels(GameForm& form, Graphics& g) {
    const Ref<SubForm> window = RefCast<SubForm>(form.formMan_->GetTopForm());
    const bool covered = window && (TALL_WINDOWS.Contains(window->type_) || window->CoversInfoBar());
    if (!covered && Game().CheckAlreadyEvent(EventData::ID_HAZIMETE_BANGUMI_SAKUSEI)) {
        OriginScope centred(g, (form.GetGameWidth() - BASE_WIDTH) / 2, 0, true);
        form.DrawInfo(g);
    }
    const Ref<Bangumi>& making = Game().bangumi_;
    if (making && making->maikingProcess_ == Bangumi::FPROC_KIKAKU && form.Active() &&
        making->GetMakingProgress() >= AUDIENCE_PANEL_PROGRESS) {
        DrawAudiencePanel(form, g);
    }
}

// The letter that the programme in production answers, or else the newest one that was answered. Where the ticker's
// lines reach over to it, it stands below them.
void DrawRequestBar(const GameForm& form, Graphics& g, const Screen& screen) {
    AppData& game = Game();
    const auto answersLetter = [](const Bangumi& bangumi) { return bangumi.GetYoubou() != nullptr; };
    const Ref<Bangumi> answer =
        game.bangumi_ && answersLetter(*game.bangumi_) ? game.bangumi_ : FindFirst(game.bangumiList_, answersLetter);
    if (!answer) return;
    const YoubouData& request = *answer->GetYoubou();
    const int right = screen.width - REQUEST_BAR_MARGIN;
    const int left = right - game.GetTyuumokubarWidth(g, request);
    const int top = ShowsTicker(form) ? game.GetHistoryBottom(GameForm::VIEW_Y, left) : GameForm::VIEW_Y;
    // Its label would be cut through by a window over it, and the bar without its label tells nothing.
    const RectF bar(static_cast<float>(left), static_cast<float>(top + REQUEST_BAR_GAP),
                    static_cast<float>(right - left), static_cast<float>(HeightOf(Uif(RESUIF_TYUUMOKU_BAR))));
    if (FindWindowCover(form, g).Hides(bar)) return;
    game.DrawTyuumokubar(g, right, top + REQUEST_BAR_GAP, request);
}

void DrawOverMap(GameForm& form, Graphics& g, const Screen& screen) {
    DrawRequestBar(form, g, screen);
    DrawFunds(form, g);
    if (form.state_ == GameForm::STATE_AWARD) return;
    if (!form.buildSetMode_) DrawParamUpMarks(form, g);
    if (IsHighQuality()) Game().DrawEffect(g, -form.GetViewOffsetX(), -form.GetViewOffsetY(), Game().effectOnScr_);
    if (form.state_ == GameForm::STATE_STUDIO || form.state_ == GameForm::STATE_SET_MODE) form.DrawStudio(g);
}

void DrawMessages(GameForm& form, Graphics& g, const Screen& screen) {
    if (IsPlaying(form)) {
        const int bottom = screen.height - POPUP_BOTTOM_MARGIN;
        OriginScope centred(g, screen.BarLeft(), 0, true);
        ClipScope clip(g, GameForm::VIEW_X, GameForm::VIEW_Y, GameForm::VIEW_W, bottom - GameForm::VIEW_Y);
        Game().DrawPopupMessage(g, bottom);
    }
    if (ShowsTicker(form)) Game().DrawHistory(g, GameForm::VIEW_Y);
}

void DrawState(GameForm& form, Graphics& g, const Screen& screen) {
    const int state = form.state_;
    form.errLine_ = 2;
    // Only the office slides the info bar; elsewhere it jumps.
    if (state != GameForm::STATE_MAIN || !form.Active()) {
        form.scrollPosition_ = SaveInt(SAVEI_INFOSCROLL) * GameForm::INFO_STEP;
    }
    if (state != GameForm::STATE_FENRO) form.DrawTopBar(g);
    DrawWorld(form, g);
    if (state == GameForm::STATE_STUDIO) DrawSkillInserts(form, g);
    if (IsPlaying(form)) form.DrawRegular(g);
    if (state != GameForm::STATE_AWARD && state != GameForm::STATE_FENRO) DrawBottomPanels(form, g);
    if (form.IsEditing()) DrawEditorOverlay(form, g);
    DrawLocationWindow(form, g);
    state == GameForm::STATE_FENRO ? form.DrawFenro(g) : DrawOverMap(form, g, screen);
    if (form.mode_ != GameForm::MODE_NONE && IsPlaying(form) && Game().bangumi_) DrawShootingBanner(form, g);
    if (form.Active()) DrawMessages(form, g, screen);
    if (state == GameForm::STATE_AWARD) {
        Darken(g, screen, 128);
        return form.DrawAward(g);
    }
    form.errLine_ = 33;
}

}  // namespace

void GameForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    const Screen screen(*this);
    FitViewToScreen(*this);
    errFunc_ = 2;
    errLine_ = 0;
    UpdateCameraPostion();
    try {
        DrawState(*this, g, screen);
    } catch (const std::exception& error) {
        Log::Print(Concat(u"errLine=", errLine_));
        Log::Info(error);
        throw;
    }
    DrawFades(*this, g, screen);

    const int barBottom = screen.infoTop + BOTTOM_INFO_BAR_HEIGHT;
    if (barBottom < screen.height) GUtil::DrawSebScale(g, 0, barBottom, Uif(RESUIF_BTMBAR), 0, screen.width, -1);
    if (Config::DEBUG && !formMan_->IsPause() && !formMan_->capturing_) {
        DrawNumber(g, RESNUM_NUM31, formMan_->GetFps(), 2 * GlyphWidth(RESNUM_NUM31), 8, RIGHT_TOP);
    }
    errFunc_ = -1;
}

int GameForm::GetGameWidth() const { return DivOrZero((view_->GetGameWidth() - VIEW_X) * 100, scale_); }

int GameForm::GetGameHeight() const { return DivOrZero((view_->GetGameHeight() - VIEW_Y) * 100, scale_); }

bool GameForm::StaticRender(Graphics& g, Offscreen&) {
    if (!resetOffscreen_) return false;
    Game().scene_->StaticRender(g, *GetShownMap(), GetViewOffsetX(), GetViewOffsetY());
    resetOffscreen_ = false;
    return true;
}

bool GameForm::RenderGameScreen(Graphics& g, Offscreen& offscreen) {
    FitViewToScreen(*this);
    // Under a window the layer keeps its last picture.
    if (!drawForce_ && !offscreen.IsEmpty() && !Active()) return false;
    if (!Game().save_ || !GetShownMap()) return false;
    drawForce_ = false;

    ScopedValue wholeWidth(VIEW_W, view_->GetGameWidth());
    ScopedValue wholeHeight(VIEW_H, view_->GetGameHeight());
    UpdateCameraPostion();
    offscreen.SetStaticsTransform(GetViewOffsetX(), GetViewOffsetY(), 0, 1, 1);
    offscreen.SetDynamicsTransform(GetViewOffsetX(), GetViewOffsetY(), 0, 1, 1);
    if (resetOffscreen_) offscreen.RenderStatics();

    Scene& scene = *Game().scene_;
    scene.DynamicRender(g, *GetShownMap());
    if (state_ == STATE_STUDIO && Game().bangumi_ && Programme().IsRunEffSponsor()) DrawSponsorSilhouette(*this, g);
    if (Active() && state_ != STATE_AWARD && state_ != STATE_FENRO) scene.RenderEffect(g);
    offscreen.SetDrawnAreas(GetReadAreas(*this));
    return true;
}

namespace studio {

bool ShowsTicker(const GameForm& form) {
    const bool hasTicker = IsPlaying(form) || form.state_ == GameForm::STATE_SET_MODE;
    return form.Active() && hasTicker && !form.IsSuspendMake() && !form.buttons_->subBtnList_;
}

void FitViewToScreen(GameForm& form) {
    const int width = form.view_->GetGameWidth() - GameForm::VIEW_X;
    const int height = form.view_->GetGameHeight() - GameForm::VIEW_Y;
    // A picture kept from another size would leave part of the view empty, so even under a window the map is drawn
    // once more at the new one.
    if (width != GameForm::VIEW_W || height != GameForm::VIEW_H) {
        form.ResetOffscreen();
        form.drawForce_ = true;
    }
    GameForm::VIEW_W = width;
    GameForm::VIEW_H = height;
}

// The layer is as large as what the screen and the close-ups read at the present zoom, so it shrinks as the view
// zooms in; growing or shrinking it only redraws it.
Ref<Offscreen> CreateWorldLayer(GameForm& form) {
    const auto gameScreenLayout = [&form] {
        const auto zoomedOut = [](int length) { return length * 100 / LAYER_MIN_ZOOM + 1; };
        int width = 0;
        int height = 0;
        for (const Rect& area : GetReadAreas(form, PIECE_SLACK)) {
            width = std::max(width, area.GetRight());
            height = std::max(height, area.GetBottom());
        }
        return Offscreen::Layout{std::min(width, zoomedOut(form.view_->GetGameWidth())),
                                 std::min(height, zoomedOut(form.view_->GetGameHeight())), Image::Format::ARGB32,
                                 Image::Filter::Point};
    };
    return Offscreen::CreateOffscreen(
        [&form](Graphics& g, Offscreen& layer) { return form.RenderGameScreen(g, layer); },
        [&form](Graphics& g, Offscreen& layer) { return form.StaticRender(g, layer); }, gameScreenLayout, 0, 1,
        static_cast<const FormBase*>(&form));
}

}  // namespace studio
}  // namespace quendrast
