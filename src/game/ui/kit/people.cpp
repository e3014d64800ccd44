// People: a pose whose layers are filled in with the person's own head, body and hat, and the aura behind them.
#include "game/data/people/character.h"
#include "game/sim/people/human.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"
#include "game/ui/anchors.h"
#include "game/ui/gutil.h"
#include "game/ui/layers.h"
#include "graphics/resource_manager.h"

namespace quendrast {
namespace {

// Stands for a missing head, body, costume, hat, head direction or aura frame. GetPicture turns it
// into a null picture, which Put skips.
constexpr int NONE = -1;
// Poses that face four ways are numbered in runs of four that start at a multiple of four;
// TurnHead relies on this.
constexpr int FACINGS = 4;

// The image numbers by which a pose asks for somebody's own pictures.
constexpr int IMAGE_HEAD = 0;
constexpr int IMAGE_HAT = 3;
constexpr int IMAGE_FOOD = 8;

// A head sheet has a block for each look of the eyes, and in each block a column for each state of the mouth.
constexpr int EYE_BLOCK_WIDTH = 64;
constexpr int MOUTH_COLUMN_WIDTH = 32;
// The place of a flag in this list is the number of its eye block on the sheet, so the order must
// follow the sheet.
constexpr FixedArray<int, 4> EYE_FLAGS{GOBJPFLAG_EYE_NORMAL, GOBJPFLAG_EYE_NARROW, GOBJPFLAG_EYE_SMILE,
                                       GOBJPFLAG_EYE_SURPRISE};

constexpr int FOOD_WIDTH = 20;
constexpr int DISHES = 4;
constexpr int DRINKS = 2;

// These layers of the flip-board poses are the boards, of which one is shown.
constexpr int FIRST_BOARD_LAYER = 6;
constexpr int LAST_BOARD_LAYER = 9;

constexpr int AURA_BUST_FRAMES = 8;  // from the aura's frames for a figure to those for a bust
constexpr int AURA_SEATED_DROP = 6;
constexpr int FIRE_HEAD_DROP = 20;

// Both ends belong to the range.
bool Within(int value, int first, int last) { return first <= value && value <= last; }

bool IsHeadPose(int pose) { return Within(pose, RESBODY_HEAD_U, RESBODY_HEAD_L); }

bool IsFlipBoardPose(int pose) { return Within(pose, RESBODY_S_SIT_FLIP_R, RESBODY_S_SIT_FLIP_D); }

// DrawAura asks this to switch to the second set of aura frames.
bool IsBustPose(int pose) {
    return pose == RESBODY_HEAD || pose == RESBODY_BUSTUP || Within(pose, RESBODY_S_HURO_R, RESBODY_S_HURO_D) ||
           IsHeadPose(pose);
}

bool IsStudioSeatPose(int pose) {
    return Within(pose, RESBODY_S_SIT_U, RESBODY_S_SIT_WARAU_L) ||
           Within(pose, RESBODY_S_MIKE_SIT_R, RESBODY_S_MIKE_SIT_D) || IsFlipBoardPose(pose);
}

// For other poses the head direction is ignored and the head stays as the pose has it.
bool CanTurnHead(int pose) {
    return Within(pose, RESBODY_STAND_U, RESBODY_SIT_L) ||
           Within(pose, RESBODY_S_STAND_WARAU_U, RESBODY_S_STAND_WARAU_L);
}

// When several flags are set the lowest board wins, and with none of them the last layer is shown.
int GetShownBoard(int flag) {
    if (flag & GOBJPFLAG_FLIP0) return FIRST_BOARD_LAYER;
    if (flag & GOBJPFLAG_FLIP1) return FIRST_BOARD_LAYER + 1;
    return flag & GOBJPFLAG_FLIP2 ? FIRST_BOARD_LAYER + 2 : LAST_BOARD_LAYER;
}

// The flags override the face that the pose has chosen.
int GetFaceColumn(int u, int flag) {
    // With u = 96 the pose asks for eyes 96 / 64 = 1 and mouth 32 / 32 = 1. If the flags then ask
    // for a smile and a closed mouth, the result is 2 * 64 + 0 = 128.
    int eyes = u / EYE_BLOCK_WIDTH;
    for (int block = 0; block < EYE_FLAGS.Size(); block++) {
        // There is no break, so the last matching flag in the list wins. In the same way an open
        // mouth beats a closed one below.
        if (flag & EYE_FLAGS[block]) eyes = block;
    }
    int mouth = u % EYE_BLOCK_WIDTH / MOUTH_COLUMN_WIDTH;
    if (flag & GOBJPFLAG_MOUTH_CLOSE) mouth = 0;
    if (flag & GOBJPFLAG_MOUTH_OPEN) mouth = 1;
    return eyes * EYE_BLOCK_WIDTH + mouth * MOUTH_COLUMN_WIDTH;
}

// Some costumes have a second picture for women.
int GetPictureForGender(int image, int gender) {
    if (gender != Character::GENDER_FEMALE) return image;
    // Returns at once because the shifted numbers run into the next range: 158 becomes 178 and
    // must not be moved on to 179.
    if (Within(image, 150, 169)) return image + 20;
    return Within(image, 178, 181) || image == 183 ? image + 1 : image;
}

// One frame of one person.
struct Figure {
    AppData& game;
    Graphics& g;
    const Character& chara;
    float x;
    float y;
    int pose;
    int frame;
    int costume;
    int hat;
    int flag;
    int headDir;
    int scale;
    // The game, the canvas, the person and this rectangle are only referred to, so a Figure must
    // not outlive the call that builds it.
    const std::optional<Rect>& clip;

