// How each effect looks at each of its frames.
#include "core/math/graph.h"
#include "core/math/morvo_math.h"
#include "game/data/people/character.h"
#include "game/data/people/job_data.h"
#include "game/screens/studio/game_form.h"
#include "game/sim/programmes/bangumi.h"
#include "game/ui/anchors.h"
#include "game/ui/gutil.h"
#include "game/ui/kit/caption_balloon.h"
#include "game/ui/kit/effect_records.h"
#include "graphics/mesh_manager.h"
#include "graphics/scopes.h"
#include "text/language.h"
#include "text/text_layout.h"

namespace quendrast {
namespace {

using namespace effect;

// Draws visual effects from records of integers, each picture following from the record's frame
// number alone. DrawEffect walks a list and gives each record that has finished waiting to a
// short-lived Painter, which subtracts the camera and picks the drawing method by type.
// DrawEffect3D does the same for objects with a height above the ground, and both share DrawProof.
// Frames are only read here, never advanced, so drawing twice shows the same picture. Alpha,
// scale, clip and depth are mostly changed through scopes that end with the method or block that
// opened them.
constexpr int OPAQUE = 255;
constexpr int BONUS_DIGITS = RESNUM_NUM18;
constexpr int RISE_FRAMES = 24;  // of a bonus that floats up before it bursts

constexpr int DEPTH_LAYER_MAP = 1;
constexpr int DEPTH_LAYER_AIR = 3;

// At full opacity the scope is created switched off. The result has to be kept in a variable,
// because the fade ends when it is destroyed.
AlphaScope Fade(Graphics& g, int alpha) { return AlphaScope(g, alpha, alpha < OPAQUE); }

// The NG icon hops, a sparkle covers it, and it comes out as what was gained.
void DrawProof(AppData& game, Graphics& g, int x, int y, int frame, int param) {
    // On the reward frame itself no icon is drawn. The swap from the typo icon to the gained one
    // happens there, under the sparkle.
    if (frame != Proof::REWARD_FRAME) {
        const bool mended = frame > Proof::REWARD_FRAME;
        // Just after the swap the new icon sits two pixels lower, then springs back up after frame
        // 23.
        const int dip = mended && frame <= 23 ? 2 : 0;
        game.resCom_->DrawSebAnchor(g, x, y - Graph::Easing(-5, 8, 7, frame, 50) + dip - 3, RESCOM_ICON_PARA,
                                    mended ? param : Bangumi::PARAM_TYPO, anchors::TOP_CENTER);
    }
    Seb& sparkle = *game.resGame_->seb[RESGAME_EFFECT_NG0];
    // The sparkle's first picture fades in and waits until frame 16, then the others play, and the
    // last one is held while it fades out. With 8 pictures the fade-out starts at frame 24.
    const int frames = sparkle.GetMaxFrame();
    const int burst = frame - 16;
    int alpha = OPAQUE;
    if (burst < 0) alpha = Graph::Easing(0, OPAQUE, 6, frame, 0);
    if (burst >= frames) alpha = Graph::Easing(OPAQUE, 0, 3, burst - frames, 0);
    // Opened only after the icon has been drawn, so the fade touches the sparkle alone.
    const AlphaScope fade = Fade(g, alpha);
    // The inner limit skips picture 0 once the burst has begun, and the outer one holds the last
    // picture during the fade-out.
    sparkle.Draw(g, x, y - 1, burst < 0 ? 0 : std::min(std::max(burst, 1), frames - 1));
}

// One effect record, seen from a camera.
class Painter {
public:
    // Keeps a reference to the record, so a Painter must not outlive it. DrawEffect uses each one
    // for a single call.
    Painter(AppData& game, Graphics& g, Point camera, const Array<int>& record)
        : game_(game),
          g_(g),
          camera_(camera),
          record_(record),
          frame_(record[EFFP_FRAME]),
          x_(record[EFFP_X] - camera.X),
          y_(record[EFFP_Y] - camera.Y) {}

