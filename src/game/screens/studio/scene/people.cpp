// The people on a map, with their gauges, balloons and pop-ups.

#include "core/log.h"
#include "core/math/graph.h"
#include "core/math/morvo_math.h"
#include "game/data/people/character.h"
#include "game/data/people/job_data.h"
#include "game/data/programmes/genru_data.h"
#include "game/data/programmes/theme_data.h"
#include "game/data/studio/chip_model.h"
#include "game/screens/studio/game_form.h"
#include "game/screens/studio/scene/passes.h"
#include "game/screens/studio/shoot/panels.h"
#include "game/sim/maps/building.h"
#include "game/sim/maps/map.h"
#include "game/sim/people/human.h"
#include "game/sim/programmes/bangumi.h"
#include "game/ui/gutil.h"
#include "game/ui/kit/map_balloon.h"

namespace quendrast::scene {
namespace {

constexpr int FLASH_TICKS = 7;
constexpr int FADE_TICKS = 16;
constexpr int EXIT_FADE_PIXELS = 14;

constexpr int GAUGE_NEUTRAL = Graphics::GetColorOfRGB(0, 220, 0);
constexpr int GAUGE_ILL_SUITED = Graphics::GetColorOfRGB(255, 40, 100);
constexpr int BALLOON_TEXT = Graphics::GetColorOfRGB(12, 69, 251);
constexpr int ABOVE_HEAD = 4;
constexpr FixedArray STATES_WITH_BALLOONS{GameForm::STATE_MAIN, GameForm::STATE_STUDIO, GameForm::STATE_FENRO,
                                          GameForm::STATE_DESTRUCT};

constexpr int REDUCED_POPUPS = 10;
constexpr int POPUP_LIFT = 44;
// Wide enough never to push a pop-up aside.
constexpr int POPUP_RANGE = 4800;

bool IsAudience(const Human& human) { return human.type_ == Human::TYPE_S_CUSTOMER; }

bool HasStillAudience(const AppData& game, const Map& map) { return &map == game.mapS_.get() && !IsFullQuality(game); }

// False, with the fault noted, if the person's sprites cannot be made.
bool Refresh(Human& human) {
    try {
        human.headCenterX_ = human.drawX_;
        human.headTopY_ = human.drawY_ - human.GetHeight() - human.GetBodyHeight();
        human.draw_ = human.Visible();
        if (human.draw_) human.UpdatePaintInfo();
        return true;
    } catch (const std::exception& e) {
        Faults::Note(e);
        Log::Info(e);
        Log::Info(Concat(human.type_, u":", human.GetName()));
        return false;
    }
}

void DrawBody(Graphics& g, AppData& game, const Human& human, const Human::PaintInfo& part,
              const std::optional<Rect>& clip, bool aura) {
    game.DrawHuman(g, part.x_, part.y_, part.seb_, part.frame_, human.characterIndex_, part.bodyImgId_,
                   part.boushiImgId_, part.flag_, human.headDir_, 100, clip, aura);
}

// Someone in a screen or a frame shows only through their opening, which is one of the piece's last layers.
std::optional<Rect> OpeningOf(const Human& human) {
    if (!human.home_ || !human.home_->Check(ChipModel::FLAG_CLIP) || human.ExistMoveScript()) return std::nullopt;
    const Building& home = *human.home_;
    const Ref<Seb> seb = home.model_->GetSeb();
    const Sprite opening =
        seb->GetSprite(0, seb->GetLayersNum() - home.model_->usePos_[home.frame_].Size() + human.homePosIndex_);
    const MapChip& anchor = *home.GetMapchip();
    return Rect(anchor.drawX_ + opening.X, anchor.drawY_ + opening.Y - home.GetHeight(), opening.W, opening.H);
}

// People also fade as they near the point where they leave the office's map.
int OpacityOf(const AppData& game, const Human& human) {
    if (human.Check(Human::FLAG_S_FEEDIN2)) return Graph::Easing(0, 255, FADE_TICKS, human.feedInFrame_, 0);
    if (human.Check(Human::FLAG_S_FEEDOUT2)) return Graph::Easing(255, 0, FADE_TICKS, human.feedInFrame_, 0);

    const Ref<MapChip> goal = human.map_ == game.map_ ? human.GetIkisakiMapchip() : nullptr;
    if (!goal || (human.type_ != Human::TYPE_TSUUKOUNINN && goal->GetModelId() != CHIP_ENTER)) return 255;
    const Human::Command& walk = *human.GetIkisakiMoveScript();
    return Graph::Easing(0, 255, EXIT_FADE_PIXELS, ToInt(MorvoMath::GetDistance(human.x_, human.y_, walk[1], walk[2])),
                         0);
}

// The gauge tells how well the talent suits the programme, once the player may know.
int GaugeColor(const AppData& game, const Human& talent) {
    const Bangumi& programme = *game.bangumi_;
    const JobData& job = *talent.GetCharacter()->GetJob();
    const bool known = job.findGenruBonus_[programme.genru_] || job.findThemeBonus_[programme.theme_] ||
                       talent.Check(Human::FLAG_S_CHECK_TOKUI);
    const int aptitude = known ? job.GetTokui(*game.genruData_[programme.genru_], *game.themeData_[programme.theme_])
                               : JobData::TOKUI_NORMAL;
    return aptitude == JobData::TOKUI_NORMAL ? GAUGE_NEUTRAL
           : aptitude == JobData::TOKUI_BAD  ? GAUGE_ILL_SUITED
                                             : GUtil::COLOR_AQUA;
}

// The time until a talent's next turn.
void DrawTalentGauge(Graphics& g, const AppData& game, const Human& human) {
    const bool shooting = human.map_ == game.mapS_ && game.bangumi_ && game.bangumi_->phase_ == Bangumi::PHASE_STUDIO;
    if (human.type_ != Human::TYPE_S_TALENT || !shooting || human.ExistMoveScript()) return;
    if (!human.home_ || human.home_->GetModelType() == ChipModel::TYPE_S_TALENT_TAIKI) return;
    GUtil::DrawFillGaugeBar(g, ToInt(human.x_) - 8, human.headTopY_ - ABOVE_HEAD, 12, 2,
                            human.idleParamTimeMax_ - human.idleParamTime_, human.idleParamTimeMax_,
                            GaugeColor(game, human), GUtil::COLOR_BLACK);
}

void DrawFadingBody(Graphics& g, AppData& game, const Human& human, const Human::PaintInfo& part) {
    const bool flashing = human.Check(Human::FLAG_S_FEEDIN);
    const int ratio = flashing ? Graph::Easing(255, 128, FLASH_TICKS, human.feedInFrame_, 0) : OpacityOf(game, human);
    const RenderModeScope fade(g, Graphics::OP_ADD, ratio, flashing ? 255 : 255 - ratio, flashing || ratio != 255);
    DrawBody(g, game, human, part, OpeningOf(human), true);
    DrawTalentGauge(g, game, human);
}

void DrawFigure(Graphics& g, AppData& game, const Human& human) {
    SetLayer(g, Layer::Things);
    for (const Human::PaintInfo& part : human.paintInfo_) {
        SetDepth(g, part.depth_);
        switch (part.type_) {
            case GOBJTYPE_HUMAN: DrawFadingBody(g, game, human, part); break;
            case GOBJTYPE_GAME: game.resGame_->DrawSeb(g, part.x_, part.y_, part.seb_, part.frame_); break;
            case GOBJTYPE_COM: game.resCom_->DrawSeb(g, part.x_, part.y_, part.seb_, part.frame_); break;
            case GOBJTYPE_MAPCHIP:
                game.resChip_->DrawSeb(g, part.x_, part.y_, part.seb_, part.frame_, part.layer_);
                break;
        }
    }
}

bool Meet(const RectangleF& a, const RectangleF& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// What has been drawn of a crowd's balloons or pop-ups, so that nothing is drawn over it.
class ClearSpace {
public:
    // True, and then taken, when nothing taken meets it.
    bool Claim(const RectangleF& reach) {
        if (std::ranges::any_of(taken_, [&](const RectangleF& other) { return Meet(reach, other); })) return false;
        taken_.Add(reach);
        return true;
    }
    const Vector<RectangleF>& Taken() const { return taken_; }

private:
    Vector<RectangleF> taken_;
};

// A balloon that somebody is showing, and for how long it has shown.
struct Spoken {
    MapBalloon balloon;
    int age;
};

// A free text has no age, and stands back for any numbered balloon in its way.
constexpr int TEXT_AGE = -1;

void CollectBalloons(AppData& game, const Human& human, std::vector<Spoken>& spoken) {
    const int x = human.headCenterX_, y = human.headTopY_ - ABOVE_HEAD;
    const int balloon = human.fukidashiNo_;
    if (balloon != -1 && human.fukidashiDelay_ < 1) {
        game.fukidashiHideFrame_[balloon] = 0;
        if (STATES_WITH_BALLOONS.Contains(game.frmGame_->state_)) {
            auto shown = balloon == FUKIDASHI_SHINKIROKU_AURA
                             ? MapBalloon::WithParameter(game, x, y, balloon, human.GetStaffTokuiParamType())
                             : MapBalloon::Numbered(x, y, balloon, human.fukidashiTime_);
            if (shown) spoken.push_back({std::move(*shown), human.fukidashiTime_});
        }
    }
    if (!human.fukidashiText_) return;
    if (auto text = MapBalloon::Text(x, y, *human.fukidashiText_, BALLOON_TEXT, 1)) {
        spoken.push_back({std::move(*text), TEXT_AGE});
    }
}

// The map's x that the screen shows, from its left edge to its right.
std::pair<float, float> GetShownSpan(const GameForm& form) {
    const float left = static_cast<float>(GameForm::VIEW_X - form.GetViewOffsetX());
    return {left, left + static_cast<float>(form.GetGameWidth())};
}

// The panels that the studio shows over the map, in the map's pixels.
Array<RectangleF> GetPanelsOverMap(const GameForm& form) {
    Array<RectangleF> panels;
    for (const Rect& panel : studio::GetShootPanels(form)) {
        const float left = static_cast<float>(panel.X - form.GetViewOffsetX());
        const float top = static_cast<float>(panel.Y - form.GetViewOffsetY());
        panels.Add({left, top, left + static_cast<float>(panel.Width), top + static_cast<float>(panel.Height)});
    }
    return panels;
}

// A panel that lies in one half of the screen, as the crew's column does at its side, narrows the screen for the
// balloons in its way, which then slide towards the middle.
std::pair<float, float> NarrowBy(const Array<RectangleF>& panels, const RectangleF& reach,
                                 std::pair<float, float> shown) {
    const float middle = (shown.first + shown.second) / 2;
    std::pair<float, float> room = shown;
    for (const RectangleF& panel : panels) {
        if (!Meet(reach, panel)) continue;
        if (panel.left >= middle) room.second = std::min(room.second, panel.left);
        if (panel.right <= middle) room.first = std::max(room.first, panel.right);
    }
    return room;
}

// In a crowd the balloons would bury one another. Of those that would meet, the one that has shown longest is drawn
// and the others are left out until it has gone; people in the same moment speak in the order of the map's list.
// Those of people near the screen's sides, or in the way of a panel at a side, slide inward first, so that neither
// the edge nor the panel cuts any; one that a panel would still cover is left out, as the panel was there first.
void DrawUncoveredBalloons(Graphics& g, std::vector<Spoken>& spoken, std::pair<float, float> shown,
                           const Array<RectangleF>& panels, Vector<RectangleF>& drawn) {
    std::stable_sort(spoken.begin(), spoken.end(), [](const Spoken& a, const Spoken& b) { return a.age > b.age; });
    ClearSpace space;
    for (Spoken& said : spoken) {
        RectangleF reach = said.balloon.GetReach(g.GetFont());
        const std::pair<float, float> room = panels.IsEmpty() ? shown : NarrowBy(panels, reach, shown);
        if (reach.left < room.first || reach.right > room.second) {
            said.balloon.KeepBetween(g.GetFont(), room.first, room.second);
            reach = said.balloon.GetReach(g.GetFont());
        }
        const auto under = [&](const RectangleF& panel) { return Meet(reach, panel); };
        if (std::ranges::none_of(panels, under) && space.Claim(reach)) said.balloon.Draw(g);
    }
    drawn = space.Taken();
}

// A crowd reacts together, and its pop-ups would bury one another: as with balloons, of those that would meet only the
// oldest is drawn.
void DrawAudiencePopups(Graphics& g, const AppData& game, const Map& map) {
    struct Popup {
        const Human* human;
        int y;
        Rect reach;
    };
    std::vector<Popup> popups;
    int count = 0;
    for (const Ref<Human>& human : map.allHumans_) {
        if (!IsAudience(*human) || !human->ShowsParamUp()) continue;
        if (++count > REDUCED_POPUPS && !IsFullQuality(game)) break;
        const int x = human->paramUp_[Human::PARAMUP_X];
        const int y = human->paramUp_[Human::PARAMUP_Y] - human->GetCharacter()->headHeight_ - POPUP_LIFT;
        popups.push_back({human.get(), y, human->GetParamUpReach(x, y, -POPUP_RANGE / 2, POPUP_RANGE)});
    }
    std::stable_sort(popups.begin(), popups.end(), [](const Popup& a, const Popup& b) {
        return a.human->paramUp_[Human::PARAMUP_FRAME] > b.human->paramUp_[Human::PARAMUP_FRAME];
    });
    ClearSpace space;
    for (const Popup& popup : popups) {
        const Rect& reach = popup.reach;
        const RectangleF edges{static_cast<float>(reach.X), static_cast<float>(reach.Y),
                               static_cast<float>(reach.GetRight()), static_cast<float>(reach.GetBottom())};
        if (!space.Claim(edges)) continue;
        popup.human->DrawParamUp(g, popup.human->paramUp_[Human::PARAMUP_X], popup.y, -POPUP_RANGE / 2, POPUP_RANGE);
    }
}

}  // namespace

void DrawStillAudience(Graphics& g, AppData& game, const Map& map) {
    if (!HasStillAudience(game, map)) return;
    const HumanList& audience = map.humans_[Human::TYPE_S_CUSTOMER];
    if (!std::ranges::all_of(audience, [](const Ref<Human>& human) { return Refresh(*human); })) return;
    for (const Ref<Human>& human : audience) {
        for (const Human::PaintInfo& part : human->paintInfo_) {
            if (!human->draw_ || part.type_ != GOBJTYPE_HUMAN) continue;
            SetDepth(g, part.depth_);
            DrawBody(g, game, *human, part, std::nullopt, false);
        }
    }
}

void RefreshPeople(AppData& game, const Map& map) {
    const bool audienceIsStill = HasStillAudience(game, map);
    for (const Ref<Human>& human : map.allHumans_) {
        human->draw_ = false;
        if (!(audienceIsStill && IsAudience(*human)) && !Refresh(*human)) return;
    }
}

void DrawPeople(Graphics& g, AppData& game, const Map& map, bool withBalloons, Vector<RectangleF>& balloons) {
    const bool halfTheCrowd = &map == game.mapD_.get() && !IsFullQuality(game);
    std::vector<Spoken> spoken;
    for (const Ref<Human>& human : map.allHumans_) {
        if (human->type_ == Human::TYPE_S_NARRATION || human->type_ == Human::TYPE_VTR) continue;
        if (halfTheCrowd && IsAudience(*human) && human->id_ % 2 == 0) continue;
        if (human->draw_) DrawFigure(g, game, *human);
        if (withBalloons && human->draw_) CollectBalloons(game, *human, spoken);
    }
    if (withBalloons) {
        SetLayer(g, Layer::Balloons);
        SetDepth(g, DepthOf(*map.GetCell(map.GetRight(), map.GetBottom()), AT_CELL_CENTRE));
        const GameForm& form = *game.frmGame_;
        DrawUncoveredBalloons(g, spoken, GetShownSpan(form), GetPanelsOverMap(form), balloons);
    } else {
        balloons.Clear();
    }
    DrawAudiencePopups(g, game, map);
}

}  // namespace quendrast::scene
