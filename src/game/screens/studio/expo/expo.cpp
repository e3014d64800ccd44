/*
 * Runs a visit to the expo from entry to exit. ToFenro swaps the chosen programme in for the
 * current one, furnishes the hall and fixes the pull and renown for the whole visit. While time
 * lasts, UpdateFenro adds to the visitor count from those two numbers, and the count in turn sets
 * how full each wave is. KeyFenro then waits for the select key, plays the closing events, stores
 * the record and puts the former programme and state back. The running count and the best one both
 * live in the save.
 */
#include "game/screens/studio/expo/expo.h"

#include "core/math/graph.h"
#include "game/data/programmes/award_data.h"
#include "game/data/progress/event_data.h"
#include "game/data/studio/map_data.h"
#include "game/screens/studio/game_form.h"
#include "game/sim/maps/map.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"
#include "game/ui/form_manager.h"
#include "shell/canvas.h"

namespace quendrast {
namespace {

constexpr int COUNT_INTERVAL = 8;
// Waves come at frames 1, 31 and so on up to 271, which makes ten in the 300 ticks of a visit.
constexpr int WAVE_INTERVAL = 30;

// Beyond this many hall-of-fame entries, only every fifth counts.
constexpr int FULLY_COUNTED_CLASSICS = 20;
constexpr int MAX_PULL = 1000;

// Renown grows in straight stretches between these numbers of fans.
struct Stretch {
    int fans;
    int renown;
};
constexpr FixedArray<Stretch, 7> FAN_RENOWN{
    {{0, 10}, {300, 30}, {1000, 50}, {2000, 70}, {4000, 100}, {7000, 130}, {9990, 180}}};
constexpr int RENOWN_EACH_EXPO = 10;

struct AwardRenown {
    int award;
    int eachWin;
    int winsForAll;
    int all;
};
constexpr FixedArray<AwardRenown, 5> AWARD_RENOWN{{{AwardData::ID_0, 10, 6, 60},
                                                   {AwardData::ID_1, 10, 6, 60},
                                                   {AwardData::ID_2, 10, 6, 60},
                                                   {AwardData::ID_SEMIGP, 15, 6, 80},
                                                   {AwardData::ID_GRANDPRIX, 15, 4, 80}}};

int PullOf(const AppData& game, const Bangumi& programme) {
    const int classics = game.save_->ints[SAVEI_DENDOUIRI_KAISUU];
    // With 32 entries this is 20 + 12 / 5 = 22, worth 110 of pull.
    const int counted = std::min(classics, FULLY_COUNTED_CLASSICS) + std::max(classics - FULLY_COUNTED_CLASSICS, 0) / 5;
    return std::min<int>(5 * counted + programme.GetShityouritsuHeikin(), MAX_PULL);
}

int RenownOfFans(const Array<int>& groups) {
    int fans = 0;
    for (const int group : groups) fans += group;
    int stretch = 0;
    while (stretch + 2 < FAN_RENOWN.Size() && fans >= FAN_RENOWN[stretch + 1].fans) stretch++;
    // The search stops at index 5 at the latest, so there is always a next entry to read. 1500
    // fans lie halfway between 1000 and 2000, which gives 50 + 10 = 60.
    const Stretch &from = FAN_RENOWN[stretch], &to = FAN_RENOWN[stretch + 1];
    return from.renown + Graph::Easing(0, to.renown - from.renown, to.fans - from.fans, fans - from.fans, 0);
}

int RenownOf(const AppData& game) {
    int renown = RenownOfFans(game.fan_) + RENOWN_EACH_EXPO * game.save_->ints[SAVEI_FENRO_KAISUU];
    for (const AwardRenown& rule : AWARD_RENOWN) {
        const int wins = game.awardData_[rule.award]->prizeCount_;
        // The flat sum replaces the single wins. For ID_SEMIGP, five wins give 75 and six or more
        // give 80; for ID_GRANDPRIX, three give 45 and four give 80.
        renown += wins >= rule.winsForAll ? rule.all : wins * rule.eachWin;
    }
    return renown;
}

bool IsNewRecord(const Array<int>& save) {
    // A first visit, with no best count yet, is not a record, and neither is a tie.
    return save[SAVEI_BEST_FENRO_NINNZUU] > 0 && save[SAVEI_LAST_FENRO_NINNZUU] > save[SAVEI_BEST_FENRO_NINNZUU];
}

void CountVisitors(Expo& expo, Array<int>& save) {
    int& count = save[SAVEI_LAST_FENRO_NINNZUU];
    count += 3 * expo.ExpoloNinki + 2 * expo.ExpoloTimeido;
    count += AppData::SRandom((expo.ExpoloTimeido + 2 * expo.ExpoloNinki) / 5 + 1);
    count += AppData::SRandom(4);
    if (IsNewRecord(save) && expo.FenroSaikoTime == 0) expo.FenroSaikoTime = 1;
}

}  // namespace

void GameForm::ToFenro(const Ref<Bangumi>& bangumi) {
    oldState_ = state_;
    ChangeState(STATE_FENRO);
    apdat_->bangumiTmp_ = std::exchange(apdat_->bangumi_, bangumi);
    // KeyFenro drops the hall on leaving, so the next visit is furnished for its own programme.
    if (!apdat_->mapD_) {
        apdat_->LoadMapD(MapData::ID_FENRO);
        expo::FurnishHall(*apdat_, *apdat_->mapD_, *bangumi);
    }
    apdat_->save_->ints[SAVEI_LAST_FENRO_NINNZUU] = 0;
    expo_ = MakeRef<Expo>(Expo{PullOf(*apdat_, *bangumi), RenownOf(*apdat_)});
    ResetOffscreen();
    FocusInfo(INFO_MAKING);
}

bool GameForm::UpdateFenro(int frameCount) {
    formMan_->DrawAllForms();
    apdat_->mapD_->Update(true, true);
    if (frame_ < Expo::ExpoloEndTime) {
        Array<int>& save = apdat_->save_->ints;
        if (frame_ % COUNT_INTERVAL == 0) CountVisitors(*expo_, save);
        if (frame_ % WAVE_INTERVAL == 1)
            expo::AdmitVisitors(*apdat_->mapD_, Graph::Easing(20, 80, 99999, save[SAVEI_LAST_FENRO_NINNZUU], 0));
    }
    return frameCount != 0 || KeyFenro();
}

bool GameForm::KeyFenro() {
    if (!canvas_->CheckKeyPulse(KEY_SELECT) || frame_ < Expo::ExpoloEndTime) return true;

    Array<int>& save = apdat_->save_->ints;
    const int visitors = save[SAVEI_LAST_FENRO_NINNZUU];
    apdat_->ExecEvent(EventData::ID_EXPOLO_SYUURYOU1);
    // The record must be judged before the best count is raised below, or it could never be
    // beaten. The name is also read while the expo's programme is still the current one.
    apdat_->ExecEvent(IsNewRecord(save) ? EventData::ID_EXPOLO_SYUURYOU2_KAKOSAIKOU : EventData::ID_EXPOLO_SYUURYOU2,
                      Concat(apdat_->bangumi_->name_, u'\t', AppData::CommaSeparate(visitors)));
    save[SAVEI_BEST_FENRO_NINNZUU] = std::max(save[SAVEI_BEST_FENRO_NINNZUU], visitors);
    apdat_->ExecEvent(EventData::ID_EXPOLO_SYUURYOU3);

    apdat_->bangumi_ = apdat_->bangumiTmp_;
    ChangeState(oldState_);
    apdat_->mapD_ = nullptr;
    ResetOffscreen();
    formMan_->DrawAllForms();
    drawForce_ = true;
    return true;
}

}  // namespace quendrast