    void Draw() const {
        // A type without a case draws nothing.
        switch (record_[EFFP_TYPE]) {
            case EFF_SURPLUS: return DrawSurplus();
            case EFF_POINT: return DrawPoint();
            case EFF_BUILD_BONUS_PARA: return DrawBuildBonus();
            case EFF_BUILD_BONUS_TIME: return DrawTimeBonus();
            case EFF_COM_ANIM: return DrawCommonAnimation();
            case EFF_GAME_ANIM: return DrawGameAnimation();
            case EFF_BUILD: return DrawBuild();
            case EFF_TOKUI: return DrawSpeciality();
            case EFF_WADAI_UP: return DrawTopicUp();
            case EFF_COMBO: return DrawCombo();
            case EFF_BUILD_BONUS_PARA3: return DrawFlyingIcon();
            case EFF_PROOF: return DrawProof(game_, g_, x_, y_ - record_[Proof::HEIGHT], frame_, record_[Proof::PARAM]);
        }
    }

private:
    // The point in two consecutive elements, on the screen.
    Point GetPoint(int xElement) const { return {record_[xElement] - camera_.X, record_[xElement + 1] - camera_.Y}; }

    const Ref<Seb>& GetParamIcons() const { return game_.resCom_->seb[RESCOM_ICON_PARA]; }

    bool IsHighQuality() const { return game_.save_->ints[SAVEI_QUALITY] != QUALITY_LOW; }

    // Measured on the first digit, so centring with it relies on all digits of a sheet being
    // equally wide.
    int GetDigitWidth(int sheet) const { return game_.resNum_->seb[sheet]->GetSprite(0, 0).W; }

    void DrawFireworks(int x, int y, int startFrame) const {
        Seb& fireworks = *game_.resCom_->seb[RESCOM_FIREWORKS];
        const int frame = frame_ - startFrame;
        // Outside its own frames the animation draws nothing, so callers can call this on every
        // frame and give only the start.
        if (frame >= 0 && frame < fireworks.GetMaxFrame()) fireworks.Draw(g_, x, y, frame);
    }

    void DrawOutlined(const String& text, int x, int y, int color, int anchor) const {
        // The colour stays set after the call.
        g_.SetColor(color);
        g_.DrawStringBold(text, x, y, GUtil::COLOR_WHITE, anchor);
    }

    void DrawGain(int value, int x, int y) const {
        GUtil::DrawNumImage(g_, BONUS_DIGITS, GUtil::NUM_PLUS, value, {}, x, y, 0, anchors::MIDDLE_LEFT);
    }

    // The amount is shown without its sign, and it is widened to 64 bits first because the
    // smallest int has no positive counterpart. The colon follows 9 in the character code, which
    // is how it reaches the frame after the digits.
    void DrawSurplus() const {
        constexpr int STEP = 7;
        // On this sheet the frame after the digits is the unit.
        const String glyphs = Concat(std::abs(std::int64_t{record_[VALUE]}), u":");
        // A parabola in whole pixels: 0 at frame 0, -10 at frame 10 and 0 again at frame 20, where
        // negative is up.
        const int hop = ((frame_ - 10) * (frame_ - 10) - 100) / 10;
        // The last argument is the gap between glyphs. Taking the digit width from STEP makes each
        // glyph advance 7 pixels, which is also what the centring counts on.
        GUtil::DrawNumImage(g_, RESNUM_NUM5, glyphs, x_ - STEP * (Length(glyphs) - 1) / 2 - 6, y_ + hop,
                            STEP - GetDigitWidth(RESNUM_NUM5));
    }

    void DrawPoint() const {
        const int y = y_ - 2 - Graph::Easing(2, 10, 4, frame_, 100);
        game_.resCom_->DrawSebAnchor(g_, x_ - 2, y - 3, RESCOM_DATA, 0, anchors::TOP_RIGHT);
        GUtil::DrawNumImage(g_, RESNUM_NUM12, record_[VALUE], x_ + 4, y + 1);
    }

