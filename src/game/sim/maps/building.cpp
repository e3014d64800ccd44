/*
 * Carries a placed model from construction through its ticks to demolition. Init ties it to a map
 * and an anchor cell, and SetModelId then gives it the model that its footprint, users and chair
 * or door values depend on; BuildEnd and DestructEnd read that model, and DestructEnd drops it
 * last. In between, Update runs the countdowns kept in the building: balloon, chair or door,
 * construction, build effect and set bonus. Desk, chair and quiz lookups store no links but search
 * the neighbouring cells or the map's people on each call.
 */
#include "game/sim/maps/building.h"

#include "core/math/morvo_math.h"
#include "game/screens/studio/game_form.h"
#include "game/sim/maps/footprint.h"
#include "game/sim/support.h"
#include "graphics/resource_manager.h"

namespace quendrast {

using namespace sim;

namespace {

constexpr int DOOR_WIDE_OPEN = 10;

Footprint FootprintOf(const Building& building) {
    return Footprint(*building.model_, building.frame_, building.xi_, building.yi_);
}

// The place must exist for the stands' current frame, because value() throws on an empty result.
void SeatSpectator(Building& stands, int place, int character, bool atOnce) {
    const UsePos seat = stands.GetUsePos(place).value();
    const Ref<Human> spectator = stands.map_->CreateHuman(Human::TYPE_S_CUSTOMER, character);
    spectator->SetPosition(seat.x, seat.y, seat.dir);
    // Having the stands as home is what makes Evict remove the spectator with them.
    spectator->visit_ = spectator->home_ = stands.shared_from_this();
    spectator->visitPosIndex_ = spectator->homePosIndex_ = place;
    if (atOnce) {
        spectator->ChangeState(Human::STATE_S_WAIT);
    } else {
        // Hidden for the same 13 ticks as the countdown that BuildEnd starts, so that nobody sits
        // on stands still being built.
        spectator->ChangeState(Human::STATE_HIDE);
        spectator->AddCommandWait(Building::BUILD_WAIT_LENGTH);
        spectator->AddCommandState(Human::STATE_S_WAIT);
        if (Game().frmGame_->state_ == GameForm::STATE_STUDIO) spectator->flag_ |= Human::FLAG_S_FEEDIN;
    }
    spectator->frame_ = Random(20);
}

void SeatAudience(Building& stands, bool atOnce) {
    const auto audience = Character::GetKankyakuList();
    // Without this there would be nobody for PickRandom to pick. Each place draws on its own, so a
    // character can turn up more than once.
    if (audience.IsEmpty()) return;
    for (int place = 0; place < stands.model_->usePos_[stands.frame_].Size(); place++) {
        SeatSpectator(stands, place, PickRandom(audience)->id_, atOnce);
    }
}

// Frees whoever used a demolished building. Its audience goes with it.
void Evict(Map& map, const Ref<Building>& building) {
    // Runs from the end because RemoveHuman shortens the list: going forwards would skip the
    // person after each one removed.
    for (int i = map.allHumans_.Size() - 1; i >= 0; i--) {
        const Ref<Human> human = map.allHumans_[i];
        const bool resident = human->home_ == building;
        if (!resident && human->visit_ != building) continue;
        human->ClearVisit();
        human->ClearScript();
        // Visitors from elsewhere lose just their visit and script. Residents also lose their
        // home, but stay on the map unless they are audience.
        if (!resident) continue;
        human->ClearHome();
        if (human->type_ == Human::TYPE_S_CUSTOMER) map.RemoveHuman(human);
    }
}

// A released chair waits a little, then slides back under its desk.
void UpdateChair(Array<int>& param) {
    int& hold = param[Building::CHAIR_HOLD];
    // The hold stops at 1 while the chair slides. With hold 3 and slide 2, two ticks bring the
    // hold to 1 and two more bring the slide to 0, which clears both. At hold 0 the chair stays
    // where it is.
    if (hold > 1) {
        hold--;
    } else if (hold == 1 && --param[Building::CHAIR_SLIDE] < 1) {
        param.Fill(0);
    }
}

// A door swings wide open and then closes by itself.
void UpdateDoor(Array<int>& param) {
    int& swing = param[Building::DOOR_SWING];
    int& opening = param[Building::DOOR_OPENING];
    // From a start at 0 the door takes ten ticks to reach 10 and ten more to return to 0, where
    // both values are cleared and it rests.
    if (swing == 1) {
        if (++opening >= DOOR_WIDE_OPEN) swing = -1;
    } else if (swing != 0 && --opening < 1) {
        param.Fill(0);
    }
}

Array<int> GetArtBonuses(const Map& map, const Bangumi& bangumi) {
    Array<int> bonuses;
    for (int param = 0; param < Bangumi::PARAM_END; param++) {
        bonuses.Add(map.GetBangumiParam(bangumi.GetSetdata(), param));
    }
    return bonuses;
}

// Ends a new piece's wait, which makes it count, and gives the programme the difference.
void ApplySetBonus(Building& piece) {
    const Ref<Bangumi> bangumi = Game().bangumi_;
    // With no programme to receive the difference, the piece simply starts to count.
    if (!bangumi) {
        piece.buildBonusParamWait_ = 0;
        return;
    }
    // Must be read while the wait is still 1. Once it is cleared the piece counts, both lists
    // would be equal and no gain would be found. With 12 before and 15 after, the programme gets
    // 3.
    const Array<int> before = GetArtBonuses(*piece.map_, *bangumi);
    piece.buildBonusParamWait_ = 0;
    const Array<int> after = GetArtBonuses(*piece.map_, *bangumi);

    for (int param = 0; param < Bangumi::PARAM_END; param++) {
        const int gain = after[param] - before[param];
        if (gain == 0) continue;
        bangumi->ParamUp(param, gain, false);
        if (param == Bangumi::PARAM1) bangumi->ParamUp(Bangumi::PARAM_WADAI, gain, false);
        if (param == Bangumi::PARAM_STUDIO_NETSU) {
            // The heat has already been shown rising, as temporary heat; now it becomes lasting.
            bangumi->ParamUp(Bangumi::PARAM_STUDIO_NETSU_TMP, -gain, false);
            bangumi->paramEff_[0][Bangumi::PARAM_STUDIO_NETSU] = 0;
            bangumi->paramEff_[0][Bangumi::PARAM_STUDIO_NETSU_TMP] = 0;
        }
    }
}

// The desk or chair of a pair, when the cell holds the other half of `piece`.
Ref<Building> PartnerAt(const Building& piece, int xi, int yi) {
    const Ref<MapChip>& cell = piece.map_->GetCell(xi, yi);
    return cell->GetModelType() == piece.model_->GetRelationalModelType() ? cell->GetBuilding() : nullptr;
}

// Chairs that don't swivel have an empty param_, hence the size test; their slide counts as 0.
int GetSlide(const Building& chair) { return chair.param_.Size() > 1 ? chair.param_[Building::CHAIR_SLIDE] : 0; }

// The animation of a piece of quiz furniture, or -1 for any other model.
int GetQuizSeb(int modelId) {
    switch (modelId) {
        case ChipModel::ID_S_Q1_C0:
        case ChipModel::ID_S_Q1_C1: return RESCHIP_Q1_C00ANIM;
        case ChipModel::ID_S_Q1B_C1:
        case ChipModel::ID_S_Q1B_C2:
        case ChipModel::ID_S_Q1B_C3: return RESCHIP_Q1B_C01ANIM;
        case ChipModel::ID_S_Q1E_HAYAOSHI_BUTTON: return RESCHIP_Q1E_C02A;
        default: return -1;
    }
}

int GetLampLayer(int state) {
    switch (state) {
        case Human::STATE_S_YOROKOBU: return 1;
        case Human::STATE_S_KANASHIMU: return 2;
        case Human::STATE_S_HAYAOSHI: return 5;
        default: return -1;
    }
}

// An answer panel remembers the answer, so that it keeps showing it when the verdict comes.
int GetAnswerPanelLayer(int state, int& animFlag) {
    const bool answeredRight = (animFlag & Building::ANIMFLAG_MARU) != 0;
    switch (state) {
        case Human::STATE_S_YOROKOBU: return answeredRight ? 3 : 1;
        case Human::STATE_S_KANASHIMU: return answeredRight ? 4 : 2;
        case Human::STATE_S_MARU: animFlag |= Building::ANIMFLAG_MARU; return 1;
        case Human::STATE_S_BATSU: animFlag |= Building::ANIMFLAG_BATSU; return 2;
        default: return -1;
    }
}

// The layer that a contestant's state lights up, or -1.
int GetQuizLayer(int seb, int state, int& animFlag) {
    if (seb == RESCHIP_Q1B_C01ANIM) return GetAnswerPanelLayer(state, animFlag);
    const int lamp = GetLampLayer(state);
    if (seb == RESCHIP_Q1_C00ANIM) return lamp;
    // On for two counts and off for two: counters 0 and 1 light the button, 2 and 3 don't.
    // Whichever lamp state it is, the layer is 2.
    const bool blinkOn = AppData::drawCounter_ / 2 % 2 == 0;
    return lamp != -1 && blinkOn ? 2 : -1;
}

}  // namespace

// ---- Construction and demolition ----

Building::Building(Map& map, int xi, int yi) { Init(&map, xi, yi); }

// A null map or a coordinate of -1 leaves the building untouched and without a map, which
// SetModelId needs.
void Building::Init(Ptr<Map> map, int xi, int yi) {
    if (!map || xi == -1 || yi == -1) return;
    map_ = *map;
    xi_ = xi;
    yi_ = yi;
    visible_ = true;
    setId_ = -1;
    buildPosition_ = BUILDPOS_NONE;
}

// Calls shared_from_this, so a shared reference must already own the building; this can't be done
// from a constructor.
void Building::SetModelId(int id, int frame) {
    const Ptr<ChipModel> model = Game().chipModels_.OrNull(id);
    // Setting the same model and frame again keeps the balloons and a chair or door in
    // mid-movement.
    if (model == model_ && frame == frame_) return;
    if (model != model_)
        belongs_ = Array<Ref<Human>>(model && model->Check(ChipModel::FLAG_BELONG) ? model->users_ : 0);

    // Has to come before param_ is sized, because Check and GetModelType read model_. An unknown
    // id leaves it null, which gives type -1 and an empty param_.
    model_ = model;
    frame_ = frame;
    param_ = Array<int>(Check(ChipModel::FLAG_MOBILE_CHAIR | ChipModel::FLAG_DOOR) ? 2 : 0);
    fukidashiNo_ = drawFukidashiNo_ = -1;
    const int type = GetModelType();
    if (type == ChipModel::TYPE_CHIEF_DESK || type == ChipModel::TYPE_ASSIST_DESK) deskState_ = DESKSTATE_NORMAL;

    map_->UpdateBuildingList(shared_from_this());
    map_->ChangeMapChipWhenIdle();
}

// Turns the piece without resetting its balloons or its chair or door values, as SetModelId does.
void Building::SetFrame(int frame) {
    if (frame != frame_ && Check(ChipModel::FLAG_LOWEST)) map_->ChangeMapChip();
    frame_ = frame;
}

void Building::BuildEnd(bool skip) {
    if (!model_) return;
    // Gives every cell of the footprint a chip, since DestructEnd later calls into each of them
    // without a test.
    FootprintOf(*this).ForEach([&](int xi, int yi) {
        if (!map_->GetCell(xi, yi)) map_->Build(CHIP_EMPTY, xi, yi, true);
    });
    map_->ChangeMapChipWhenIdle();
    // With skip, the piece is finished at once and its audience is seated at once too.
    if (!skip) buildWait_ = buildEffectFrame_ = BUILD_WAIT_LENGTH;
    if (model_->type_ == ChipModel::TYPE_S_KANRANSEKI) SeatAudience(*this, skip);
    map_->UpdateBuildingList(shared_from_this());
}

void Building::DestructEnd(bool notEmpty) {
    // Keeps the building alive while the map's lists let go of it, as theirs may be the last
    // references.
    const Ref<Building> self = shared_from_this();
    Map& map = *map_;
    for (const Ref<Human>& user : belongs_) {
        // Users who have since taken another seat keep it.
        if (user && user->seat_ == self) user->seat_ = nullptr;
    }
    belongs_.Clear();

    map.buildings_.RemoveElement(self);
    map.updateBuildings_.RemoveElement(self);
    if (!map.loading_) {
        map.modelTable_[model_->id_].RemoveElement(self);
        if (model_->type_ != -1) map.modelTypeTable_[model_->type_].RemoveElement(self);
    }
    // The footprint is worked out from model_, and the tables above are indexed by its id and
    // type, so the model is cleared only at the very end.
    FootprintOf(*this).ForEach([&](int xi, int yi) { map.GetCell(xi, yi)->DestructEnd(true, notEmpty); });
    Evict(map, self);
    map.ChangeMapChipWhenIdle();
    model_ = nullptr;
}

// ---- Model and footprint ----

int Building::GetModelId() const { return IdOrNone(model_); }

int Building::GetModelType() const { return model_ ? model_->type_ : -1; }

// Unlike GetModelType and Check, this and the size and rotation getters below need a model.
const String& Building::GetName() const { return model_->name_; }

bool Building::Check(int flag) const { return model_ && model_->Check(flag); }

Ref<MapChip> Building::GetMapchip() const { return map_->GetCell(xi_, yi_); }

int Building::GetWidthNum() const { return model_->GetWidthNum(frame_); }

int Building::GetHeightNum() const { return model_->GetHeightNum(frame_); }

int Building::GetHeight() const { return GetMapchip()->GetHeight(); }

int Building::GetOnHeight() const { return model_->GetOnHeight(GetRotateDirect()); }

int Building::GetRotateDirect() const { return model_->GetRotateDirect(frame_); }

// Where the footprint's two diagonals cross.
Point Building::GetCenter() const {
    // Each tip of the footprint's diamond comes from the cell in that corner, with an offset to
    // the tip inside the cell's own bounding box: the left tip, for example, from the leftmost
    // column and the bottom row.
    const auto corner = [](int xi, int yi, int dx, int dy) {
        return PointF(AppData::GetIsometricX(xi, yi) + dx, AppData::GetIsometricY(xi, yi) + dy);
    };
    const PointF top = corner(GetLeft(), GetTop(), Map::STEP_X, 0);
    const PointF bottom = corner(GetRight(), GetBottom(), Map::STEP_X, Map::SIZE_H);
    const PointF left = corner(GetLeft(), GetBottom(), 0, Map::STEP_Y);
    const PointF right = corner(GetRight(), GetTop(), Map::SIZE_W, Map::STEP_Y);
    const auto cross = MorvoMath::CheckHitLine(top.X, top.Y, bottom.X, bottom.Y, left.X, left.Y, right.X, right.Y);
    return cross ? Point(ToInt(cross->X), ToInt(cross->Y)) : Point(0, 0);
}

Rect Building::GetAroundRect(int range) const { return GetAroundRect(*model_, xi_, yi_, frame_, range); }

// Takes the model and position as arguments, so it also serves a model that isn't placed. One of 2
// by 3 cells anchored at (10, 10) covers columns 9 to 10 and rows 8 to 10; range 1 gives a
// rectangle from (8, 7), 4 wide and 5 high.
Rect Building::GetAroundRect(const ChipModel& model, int x, int y, int frame, int range) {
    const Footprint cells(model, frame, x, y);
    const int margin = cells.left == -1 ? range - 1 : range;
    return Rect(cells.left - margin, cells.top - margin, model.GetWidthNum(frame) + 2 * margin,
                model.GetHeightNum(frame) + 2 * margin);
}

// ---- Desks, chairs and use positions ----

// A desk's chair stands against the side that the desk faces away from.
Ref<Building> Building::GetChair() {
    if (Check(ChipModel::FLAG_CHAIR)) return shared_from_this();
    if (!Check(ChipModel::FLAG_DESK)) return nullptr;

    const int facing = GetRotateDirect();
    // The chair may stand at any cell along that side, so the whole side is searched and the first
    // match wins. A desk facing up over columns 4 to 5 with its bottom row at 7 looks at (4, 8),
    // then (5, 8).
    if (facing == DIR_UP || facing == DIR_DOWN) {
        const int yi = facing == DIR_UP ? GetBottom() + 1 : GetTop() - 1;
        for (int xi = GetLeft(); xi <= GetRight(); xi++) {
            if (Ref<Building> chair = PartnerAt(*this, xi, yi)) return chair;
        }
    } else if (facing == DIR_RIGHT || facing == DIR_LEFT) {
        const int xi = facing == DIR_RIGHT ? GetLeft() - 1 : GetRight() + 1;
        for (int yi = GetTop(); yi <= GetBottom(); yi++) {
            if (Ref<Building> chair = PartnerAt(*this, xi, yi)) return chair;
        }
    }
    return nullptr;
}

Ref<Building> Building::GetDesk() {
    if (Check(ChipModel::FLAG_DESK)) return shared_from_this();
    if (!Check(ChipModel::FLAG_CHAIR)) return nullptr;
    // Looks just one cell ahead of the chair's anchor, in the direction the chair faces.
    const auto& ahead = DIRECT1[GetRotateDirect()];
    return PartnerAt(*this, xi_ + ahead[0], yi_ + ahead[1]);
}

Point Building::GetChairOffset() const { return GetChairOffset(GetSlide(*this)); }

Point Building::GetChairOffset(int slide) const {
    if (!Check(ChipModel::FLAG_CHAIR)) return Point(0, 0);
    // Slide 0 puts a chair one step ahead of its cell's centre, 1 on the centre and 3 two steps
    // behind it. This model is shifted by 2, so at slide 0 it stands one step behind. A step is
    // twice as long in x as in y, to follow the isometric slope.
    if (model_->id_ == CHIP_CHIEF_CHAIR1) slide += 2;
    const auto& ahead = DIRECT4[GetRotateDirect()];
    return Point(ahead[0] * (1 - slide) * 2, ahead[1] * (1 - slide));
}

Point Building::GetChairPosition() const { return GetChairPosition(GetSlide(*this)); }

Point Building::GetChairPosition(int slide) const {
    const Point centre = GetMapchip()->GetCenter();
    const Point offset = GetChairOffset(slide);
    return Point(centre.X + offset.X, centre.Y + offset.Y);
}

// Empty when the model has no tool position for this facing.
std::optional<Point> Building::GetDeskToolPosition() const {
    const auto offset = model_->GetDeskToolPosition(GetRotateDirect());
    if (!offset) return std::nullopt;
    const Ref<MapChip> anchor = GetMapchip();
    return Point(anchor->drawX_ + offset->X, anchor->drawY_ + offset->Y);
}

std::optional<UsePos> Building::GetUsePos(int dir, int index) const {
    if (dir >= model_->usePos_.Size()) {
        // The marks for talents have more frames than facings: each further four are another pose.
        const int type = model_->type_;
        // Such a mark at frame 6, with four entries in the table, reads entry 2. Other models have
        // no use position beyond the table.
        if (type != ChipModel::TYPE_S_TALENT_TAIKI && type != ChipModel::TYPE_S_TALENT_TACHIICHI) return std::nullopt;
        dir = frame_ % 4;
    }
    const auto& places = model_->usePos_[dir];
    // A negative index means the first place; one past the last gives no position.
    index = std::max(index, 0);
    if (index >= places.Size()) return std::nullopt;

    const auto& place = places[index];
    const Ref<MapChip> anchor = GetMapchip();
    return UsePos{anchor->drawX_ + place[ChipModel::P_X], anchor->drawY_ + place[ChipModel::P_Y], place[ChipModel::P_H],
                  place[ChipModel::P_DIR]};
}

SubAnimation Building::GetSubAnimation() {
    SubAnimation animation;
    const int seb = GetQuizSeb(GetModelId());
    if (seb == -1) return animation;

    for (const Ref<Human>& human : map_->allHumans_) {
        // Only the person at the first use position drives the animation. Should several match,
        // the last one who lights a layer wins.
        if (human->visit_.get() != this || human->visitPosIndex_ != 0) continue;
        const int layer = GetQuizLayer(seb, human->state_, animFlag_);
        if (layer != -1) animation = {Game().resChip_->seb[seb], frame_, layer};
        // The remembered answer is forgotten once the person's state lights nothing, so the next
        // round starts without it.
        if (animation.layer == -1) animFlag_ = 0;
    }
    return animation;
}

// ---- The tick ----

bool Building::Update() {
    // The time is compared before it is raised: with a maximum of 3 the balloon lasts through
    // three updates and goes in the fourth. The drawing slot isn't timed here.
    if (fukidashiNo_ != -1 && fukidashiTime_++ >= fukidashiTimeMax_) {
        fukidashiNo_ = -1;
        map_->UpdateBuildingList(shared_from_this());
    }
    if (Check(ChipModel::FLAG_MOBILE_CHAIR)) UpdateChair(param_);
    if (Check(ChipModel::FLAG_DOOR)) UpdateDoor(param_);

    // Kept for the return value, because the effect and bonus countdowns below must still run on
    // the tick that ends the construction.
    const bool finished = SubBuildWait(1);
    if (buildEffectFrame_ > 0) {
        // The wait delays the first step only: from 3, the effect frame holds for two ticks, drops
        // on the third and then on every tick.
        if (buildEffectWait_ > 0) buildEffectWait_--;
        if (buildEffectWait_ == 0) buildEffectFrame_--;
    }
    // Stops at 1 rather than 0, because ApplySetBonus must find the piece still waiting and clears
    // the value itself.
    if (buildBonusParamWait_ > 1) {
        buildBonusParamWait_--;
    } else if (buildBonusParamWait_ == 1) {
        ApplySetBonus(*this);
    }
    return finished;
}

bool Building::IsUpdatePossible() const {
    // A balloon alone keeps a building without moving parts in need of updates, or its time would
    // never run out.
    if (fukidashiNo_ != -1 || drawFukidashiNo_ != -1) return true;
    return GetMapchip() && Check(ChipModel::FLAG_MOBILE_CHAIR | ChipModel::FLAG_DOOR | ChipModel::FLAG_STUDIO);
}

bool Building::SubBuildWait(int sub) {
    // A finished building answers false, so the end is reported just once. A step larger than the
    // rest also ends it: 2 less 5 leaves -3, which no longer counts as constructing.
    if (!IsConstructing()) return false;
    buildWait_ -= sub;
    return !IsConstructing();
}

void Building::SetFukidashi(int id, int time, bool draw) {
    OfferBalloon(id, time, draw);
    // Done even when the balloon is refused, since the offer may have emptied an expired slot and
    // so changed what IsUpdatePossible answers.
    map_->UpdateBuildingList(shared_from_this());
}

}  // namespace quendrast