    void Draw() const {
        const Seb& seb = *game.resBody_->seb[pose];
        // Layers are painted in ascending order, each over the ones before it.
        for (int layer = 0; layer < seb.GetLayersNum(); layer++) {
            if (!IsHiddenBoard(layer)) DrawLayer(seb.GetSprite(frame, layer));
        }
    }

private:
    // Layers 6 to 9 count as boards in the flip-board poses only; in other poses the same numbers
    // are ordinary layers.
    bool IsHiddenBoard(int layer) const {
        return IsFlipBoardPose(pose) && Within(layer, FIRST_BOARD_LAYER, LAST_BOARD_LAYER) &&
               layer != GetShownBoard(flag);
    }

    // The layer's image number decides whose picture fills it. The tests run from the special
    // numbers to the general ones, and what is left over is drawn from the picture of that number,
    // adjusted for gender.
    void DrawLayer(const Sprite& sprite) const {
        const int image = sprite.TexId;
        if (image < 0 || Within(image, 298, 305)) return;
        if (image == IMAGE_HEAD) return DrawHead(sprite);
        // The hat takes the same offset as the head, so that both move together. Without a hat the
        // picture is null and nothing is drawn.
        if (image == IMAGE_HAT) return Put(sprite, GetPicture(hat), GetHeadOffset());
        if (image == IMAGE_FOOD) return DrawFood(sprite);
        // Whichever of these numbers the pose holds, the person's own body or costume takes its
        // place. The numbers 246 to 249 below get it too, but without the bust's shortening or the
        // mirrored picture.
        if (Within(image, 10, 99)) return DrawBody(sprite);
        if (Within(image, 246, 249)) return Put(sprite, GetPicture(GetBody()));
        Put(sprite, GetPicture(GetPictureForGender(image, chara.gender_)));
    }

    void DrawHead(const Sprite& sprite) const {
        // Has to come first, because the head number is used as an index further down.
        if (chara.head_ == NONE) return;
        Rect source = SourceOf(sprite);
        if (CanTurnHead(pose) && headDir != NONE) TurnHead(source);
        // Comes after TurnHead, since the borrowed head brings its own column, which supplies the
        // eyes and mouth that no flag overrides.
        source.X = GetFaceColumn(source.X, flag);
        Put(sprite, source, game.resHead_->img[chara.head_], GetHeadOffset());
    }

    // Borrows the head of the same pose in another facing.
    void TurnHead(Rect& head) const {
        // Goes back to the first pose of the run of four and adds the wanted facing: pose 6 with
        // direction 3 gives 6 - 2 + 3 = 7. Only the place on the sheet is borrowed, while size and
        // position stay those of the pose being drawn. If the other pose has no head in this
        // frame, the head is left unturned.
        const Seb& turned = *game.resBody_->seb[pose - pose % FACINGS + headDir];
        for (int layer = 0; layer < turned.GetLayersNum(); layer++) {
            if (turned.GetTexId(frame, layer) == IMAGE_HEAD) {
                const Sprite other = turned.GetSprite(frame, layer);
                head.X = other.U;
                head.Y = other.V;
                return;
            }
        }
    }