    void DrawBuildBonus() const {
        const int y = y_ - 49;
        // Each combo lengthens the count by the same number of frames, and everything after it is
        // timed from its end.
        const int counting = Combo::FRAMES_EACH * record_[BuildBonus::COMBOS];
        // The number stays 9 frames into the fireworks, which start at 25, so it vanishes behind
        // them. Without combos the same happens at frames 25 to 34.
        if (frame_ < counting + 34) DrawBonusCount(y);
        DrawFireworks(x_, y, counting + 25);
    }

    // The bonus counts up by one for each combo, with a little jump.
    void DrawBonusCount(int y) const {
        const int combos = record_[BuildBonus::COMBOS];
        const int scale = record_[BuildBonus::SCALE];
        const int param = record_[BuildBonus::PARAM];
        int value = record_[BuildBonus::VALUE];
        bool jumps = false;
        // The starting value stands for ten frames before the count begins, and for good if there
        // are no combos.
        if (const int counted = frame_ - 10; counted >= 0 && combos > 0) {
            const int step = counted / Combo::FRAMES_EACH;
            const int phase = counted % Combo::FRAMES_EACH;
            // With a value of 3 and two combos, frame 10 shows 4, one step later it shows 5, and
            // the limit keeps it there.
            value += std::min(step + 1, combos);
            // The number is lifted for four frames within each step, and not any more once the
            // last combo has been counted.
            jumps = step < combos && phase >= 2 && phase <= 5;
        }

        const AlphaScope fade = Fade(g_, Graph::Easing(10, OPAQUE, 5, frame_, 0));
        const MatrixScope scaled(g_, Matrix::Scale(scale / 100.0f, scale / 100.0f), scale != 100);
        // A bonus of 1 is shown by the centred icon alone. With a larger one the icon moves left
        // of the centre and the number takes the right side.
        GetParamIcons()->DrawAnchor(g_, x_, y, param, value > 1 ? anchors::MIDDLE_RIGHT : anchors::CENTERED);
        if (value > 1) DrawGain(value, x_, jumps ? y - 2 : y);
        if (record_[BuildBonus::AFFINITY] == 1) {
            const FontScope font(g_, 8);
            // Half the icon's scaled height plus 5 pixels. An icon 16 high at a scale of 150 gives
            // 12 + 5 = 17.
            const int below = GetFrameHeight(*GetParamIcons(), param) * scale / 200 + 5;
            DrawOutlined(u"相性○", x_, y + below, GUtil::COLOR_DARK_BLUE, anchors::CENTERED);
        }
    }

    void DrawTimeBonus() const {
        // The value is this icon's place in a row of bonuses. A higher one climbs farther and
        // bursts later: index 0 goes up 20 pixels and bursts at frame 20, index 2 goes up 58 and
        // bursts at frame 28.
        const int index = record_[VALUE];
        const int y = y_ - Graph::Easing(0, 19 * index + 20, 10, frame_, 80);
        if (frame_ < RISE_FRAMES) {
            const AlphaScope fade = Fade(g_, Graph::Easing(10, OPAQUE, 10, frame_, 0));
            game_.resCom_->DrawSebAnchor(g_, x_, y, RESCOM_ICON_TOKEI, 0, anchors::CENTERED);
        }
        // On low quality the icon simply disappears when its frames are over.
        if (IsHighQuality()) DrawFireworks(x_, y, 4 * index + 20);
    }

    void DrawCommonAnimation() const {
        const Point at = GetPoint(Animation::X);
        game_.resCom_->DrawSeb(g_, at.X, at.Y, record_[Animation::SEB], frame_);
    }

