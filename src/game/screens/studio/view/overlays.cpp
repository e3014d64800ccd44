// The small pictures and marks over the map.
#include "game/screens/studio/paint.h"
#include "game/screens/studio/scene.h"
#include "game/screens/studio/view/view.h"
#include "graphics/mesh_manager.h"
#include "graphics/offscreen.h"

namespace quendrast::studio {

namespace {

constexpr Size INSERT{60, 42};
constexpr int INSERT_PITCH = 40;
constexpr int CLOSE_UPS_MAX = 3;
constexpr int CLOSE_UP_ZOOM = 3;
constexpr int TICKS_PER_SHOT = 100;  // a camera then turns to the next talent
constexpr Size LOCATION_BOX{54, 40};
constexpr int BORDER = 2;
constexpr int MARK_LIFT = 44;
constexpr int NARRATOR_MARK_GAP = 12;

bool HasParamUp(const Human& human) { return human.ShowsParamUp(); }

void DrawParamUpAt(Graphics& g, const Human& human, int x, int y) {
    human.DrawParamUp(g, x, y, GameForm::VIEW_X, GameForm::VIEW_W);
}

// The white boxes, stacked from the top of the view, or from below the ticker's lines while they run over it.
class InsertColumn {
public:
    explicit InsertColumn(const GameForm& form) : form_(form), left_(GameForm::VIEW_X + Screen(form).leftInset) {}
    int Count() const { return count_; }
    Rect Next() {
        if (count_ == 0) top_ = ShowsTicker(form_) ? Game().GetHistoryBottom(GameForm::VIEW_Y) : GameForm::VIEW_Y;
        return {left_, top_ + INSERT_PITCH * count_++, INSERT.Width, INSERT.Height};
    }
    Rect Open(Graphics& g) { return GUtil::FillRect(g, Next(), GUtil::COLOR_WHITE); }

private:
    const GameForm& form_;
    int left_;
    int top_ = GameForm::VIEW_Y;
    int count_ = 0;
};

void DrawNarrator(Graphics& g, const Human& narrator, const Rect& box) {
    const Human::PaintInfo& body = narrator.paintInfo_[0];
    const Rect booth = GUtil::ContractRect(box, BORDER);
    const int x = box.GetRight() - 19;
    GameSeb(RESGAME_NARRATION)->Draw(g, booth.X, booth.Y, 0, 0);
    {
        ClipScope aboveDesk(g, booth.X, booth.Y, booth.Width, 30);
        Game().DrawHuman(g, x, box.GetBottom() - 6, RESBODY_S_SIT_D, body.frame_, narrator.characterIndex_, body.flag_);
    }
    GameSeb(RESGAME_NARRATION)->Draw(g, booth.X, booth.Y, 0, 1);
    // Beside the booth: above it would cover the top bar.
    if (HasParamUp(narrator)) DrawParamUpAt(g, narrator, box.GetRight() + NARRATOR_MARK_GAP, box.GetCenter().Y);
}

// The piece of the map's picture that a close-up in `box` enlarges.
Rect CloseUpSource(const GameForm& form, const Human& talent, const Rect& box) {
    const Human::PaintInfo& body = talent.paintInfo_[0];
    const Sprite head = FindHeadSprite(body.seb_);
    const int left = form.GetViewOffsetX() + body.x_ - 10;
    const int top = form.GetViewOffsetY() + body.y_ + (head ? head.Y + 8 : 0);
    return {left, top, box.Width / CLOSE_UP_ZOOM, box.Height / CLOSE_UP_ZOOM};
}

void DrawCloseUp(const GameForm& form, Graphics& g, const Human& talent, const Rect& box) {
    const Ref<Image>& world = form.offGameScreen_->GetImage();
    if (!world) return;
    const Rect source = CloseUpSource(form, talent, box);
    const Rect inner = GUtil::ContractRect(box, BORDER);
    ClipScope clip(g, inner.X, inner.Y, inner.Width, inner.Height);
    ScopedValue withoutBalloons(world->IsRenderBalloon, false);
    g.DrawScaledImage(world, box.X, box.Y, box.Width, box.Height, source.X, source.Y, source.Width, source.Height);
}

// The talent whom a camera has in view: at their place, and on no other camera.
Ref<Human> AimCamera(const Human& cameraman, const HumanList& alreadyShown) {
    const HumanList& cast = Stage().humans_[Human::TYPE_S_TALENT];
    for (int i = 0; i < cast.Size(); i++) {
        const Ref<Human>& talent = cast[(cameraman.skillFrame_ / TICKS_PER_SHOT + i) % cast.Size()];
        if (talent->state_ != Human::STATE_S_WAIT || alreadyShown.Contains(talent)) continue;
        if (!talent->paintInfo_.IsEmpty() && talent->paintInfo_[0].type_ == GOBJTYPE_HUMAN) return talent;
    }
    return nullptr;
}

bool IsOnLocation() {
    const Ref<Bangumi>& making = Game().bangumi_;
    return making && making->phase_ == Bangumi::PHASE_KIKAKU && making->maikingTime_ >= 1;
}

// Under the research points.
Rect GetLocationBox(const GameForm& form) {
    const Screen screen(form);
    return {screen.width - screen.rightInset - LOCATION_BOX.Width, GameForm::VIEW_Y + HeightOf(Com(RESCOM_DATA_BG)) + 2,
            LOCATION_BOX.Width, LOCATION_BOX.Height};
}

HumanList UsersOf(int skill) { return Programme().GetSkillHumanList(Game().skillData_[skill]); }

HumanList WorkingNarrators() {
    HumanList working;
    if (UsersOf(SkillData::ID_NARRATION).IsEmpty()) return working;
    for (const Ref<Human>& narrator : Stage().humans_[Human::TYPE_S_NARRATION]) {
        if (narrator->skillFrame_ >= 1 && !narrator->paintInfo_.IsEmpty()) working.Add(narrator);
    }
    return working;
}

// The talents whom the cameras show, each with its box, below the narrators' booths.
template <class Visit>
void ForEachCloseUp(InsertColumn& column, Visit visit) {
    HumanList shown;
    for (const Ref<Human>& cameraman : UsersOf(SkillData::ID_KAMERA)) {
        const Ref<Human> talent = column.Count() < CLOSE_UPS_MAX ? AimCamera(*cameraman, shown) : nullptr;
        if (!talent) continue;
        shown.Add(talent);
        visit(*talent);
    }
}

}  // namespace

void DrawSkillInserts(GameForm& form, Graphics& g) {
    if (!Game().bangumi_ || !Game().mapS_) return;
    InsertColumn column(form);
    for (const Ref<Human>& narrator : WorkingNarrators()) DrawNarrator(g, *narrator, column.Open(g));
    ForEachCloseUp(column, [&](const Human& talent) { DrawCloseUp(form, g, talent, column.Open(g)); });
}

Array<Rect> GetCloseUpSources(const GameForm& form) {
    Array<Rect> sources;
    if (!Game().bangumi_ || !Game().mapS_ || form.state_ != GameForm::STATE_STUDIO) return sources;
    InsertColumn column(form);
    for (int i = 0; i < WorkingNarrators().Size(); i++) column.Next();
    ForEachCloseUp(column, [&](const Human& talent) { sources.Add(CloseUpSource(form, talent, column.Next())); });
    return sources;
}

void DrawLocationWindow(GameForm& form, Graphics& g) {
    if (!IsOnLocation() || !Programme().GetRokehan() || form.state_ == GameForm::STATE_SET_MODE) return;
    GLRenderScope batch(g);
    const Rect box = GUtil::FillRect(g, GetLocationBox(form), GUtil::COLOR_WHITE);
    const Rect inner = GUtil::ContractRect(box, BORDER);
    ClipScope clip(g, inner.X, inner.Y, inner.Width, inner.Height);
    const Point center = box.GetCenter();
    GameSeb(RESGAME_RBG00)->DrawAnchor(g, center.X, center.Y, Programme().GetRokehan()->image_, CENTER_MIDDLE);
    const HumanList& reporters = Game().map_->humans_[Human::TYPE_VTR];
    for (int i = 0; i < reporters.Size(); i++) {
        if (reporters[i]->paintInfo_.IsEmpty()) continue;
        const Human::PaintInfo& body = reporters[i]->paintInfo_[0];
        const int x = i == 1 ? box.X + 10 : box.GetRight() - 10;
        Game().DrawHuman(g, x, box.GetBottom() + 6, body.seb_, body.frame_, *reporters[i], body.flag_);
    }
}

namespace {

// The audience's pop-ups are drawn with the map, the narrator's beside the booth and the crew's on location in the
// location window.
bool IsMarkedOverHead(const Human& human) {
    return human.type_ != Human::TYPE_S_CUSTOMER && human.type_ != Human::TYPE_S_NARRATION &&
           human.type_ != Human::TYPE_VTR;
}

// Where the balloons of the map's picture stand on the screen, from the pixel rows and columns that they touch.
Array<Rect> GetBalloonsOnScreen(const GameForm& form) {
    Array<Rect> boxes;
    for (const RectangleF& balloon : Game().scene_->GetBalloonReaches()) {
        const int left = ToInt(std::floor(balloon.left)), top = ToInt(std::floor(balloon.top));
        const int right = ToInt(std::ceil(balloon.right)), bottom = ToInt(std::ceil(balloon.bottom));
        boxes.Add({left + form.GetViewOffsetX(), top + form.GetViewOffsetY(), right - left, bottom - top});
    }
    return boxes;
}

Rect ReachOf(const Human& human, int x, int y) {
    return human.GetParamUpReach(x, y, GameForm::VIEW_X, GameForm::VIEW_W);
}

struct Spot {
    Point at;
    Rect reach;
};

// Where a person's mark, over all its rise and fall, meets nothing already taken, moving from `from` each time
// something is in its way past it by `step`'s direction; none if it would then leave the view.
std::optional<Spot> FindClearSpot(const Array<Rect>& taken, const Human& human, Point from, Point step) {
    const Rect view(GameForm::VIEW_X, GameForm::VIEW_Y, GameForm::VIEW_W, GameForm::VIEW_H);
    Spot spot{from, ReachOf(human, from.X, from.Y)};
    for (int tries = 0; tries <= taken.Size(); tries++) {
        const Rect& mark = spot.reach;
        const auto meets = [&](const Rect& other) {
            return mark.X < other.GetRight() && other.X < mark.GetRight() && mark.Y < other.GetBottom() &&
                   other.Y < mark.GetBottom();
        };
        const auto obstacle = std::ranges::find_if(taken, meets);
        if (obstacle == taken.end()) return spot;
        if (step.Y < 0) spot.at.Y -= mark.GetBottom() - obstacle->Y;
        if (step.X > 0) spot.at.X += obstacle->GetRight() - mark.X;
        if (step.X < 0) spot.at.X -= mark.GetRight() - obstacle->X;
        spot.reach = ReachOf(human, spot.at.X, spot.at.Y);
        if (spot.reach.Y < view.Y || spot.at.X < view.X || spot.at.X >= view.GetRight()) return std::nullopt;
    }
    return std::nullopt;
}

// A mark rises over what is in its way; where the top bar stops it, it stands beside it instead, on whichever side is
// nearer, and where neither has room it keeps its own place.
Spot PlaceClear(const Array<Rect>& taken, const Human& human, Point from) {
    if (const auto above = FindClearSpot(taken, human, from, {0, -1})) return *above;
    const auto right = FindClearSpot(taken, human, from, {1, 0});
    const auto left = FindClearSpot(taken, human, from, {-1, 0});
    if (right && (!left || right->at.X - from.X <= from.X - left->at.X)) return *right;
    if (left) return *left;
    return {from, ReachOf(human, from.X, from.Y)};
}

}  // namespace

// A mark keeps its place while it shows: one that came later, or at the same moment and later in the map's list,
// stands clear of it and of the balloons.
Array<MarkPlace> PlaceParamUpMarks(const GameForm& form) {
    Array<MarkPlace> places;
    const Ref<Map>& map = form.state_ == GameForm::STATE_STUDIO ? Game().mapS_ : Game().map_;
    if (!map) return places;
    for (const Ref<Human>& human : map->allHumans_) {
        if (!HasParamUp(*human) || !IsMarkedOverHead(*human)) continue;
        const int overHead = human->paramUp_[Human::PARAMUP_Y] - human->GetCharacter()->headHeight_ - MARK_LIFT;
        places.Add(
            {human, form.GetViewOffsetX() + human->paramUp_[Human::PARAMUP_X], form.GetViewOffsetY() + overHead});
    }
    if (places.IsEmpty()) return places;
    const auto age = [](const MarkPlace& place) { return place.human->paramUp_[Human::PARAMUP_FRAME]; };
    if (places.Size() > 1) {
        std::stable_sort(places.begin(), places.end(),
                         [&](const MarkPlace& a, const MarkPlace& b) { return age(a) > age(b); });
    }
    Array<Rect> taken = GetBalloonsOnScreen(form);
    for (MarkPlace& place : places) {
        const Spot spot = PlaceClear(taken, *place.human, {place.x, place.y});
        place.x = spot.at.X;
        place.y = spot.at.Y;
        taken.Add(spot.reach);
    }
    return places;
}

void DrawParamUpMarks(GameForm& form, Graphics& g) {
    for (const MarkPlace& place : PlaceParamUpMarks(form)) DrawParamUpAt(g, *place.human, place.x, place.y);
    const Ref<Map>& map = form.state_ == GameForm::STATE_STUDIO ? Game().mapS_ : Game().map_;
    if (!map || map->humans_[Human::TYPE_VTR].IsEmpty() || !IsOnLocation()) return;
    // The crew on location shows its total in the location window.
    const Human& crew = *map->humans_[Human::TYPE_VTR][0];
    if (HasParamUp(crew)) {
        const Point center = GetLocationBox(form).GetCenter();
        DrawParamUpAt(g, crew, center.X, center.Y - 10);
    }
}

void DrawSponsorSilhouette(GameForm& form, Graphics& g) {
    constexpr int GIANT_SCALE = 800;
    const int left = -form.GetViewOffsetX();
    const int top = -form.GetViewOffsetY();
    MeshManager& meshes = g.GetMeshManager();
    meshes.SetDepthLayer(1);
    meshes.SetDepth(MeshManager::GetDepthMax() - 1000);
    if (const Ptr<Character> sponsor = Programme().effSponsorCmd_->GetSponsorCharacter()) {
        BlendModeScope grey(g, Graphics::BLEND_GRAYSCALE, 0);
        sponsor->Draw(g, left + GameForm::VIEW_W - 80, top + GameForm::VIEW_H + 50, RESBODY_STAND_D, 0, GIANT_SCALE);
    }
    meshes.SetDepth(MeshManager::GetDepthMax());
    Veil(g, {left, top, GameForm::VIEW_W + 1, GameForm::VIEW_H}, GUtil::COLOR_WHITE, 64);
}

}  // namespace quendrast::studio