    void DrawBody(const Sprite& sprite) const {
        Rect source = SourceOf(sprite);
        // DrawHuman has moved a bust down by the head height, so the body picture gives up rows at
        // its lower end. At scale 100 the two amounts are equal.
        if (pose == RESBODY_BUSTUP) source.Height -= GetHeadHeight();
        const int body = GetBody();
        // One body alone has a separate picture for its mirrored form; the others pass null.
        Put(sprite, source, GetPicture(body), 0, GetPicture(body == RESBODY_IMG_BODY25 ? RESBODY_IMG_BODY25U : NONE));
    }

    void DrawFood(const Sprite& sprite) const {
        int dish = 0;
        // Taken from the person's id, so that somebody has the same dish in every frame. Dishes
        // fill the cells 0 to 3 and drinks 4 and 5: id 7 drinks from cell 4 + 1 = 5, which starts
        // 100 pixels along the sheet.
        if (Within(pose, RESBODY_S_SIT_EAT_U, RESBODY_S_SIT_EAT_L)) dish = chara.id_ % DISHES;
        if (Within(pose, RESBODY_S_SIT_DRINK_U, RESBODY_S_SIT_DRINK_L)) dish = DISHES + chara.id_ % DRINKS;
        GUtil::DrawSebImageScale(g, x + sprite.X, y + sprite.Y, game.resBody_->seb[RESBODY_AOBJ_FOOD],
                                 GetPicture(IMAGE_FOOD), dish, 0, dish * FOOD_WIDTH, 0, sprite.W, sprite.H, scale,
                                 nullptr, clip);
    }

    static Rect SourceOf(const Sprite& sprite) { return {sprite.U, sprite.V, sprite.W, sprite.H}; }

    void Put(const Sprite& sprite, const Ref<Image>& picture, int dy = 0) const {
        Put(sprite, SourceOf(sprite), picture, dy);
    }

    // `sprite` is the layer as the pose has it, `source` the part of the picture that is shown.
    void Put(const Sprite& sprite, const Rect& source, const Ref<Image>& picture, int dy = 0,
             const Ref<Image>& mirrored = nullptr) const {
        // Missing hats, bodies and costumes all end here, so callers need not test for them.
        if (!picture) return;
        GUtil::DrawSpriteImageScale(g, x, y + dy, sprite, picture, source, scale, clip, mirrored);
    }

    Ref<Image> GetPicture(int image) const { return image == NONE ? nullptr : game.resBody_->img[image]; }

    // Somebody without a body wears no costume either.
    int GetBody() const { return chara.body_ == NONE || costume == NONE ? chara.body_ : costume; }

    // A percentage with the fraction dropped: a height of 7 at scale 50 gives 3.
    int GetHeadHeight() const { return chara.headHeight_ * scale / 100; }