    void DrawGameAnimation() const {
        const int seb = record_[Animation::SEB];
        const Point at = GetPoint(Animation::X);
        // The up and down effects are drawn at about three quarters opacity, so what lies behind
        // them can still be seen.
        const AlphaScope fade = Fade(g_, seb == RESGAME_EFFECT_UP || seb == RESGAME_EFFECT_DOWN ? 191 : OPAQUE);
        GUtil::DrawSebScale2(g_, at.X, at.Y, game_.resGame_->seb[seb], frame_, record_[Animation::SCALE]);
    }

    // It glows where it starts, flies in an arc above everything, and lands among the things on the map.
    void DrawBuild() const {
        constexpr int TAKE_OFF = 4, FLIGHT = 10, GLOW_FRAMES = 8;
        const PointF from = GetPoint(Animation::X);
        const PointF to = GetPoint(Build::TARGET_X);
        // The flight has not begun up to frame 4 and is complete from frame 14 on. The clamp holds
        // the object at its start before and at its target after.
        const int flown = std::clamp(frame_ - TAKE_OFF, 0, FLIGHT);
        const bool landed = flown == FLIGHT;

        MeshManager& meshes = g_.GetMeshManager();
        const ScopedValue layer(meshes.CurrentDepthLayer, landed ? DEPTH_LAYER_MAP : DEPTH_LAYER_AIR);
        // In the air it uses the greatest depth. Once landed it takes the target's depth, so that
        // it is sorted among the things around it on the map.
        meshes.SetDepth(landed ? record_[Build::TARGET_DEPTH] : MeshManager::GetDepthMax());
        // The depth is not covered by the layer scope above, so it is reset separately. Otherwise
        // later drawing would inherit the landing depth.
        const ScopeExit toFront([&] { meshes.SetDepth(MeshManager::GetDepthMax()); });
        // The additive glow weakens from 255 to 128 and is switched off from frame 8 on, while the
        // object is still in flight.
        const RenderModeScope glow(g_, Graphics::OP_ADD, Graph::Easing(255, 128, 6, frame_, 0), 255,
                                   frame_ < GLOW_FRAMES);
        game_.resGame_->DrawSeb(
            g_, Graph::Easing(from.X, to.X, FLIGHT, flown, 0),
            Graph::Easing(from.Y, to.Y, FLIGHT, flown, 0) - GUtil::GetYamanariH(flown, FLIGHT, 100, 0),
            record_[Animation::SEB], frame_);
    }

    void DrawSpeciality() const {
        const Speciality found(game_, record_);
        // The genre has the first half and the theme the second. If the genre is no news the theme
        // is shown from the start, and if neither is news nothing is drawn.
        if (frame_ < Speciality::FRAMES_EACH && found.genre.IsNews()) {
            DrawAffinity(Language::LT(found.job.name_), found.genre);
        } else if (found.theme.IsNews()) {
            // Marks from BONUS_TAG1 on stand for the job's tags in order, so BONUS_TAG1 + 1 gives
            // index 1. Lower marks give a negative number, and the job's own name is shown
            // instead.
            const int tag = found.theme.mark - JobData::BONUS_TAG1;
            DrawAffinity(u"#" + Language::LT(tag >= 0 ? found.job.talentTag_[tag] : found.job.name_), found.theme);
        }
    }

