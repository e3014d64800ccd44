/*
 * Draws people, the badges beside their numbers, and picks their hats and auras. A person with a
 * portrait is drawn from that single picture, turned and cropped to suit the pose, while others go
 * to AppData::DrawHuman with their id. The two badge methods share the helpers that turn an anchor
 * into a left edge. The aura runs on a counter that UseShinkirokuAura starts,
 * UpdateShinkirokuAuraFrame advances and StopShinkirokuAura sets back to -1; the frame and sprite
 * getters only read it.
 */
#include "game/data/people/character.h"

#include "game/data/studio/set_data.h"
#include "game/state/app_data.h"
#include "game/ui/gutil.h"
#include "graphics/graphics.h"
#include "graphics/resource_manager.h"
#include "graphics/scopes.h"

namespace quendrast {

namespace {

// A portrait that stands in for a head or a bust is cut to this square above the feet, and lowered into it.
constexpr int CLOSE_UP_SIZE = 40;
constexpr int HEAD_DROP = 14;
constexpr int BUST_DROP = 10;

// The grade badge is centred on a line of digits this high.
constexpr int DIGIT_HEIGHT = 10;

constexpr int BOUSHI_SET_28 = 3;
constexpr int BOUSHI_SET_39_LEAD = 299;
constexpr int BOUSHI_CONTESTANT = 300;

// For so many frames a spent aura still looks as it did; then it flares up.
constexpr int AURA_FLARE_DELAY = 4;

void DrawPortrait(Graphics& g, float x, float y, bool facingRight, int portrait, int scale,
                  const std::optional<Rect>& clip) {
    const int seb = facingRight ? RESEVENT_IRAI_CHARA00_R : RESEVENT_IRAI_CHARA00_D;
    GUtil::DrawSebScale2(g, x, y, AppData::GetInstance().resEvent_->seb[seb], portrait, scale, nullptr, clip);
}

// Takes the digits to be equally wide, by the first frame of the number sprite.
int GetNumberWidth(int value, int numSeb) {
    return AppData::GetInstance().resNum_->seb[numSeb]->GetBRect(0).Width * GUtil::GetFig(value);
}

// How far to the left of its anchor point something of this width starts. The anchor is changed to match.
int TakeHorizontalShift(int& anchor, int width) {
    for (const int side : {Graphics::ANCHOR_CENTER, Graphics::ANCHOR_RIGHT}) {
        if ((anchor & side) == 0) continue;
        // Clears the bit, because the badge and the number are then drawn from their left edge and
        // would otherwise be shifted a second time.
        anchor &= ~side;
        return side == Graphics::ANCHOR_CENTER ? width / 2 : width;
    }
    return 0;
}

// For y = 100 the middle is 100 with a middle anchor, 95 with a bottom one and 105 otherwise.
int GetLineMiddle(int y, int anchor) {
    if (anchor & Graphics::ANCHOR_MIDDLE) return y;
    return anchor & Graphics::ANCHOR_BOTTOM ? y - DIGIT_HEIGHT / 2 : y + DIGIT_HEIGHT / 2;
}

// These poses put the head in a fixed place, however tall the person is.
bool PlacesHeadItself(int pose) {
    // Both ends are included. The ranges rely on the numeric order of the RESBODY constants, so a
    // pose inserted between two ends joins that range.
    const auto within = [pose](int first, int last) { return first <= pose && pose <= last; };
    return pose == RESBODY_HEAD || within(RESBODY_S_HURO_R, RESBODY_S_HURO_D) ||
           within(RESBODY_S_SOCCER_R, RESBODY_S_RYOURI0_D) || within(RESBODY_S_ONGAKU0_D, RESBODY_Q1_C03_R) ||
           within(RESBODY_SCHOOL_M_SIT_L, RESBODY_S_KINGDOM1_SIT_D);
}

}  // namespace

void Character::Draw(Graphics& g, float x, float y, int sebId, int frame, int scale, const std::optional<Rect>& clip,
                     bool aura) const {
    if (talk_ == -1)
        return AppData::GetInstance().DrawHuman(g, x, y, sebId, frame, id_, -1, -1, 0, -1, scale, clip, aura);

    const bool head = sebId == RESBODY_HEAD;
    // Other poses show the whole portrait, and only RESBODY_STAND_R turns it to the right.
    if (!head && sebId != RESBODY_BUSTUP) return DrawPortrait(g, x, y, sebId == RESBODY_STAND_R, talk_, scale, clip);

    // Has to live until the portrait is drawn below. For feet at (100, 200) the square runs from
    // 80 to 120 across and from 160 to 200 down.
    const ImageClipScope closeUp(g, x - CLOSE_UP_SIZE / 2, y - CLOSE_UP_SIZE, CLOSE_UP_SIZE, CLOSE_UP_SIZE);
    // The frame that looks right is 1 among the heads and 3 among the busts.
    const bool facingRight = frame == (head ? 1 : 3);
    DrawPortrait(g, x, y + (head ? HEAD_DROP : BUST_DROP), facingRight, talk_, scale, clip);
}

// For a portrait the body, the hat, the flag and the frame have no effect; the pose only decides
// which way it faces.
void Character::Draw(Graphics& g, float x, float y, int sebId, int frame, int bodyImgId, int boushiImgId, int scale,
                     int flag) const {
    if (talk_ == -1) {
        AppData::GetInstance().DrawHuman(g, x, y, sebId, frame, id_, bodyImgId, boushiImgId, flag, -1, scale, {}, true);
    } else {
        DrawPortrait(g, x, y, sebId == RESBODY_STAND_R || sebId == RESBODY_S_YOROKOBU_R, talk_, scale, {});
    }
}

int Character::DrawStatusNum(Graphics& g, int status, int x, int y, int numSeb, int anchor) {
    Seb& badge = *AppData::GetInstance().resCom_->seb[RESCOM_GRADE2];
    const int grade = GetStatusGrade(status);
    const int badgeWidth = badge.GetBRect(grade).Width;

    // Comes before both drawing calls, as it changes the anchor as well as x. With a badge 16
    // wide, digits 24 wide and a right anchor at 200, the badge starts at 160 and the number at
    // 176.
    x -= TakeHorizontalShift(anchor, badgeWidth + GetNumberWidth(status, numSeb));
    // The badge is centred on the digits, whichever vertical anchor they have.
    badge.DrawAnchor(g, x, GetLineMiddle(y, anchor), grade, Graphics::ANCHOR_MIDDLE);
    GUtil::DrawNumImage(g, numSeb, {}, status, {}, x + badgeWidth, y, 0, anchor);
    return x;
}

float Character::DrawNinkiRank(Graphics& g, float x, float y, int ninki, int anchor, int overwriteNumSeb) {
    Seb& badge = *AppData::GetInstance().resCom_->seb[RESCOM_GRADE];
    const int rank = GetNinkiRank(ninki);
    const int badgeWidth = badge.GetBRect(rank).Width;

    // Always measured on the usual digits, so that a number does not move when it changes colour.
    x -= TakeHorizontalShift(anchor, badgeWidth + GetNumberWidth(ninki, RESNUM_NUM20));
    badge.DrawAnchor(g, x, y, rank, anchor);
    GUtil::DrawNumImage(g, overwriteNumSeb == -1 ? RESNUM_NUM20 : overwriteNumSeb, ninki, x + badgeWidth, y, 0, anchor);
    return x;
}

bool Character::CheckUseHeadOffset(int bodyImgId, int sebId) {
    // Tested before the pose, so the studio bodies use the offset even in poses that place the
    // head themselves.
    if (bodyImgId == BODY_STUDIO_M || bodyImgId == BODY_STUDIO_W) return true;
    return bodyImgId != BODY_TEST && !PlacesHeadItself(sebId);
}

// The set is asked before the mode. ID_28 gives everybody the same hat, and ID_39 only the lead;
// the others in ID_39 still get the contestant's hat in a quiz mode.
int Character::GetBoushiImgId(int setId, int /*sebId*/, int hindex, int mode) const {
    const bool lead = hindex == 0;
    if (setId == SetData::ID_28) return BOUSHI_SET_28;
    if (setId == SetData::ID_39 && lead) return BOUSHI_SET_39_LEAD;
    return mode >= SetData::MODE_QUIZ_0 && mode <= SetData::MODE_QUIZ_2 && !lead ? BOUSHI_CONTESTANT : -1;
}

// An aura in use goes before one that is held, and both before the mark of a hot talent. While it
// is used, counts 0 to 3 show the resting frame, and from 4 on the count itself is the frame.
int Character::GetAuraFrame() const {
    if (shinkirokuAuraUsing_) return IsAuraFlaring() ? shinkirokuAuraUsingFrame_ : AURA_STAFF;
    if (shinkirokuAura_) return AURA_STAFF;
    return tyuumoku_ ? AURA_TALENT : -1;
}

int Character::GetAuraSebId() const {
    // Has to switch at the same count as GetAuraFrame, since the flare's frame numbers belong to
    // this sprite.
    if (IsAuraFlaring()) return RESGAME_FIRE;
    return GetAuraFrame() == -1 ? -1 : RESGAME_AURA;
}

bool Character::IsAuraFlaring() const { return shinkirokuAuraUsing_ && shinkirokuAuraUsingFrame_ >= AURA_FLARE_DELAY; }

void Character::UseShinkirokuAura() {
    shinkirokuAura_ = false;
    shinkirokuAuraUsing_ = true;
    // Leaving -1 is what lets the counter advance.
    shinkirokuAuraUsingFrame_ = 0;
}

void Character::StopShinkirokuAura() {
    shinkirokuAura_ = false;
    shinkirokuAuraUsing_ = false;
    shinkirokuAuraUsingFrame_ = -1;
}

void Character::UpdateShinkirokuAuraFrame() {
    for (Character& person : AppData::GetInstance().characters_) {
        // Skips those at -1, whose aura is not in use. The count has no upper end here; it runs
        // until StopShinkirokuAura.
        if (person.shinkirokuAuraUsingFrame_ != -1) ++person.shinkirokuAuraUsingFrame_;
    }
}

}  // namespace quendrast