    // A negative result raises the head. A head height of 5 at scale 100 with the nod flag set
    // gives 1 - 5 = -4 where the costume and pose use the offset, and just 1 where they do not.
    int GetHeadOffset() const {
        const int nod = flag & GOBJPFLAG_WARAU_KUBI_JYOUGE ? 1 : 0;
        return Character::CheckUseHeadOffset(costume, pose) ? nod - GetHeadHeight() : nod;
    }
};

// The ball flies to the far player and back, bouncing once each way.
void DrawTennisBall(AppData& game, Graphics& g, float x, float y) {
    constexpr int FLIGHT = 14;
    constexpr int BOUNCE = 10;
    constexpr int STILL_STEP = 4;
    // One rally is 28 frames, 14 out and 14 back. Draw frame 0 gives 20, which is step 6 of the
    // way back. When the animation is stopped the ball hangs at step 4 of the way out.
    const int rally = game.stopTennisAnime_ ? STILL_STEP : (Bangumi::drawFrame_ + 20) % (2 * FLIGHT);
    const bool out = rally < FLIGHT;
    const int step = rally % FLIGHT;
    // Sideways the ball goes from x + 4 towards x - 60 and then back again, by the same 64 pixels.
    const float groundX = x + (out ? 4 : -60) + (out ? -64.0f : 64.0f) / FLIGHT * step;
    const float groundY = y + (out ? -4 : -54) + (out ? -34.0f : 50.0f) / FLIGHT * step;
    // The first ten steps make up one arc. The last four count from 0 again and cover only steps 0
    // to 3 of a second arc of 8.
    const int height =
        step < BOUNCE ? GUtil::GetYamanariH(step, BOUNCE, 40, 50) : GUtil::GetYamanariH(step - BOUNCE, 8, 20, 0);

    g.SetColor(GUtil::COLOR_BLACK);
    g.FillArc(groundX - 2, groundY - 2, 4, 4, 0, 360);
    // Drawn above the dot on the ground by the current height, so that the dot reads as its
    // shadow.
    game.resBody_->DrawSebAnchor(g, groundX, groundY - height, RESBODY_S_TENNIS_BALL, 0, anchors::CENTERED);
}

}  // namespace

void AppData::DrawHuman(Graphics& g, float x, float y, int sebId, int frame, int charaId, int bodyImgId,
                        int boushiImgId, int flag, int headDir, int scale, const std::optional<Rect>& clip, bool aura) {
    const Character& chara = *characters_[charaId];
    // The aura goes first so that it lies behind the person, and before `y` is changed for a bust,
    // so that shift does not move it.
    if (aura && !(flag & GOBJPFLAG_STAFF_MINI_AURA_HIDE)) {
        DrawAura(g, x, y, sebId, chara.GetAuraSebId(), chara.GetAuraFrame(), clip);
    }
    if (sebId == RESBODY_BUSTUP) y += chara.headHeight_;
    // Painted before the figure, which therefore covers the ball where they overlap.
    if (sebId == RESBODY_S_TENNIS_L) DrawTennisBall(*this, g, x, y);
    Figure{*this, g, chara, x, y, sebId, frame, bodyImgId, boushiImgId, flag, headDir, scale, clip}.Draw();

    // These sparks lie over the person. Clearing `aura` turns them off too, but the flag that
    // hides the aura leaves them on. A frame past the end of the animation draws nothing.
    if (const int flare = chara.shinkirokuAuraUsingFrame_; aura && flare != NONE) {
        Seb& sparks = *resGame_->seb[RESGAME_EFFECT_TENANTUSE01];
        if (flare < sparks.GetMaxFrame()) sparks.Draw(g, x, y, flare);
    }
}

void AppData::DrawHuman(Graphics& g, float x, float y, int sebId, int frame, int charaId, int flag) {
    DrawHuman(g, x, y, sebId, frame, charaId, NONE, NONE, flag, NONE, 100, std::nullopt, true);
}

void AppData::DrawHuman(Graphics& g, float x, float y, int sebId, int frame, const Human& human, int flag) {
    // Unlike the overload that takes a character's number, this one lets the head follow the
    // direction that the Human holds.
    DrawHuman(g, x, y, sebId, frame, human.characterIndex_, NONE, NONE, flag, human.headDir_, 100, std::nullopt, true);
}

void AppData::DrawAura(Graphics& g, float x, float y, int sebId, int auraSebId, int auraframe,
                       const std::optional<Rect>& clip) {
    if (auraframe == NONE || Within(sebId, RESBODY_SIT_U, RESBODY_SIT_L)) return;
    // Every id other than RESGAME_AURA is drawn as the fire.
    const bool isFire = auraSebId != RESGAME_AURA;
    const Ref<Seb>& seb = resGame_->seb[isFire ? RESGAME_FIRE : RESGAME_AURA];
    if (isFire) {
        // The fire's frame may be any running count, because it is wrapped to the length of the
        // animation. The plain aura is not wrapped; its frame is only moved on for busts, so frame
        // 3 becomes 11.
        auraframe = Mod(auraframe, seb->GetMaxFrame());
        if (IsHeadPose(sebId)) y += FIRE_HEAD_DROP;
    } else {
        if (IsBustPose(sebId)) auraframe += AURA_BUST_FRAMES;
        if (IsStudioSeatPose(sebId)) y += AURA_SEATED_DROP;
    }
    for (int layer = 0; layer < seb->GetLayersNum(); layer++) {
        const Sprite sprite = seb->GetSprite(auraframe, layer);
        if (sprite.TexId >= 0) GUtil::DrawSpriteImageScale(g, x, y, sprite, seb->GetImages()[sprite.TexId], 100, clip);
    }
}

}  // namespace quendrast