    // A balloon in which the reason scrolls up to make way for the verdict.
    void DrawAffinity(const String& reason, const Affinity& affinity) const {
        constexpr int LINE_STEP = 16;
        const FontScope font(g_, 10);
        const CaptionBalloon balloon(game_);
        const Affinity::Verdict verdict = affinity.GetVerdict();
        Seb& icon = *game_.resCom_->seb[affinity.icon];
        const int iconWidth = GetFrameWidth(icon, 0);
        const int verdictWidth = g_.StringWidth(verdict.text) + iconWidth;
        // Wide enough for the longer of the two lines, so the balloon keeps its size while they
        // scroll.
        const int width = std::max(g_.StringWidth(reason), verdictWidth) + 8;
        const int height = balloon.GetHeight();
        const int left = x_ - (width + balloon.GetCapsWidth()) / 2;
        const int x = left + balloon.GetLeftCapWidth();
        const int top = y_ - height;
        {
            // The block ends the scope early: only the balloon is translucent, and the text and
            // icon over it stay opaque.
            const AlphaScope translucent(g_, 192);
            balloon.Draw(g_, left, x, top, width, x_);
        }
        // Both lines are drawn on every frame. The clip hides whichever part is outside the
        // balloon, so it has to be set before either is drawn.
        const ClipScope clip(g_, x, top, width, height);
        // The reason stands for 12 frames, then takes 10 to move up one line, with the verdict 16
        // pixels below it all the way. The remainder starts this again for the theme's half.
        const int reasonY = top + Graph::Easing(0, -LINE_STEP, 10, frame_ % Speciality::FRAMES_EACH - 12, 0);
        const int verdictY = reasonY + LINE_STEP;
        TextLayout::Draw(g_, reason, x, reasonY, width, height, GUtil::COLOR_BLACK, 0, anchors::CENTERED);
        {
            const MatrixScope smaller(g_, Matrix::Scale(0.8f, 0.8f));
            icon.DrawAnchor(g_, x_ - verdictWidth / 2, verdictY + height / 2 - 0.5f, 0, anchors::MIDDLE_LEFT);
        }
        TextLayout::Draw(g_, verdict.text, x + iconWidth, verdictY, width - iconWidth, height, verdict.color, 0,
                         Graphics::ANCHOR_LEFT | Graphics::ANCHOR_MIDDLE);
    }

    // The talent's popularity floats up and turns into topicality.
    void DrawTopicUp() const {
        const int y = y_ - Graph::Easing(0, 12, 10, frame_, 80);
        // Up to frame 23 the popularity is shown, and from 24 on the topicality it became.
        if (frame_ < RISE_FRAMES) {
            const FontScope font(g_, 10);
            const AlphaScope fade = Fade(g_, Graph::Easing(10, OPAQUE, 10, frame_, 0));
            DrawOutlined(Character::TALENT_STATUS_NAME[0], x_ - 1, y, GUtil::COLOR_BLUE, anchors::MIDDLE_RIGHT);
            GUtil::DrawNumImage(g_, BONUS_DIGITS, record_[TopicUp::POPULARITY], x_, y, 0, anchors::MIDDLE_LEFT);
        } else {
            const int topic = record_[TopicUp::TOPIC];
            const int iconWidth = GetFrameWidth(*GetParamIcons(), Bangumi::PARAM_WADAI);
            // Centres icon and number together, with one more digit width for the plus sign. A
            // topic of 35 with digits of 7 and an icon of 14 is 35 wide, so it starts 17 pixels
            // left of the middle.
            const int left = x_ - (iconWidth + (GUtil::GetFig(topic) + 1) * GetDigitWidth(BONUS_DIGITS)) / 2;
            const int hopped = y - GUtil::GetYamanariH(frame_ - RISE_FRAMES, 10, 4, 80);
            GetParamIcons()->DrawAnchor(g_, left, hopped, Bangumi::PARAM_WADAI, anchors::MIDDLE_LEFT);
            DrawGain(topic, left + iconWidth, hopped);
        }
        // They start four frames before the text changes and are drawn last, so they lie over the
        // change.
        if (IsHighQuality()) DrawFireworks(x_, y, 20);
    }

    void DrawCombo() const {
        // The fireworks have the first four frames to themselves. The rise is timed from frame 0,
        // so the text is already on its way up when it appears.
        if (frame_ >= 4) {
            const FontScope font(g_, 8);
            const String text = Language::LT(u"ｺﾝﾎﾞ");
            const int number = record_[Combo::NUMBER];
            const int numberWidth = GUtil::GetFig(number) * GetDigitWidth(RESNUM_UP);
            int left = x_ - (numberWidth + g_.StringWidth(text)) / 2;
            // Keeps the text from starting left of the view, which could happen with a combo near
            // the left edge. This is done on high quality only.
            if (IsHighQuality() && left < GameForm::VIEW_X) left = GameForm::VIEW_X + 2;
            const int y = y_ - Graph::Easing(0, 8, 8, frame_, 0);
            GUtil::DrawNumImage(g_, RESNUM_UP, number, left, y, 0, anchors::MIDDLE_LEFT);
            DrawOutlined(text, left + numberWidth, y, GUtil::COLOR_BLACK, anchors::MIDDLE_LEFT);
        }
        DrawFireworks(x_, y_, 0);
    }

    void DrawFlyingIcon() const {
        const int param = record_[FlyingIcon::PARAM];
        // LENGTH and HEIGHT are additions to a base of 20 frames and 60 pixels, so a record with
        // zeros there still flies a full arc.
        const int flight = record_[FlyingIcon::LENGTH] + 20;
        const PointF from = GetPoint(EFFP_X);
        const PointF to = GetPoint(FlyingIcon::TARGET_X);
        const float x = Graph::Easing(from.X, to.X, flight, frame_, 0);
        // A straight line from start to target with a parabola taken off, which lifts the icon
        // between the two ends.
        const float y = Graph::Easing(from.Y, to.Y, flight, frame_, 0) -
                        GUtil::GetParabolaValue(record_[FlyingIcon::HEIGHT] + 60, flight, frame_);
        const int edging = param == Bangumi::PARAM_STUDIO_NETSU_TMP ? -80 : 0;
        // The fade takes 20 frames however long the flight is. With a LENGTH of 0 the icon
        // vanishes as it arrives, and with a larger one it is gone before that.
        const AlphaScope fade = Fade(g_, Graph::Easing(OPAQUE, 0, 20, frame_, edging));
        GUtil::DrawSebScale2(g_, x - 8, y - 8, GetParamIcons(), param, 50);
    }

    AppData& game_;
    Graphics& g_;
    Point camera_;
    const Array<int>& record_;
    int frame_;
    int x_;  // on the screen, for the effects that have EFFP_X and EFFP_Y
    int y_;
};

}  // namespace

void AppData::DrawEffect(Graphics& g, int camX, int camY, const EffectList& effects) {
    MeshManager& meshes = g.GetMeshManager();
    for (const Array<int>& record : effects) {
        // Set again for each record, because an effect such as DrawBuild leaves another depth
        // behind.
        meshes.SetDepth(meshes.CurrentDepthLayer);
        // A record that still has to wait stays in the list but is not drawn.
        if (record[EFFP_WAIT] < 1) Painter(*this, g, {camX, camY}, record).Draw();
    }
}

void AppData::DrawEffect3D(Graphics& g, int ofsX, int ofsY, const Rect& clip) {
    for (const Array<int>& record : objects_) {
        const int x = ofsX + record[EFF3DP_X];
        const int groundY = ofsY + record[EFF3DP_Y];
        // The height is taken off the ground position, since y grows downwards on the screen.
        const int y = groundY - record[EFF3DP_H];
        const int frame = record[EFF3DP_FRAME];
        if (record[EFF3DP_ID] == EFF3D_PROOF) {
            // Drawn without the visibility test and whatever its frame, unlike the bombs below.
            DrawProof(*this, g, x, y, frame, record[EFF3DP_ARG]);
        } else if (frame >= 0) {
            const Ref<Seb>& bomb = resCom_->seb[RESCOM_EFFECT_BOMB];
            // The rectangle only decides whether the picture is drawn at all. One that lies partly
            // inside is drawn whole.
            if (MorvoMath::CheckHitRect(GetBRectSeb(bomb, x, groundY, frame), clip)) bomb->Draw(g, x, y, frame);
        }
    }
}

}  // namespace quendrast
