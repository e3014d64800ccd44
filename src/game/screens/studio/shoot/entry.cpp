// Building the scene of a shoot: the set, the art, the crew, the cast and the audience.
#include "core/log.h"
#include "game/screens/studio/support.h"

namespace quendrast {

using namespace studio;

namespace {

constexpr int IDLE_FRAMES = 20;  // people start somewhere in their idle animation, so as not to move in step
constexpr int MIN_ACTING_INTERVAL = 100;

// A block of audience seats: three rows, each counted from the centre of a cell.
struct SeatBlock {
    // Rows are counted in cells, seats in offsets from a cell's centre. In the second block, row 1
    // is cell (33, 29), and its seat 2 stands at (84 - 24, -42 + 12) = (60, -30) from the centre.
    Location firstRow;
    Location rowStep;
    Point firstSeat;
    Point seatStep;
    int seatsInRow;
    int dir;
};

// The debug key can enter the studio without a programme.
void MakeTestProgramme(int genruId, int themeId, int setId) {
    const Ref<Bangumi> bangumi = Game().bangumi_ = MakeRef<Bangumi>()->Init();
    bangumi->number_ = SaveInt(SAVEI_BANGUMI_NUMBER) + 1;
    bangumi->StartDevelop(0, genruId, themeId, setId, -1, {Character::GetTalentList(true)[0]->id_}, -1);
    bangumi->cost_ = 100;
    bangumi->name_ = u"テストテストテスト";
}

Ref<Human> PutOnMark(int type, int charaId, const Building& mark) {
    const Ref<Human> human = Stage().CreateHuman(type, charaId);
    const Point center = mark.GetMapchip()->GetCenter();
    human->SetPosition(center.X, center.Y, mark.GetFrame() % 4);
    human->ChangeState(Human::STATE_S_WAIT);
    human->frame_ = Random(IDLE_FRAMES);
    return human;
}

// The person stands in place of the mark for the whole shoot.
Ref<Human> Station(int type, int charaId, const Ref<Building>& mark) {
    const Ref<Human> human = PutOnMark(type, charaId, *mark);
    // PlaceCrew recognises an occupied mark by home_, so a person stationed without it would leave
    // the mark free for the next.
    human->visit_ = human->home_ = mark;
    human->visitPosIndex_ = human->homePosIndex_ = 0;
    mark->visible_ = false;
    return human;
}

// Null if the studio has no mark for them, or they are there already.
Ref<Human> StationBoss(int charaId, int markModel) {
    const BuildingList marks = Stage().GetTachiichiBuildingList(markModel);
    if (marks.IsEmpty() || Stage().SearchHuman(charaId)) return nullptr;
    return Station(Human::TYPE_S_OTHER, charaId, marks[0]);
}

void PlaceCrew() {
    StationBoss(CHARA_SYATYOU, ChipModel::ID_S_SYATYOU);
    if (const Ref<Human> secretary = StationBoss(CHARA_HISYO, ChipModel::ID_S_HISYO)) {
        secretary->overwriteBodyImgId_ = Character::BODY_STUDIO_W;
        secretary->flag_ |= Human::FLAG_S_CAMERA0;
    }

    const BuildingList marks = Stage().GetTachiichiBuildingList(ChipModel::ID_S_STAFF);
    if (marks.IsEmpty()) return;
    const auto isFree = [](const Building& mark) {
        return !AnyOf(Stage().humans_[Human::TYPE_S_STAFF],
                      [&](const auto& crew) { return crew->home_.get() == &mark; });
    };
    for (const Ptr<Character> staff : Character::GetStaffList()) {
        const Ref<Human> inOffice = Game().map_->SearchHuman(*staff);
        if ((inOffice && inOffice->state_ == Human::STATE_GOODS) || Stage().SearchHuman(*staff)) continue;
        // Once the marks run out, the rest share the first: with two marks and four staff to
        // place, the third and fourth both stand on marks[0].
        const Ref<Building> free = FindFirst(marks, isFree);
        Station(Human::TYPE_S_STAFF, staff->id_, free ? free : marks[0])->overwriteBodyImgId_ =
            staff->gender_ == Character::GENDER_MALE ? Character::BODY_STUDIO_M : Character::BODY_STUDIO_W;
    }
}

void PlaceCast(Bangumi& bangumi) {
    BuildingList marks = Stage().GetTachiichiBuildingList(ChipModel::ID_S_TALENT);
    if (marks.IsEmpty()) marks = Stage().GetTachiichiBuildingList(ChipModel::ID_S_TALENT_TAIKI);
    for (const int id : bangumi.chara_) {
        if (const Ptr<SCommandData> join = Game().characters_[id]->GetJoinCommand()) {
            // Only executed_ is set here, not the steps: DressSet finds them open in the history
            // and runs those that are due. The cast therefore has to be placed before the set is
            // dressed. The command counts even if its talent gets no mark.
            bangumi.scmdHistory_.Add(join);
            join->executed_ = true;
        }
        // The number already placed is the index of the next mark. With three marks, the third
        // talent gets marks[2] and a fourth is left out.
        const int placed = Stage().humans_[Human::TYPE_S_TALENT].Size();
        if (!Stage().SearchHuman(id) && placed < marks.Size()) PutOnMark(Human::TYPE_S_TALENT, id, *marks[placed]);
    }
}

enum class Steps { All, Due, DueAndNotYetRun };

// All ignores the terms and runs every script. Due runs a step if its terms hold, or if the
// command has none, and DueAndNotYetRun also passes over marked steps. Unlike CommandRun, this
// goes on after a step that opens a window and marks each step it runs, whatever the command's
// flags.
void RunSteps(SCommandData& scmd, Steps which, const Array<int>& place = {}) {
    const bool conditional = which != Steps::All && !scmd.termsScript_.IsEmpty();
    const int count = conditional ? scmd.termsScript_.Size() : scmd.execScript_.Size();
    for (int step = 0; step < count; step++) {
        if (which == Steps::DueAndNotYetRun && scmd.executedScript_[step]) continue;
        if (conditional && !Game().CheckTermScript(scmd.termsScript_[step], &scmd)) continue;
        Game().ExecuteScriptStudio(scmd.execScript_[step], true, std::nullopt, place, 0, &scmd);
        scmd.executedScript_[step] = true;
    }
}

// Props bring their commands back with them, since those send people to them.
void RebuildArt(const SetData& set) {
    for (const VList<BuildEntry>& group : BuildLists(set.overwriteBuildInfo_)) {
        for (const BuildEntry& piece : group) {
            const ChipModel& model = *Game().chipModels_[piece[BUILDINFO_MODELID]];
            if (piece[BUILDINFO_XI] == -1 || piece[BUILDINFO_YI] == -1 || !model.IsDestructOK()) continue;
            Stage().Build(model.id_, piece[BUILDINFO_XI], piece[BUILDINFO_YI], true, piece[BUILDINFO_FRAME]);
            const Ptr<SCommandData> scmd = model.GetBuildSCommandData();
            if (!scmd || model.category_ != GameForm::SBTN_BUILDCATEGOLY0) continue;
            // The scripts get the piece's cell and frame. With Due, a command shared by two pieces
            // goes through its steps for each of them, even if they are marked by then.
            RunSteps(*scmd, Steps::Due, {piece[BUILDINFO_XI], piece[BUILDINFO_YI], piece[BUILDINFO_FRAME]});
            scmd->executed_ = true;
        }
    }
}

void DressSet(Bangumi& bangumi, const SetData& set, bool buildmode) {
    for (const Ptr<SCommandData> scmd : SCommandData::GetSCommandListAuto(set)) {
        RunSteps(*scmd, buildmode ? Steps::All : Steps::Due);
        bangumi.scmdHistory_.Add(scmd);
    }
    RebuildArt(set);
    // The second pass catches steps whose terms have come true since the first, for instance
    // through a later command or a rebuilt piece, and the join commands from PlaceCast. Marked
    // steps are skipped, so a command that is in the history twice doesn't repeat them. The size
    // is read anew each time, so commands added meanwhile are reached as well.
    for (int i = 0; i < bangumi.scmdHistory_.Size(); i++) {
        SCommandData& scmd = *bangumi.scmdHistory_[i];
        RunSteps(scmd, Steps::DueAndNotYetRun);
        scmd.executed_ = true;
    }
}

// The talents take their first turns one after the other.
void StaggerCast() {
    const HumanList& cast = Stage().humans_[Human::TYPE_S_TALENT];
    for (int i = 0; i < cast.Size(); i++) {
        Human& talent = *cast[i];
        // A making idle time of 600 at speed 10 gives 60, which is raised to 100. In a cast of
        // four such talents the counters start at 25, 50, 75 and 100. A speed of 0 gives 0, so the
        // minimum applies.
        const int interval = DivOrZero(talent.GetMakingIdleTime(), talent.GetCharacter()->speed_);
        talent.idleParamTimeMax_ = std::max(interval, MIN_ACTING_INTERVAL);
        talent.idleParamTime_ = talent.idleParamTimeMax_ / cast.Size() * (i + 1);
    }
}

// The seats beyond the audience's number show an empty chair.
void SeatAudience(const Bangumi& bangumi) {
    const int frontRow = ReadBands({{9, 23}, {12, 32}, {15, 33}, {18, 35}}, 23, Stage().GetFloorSize().Height);
    const SeatBlock blocks[] = {
        {{27, frontRow}, {0, 1}, {-108, -54}, {12, 6}, Bangumi::KANKYAKU_HUMAN_W_NUM, DIR_UP},
        {{32, 29}, {1, 0}, {84, -42}, {-12, 6}, 8, DIR_LEFT},
    };
    const auto audience = Character::GetKankyakuList();
    // An empty list leaves this at 0, so PickRandom is never asked to choose from nothing. If
    // GetKankyakuNumHuman() returns 10, nine seats get a person and the rest CHARA_ISU.
    const int taken = audience.IsEmpty() ? 0 : bangumi.GetKankyakuNumHuman() - 1;
    int seated = 0;
    for (const SeatBlock& block : blocks) {
        for (int row = 0; row < Bangumi::KANKYAKU_HUMAN_H_NUM; row++) {
            const Point origin = AppData::GetCellCenter(block.firstRow.Xi + block.rowStep.Xi * row,
                                                        block.firstRow.Yi + block.rowStep.Yi * row);
            for (int seat = 0; seat < block.seatsInRow; seat++) {
                // The count runs on through both blocks, so the first fills up row by row before
                // the second gets anyone.
                const int charaId = seated++ < taken ? PickRandom(audience)->id_ : CHARA_ISU;
                const Ref<Human> spectator = Stage().CreateHuman(Human::TYPE_S_CUSTOMER, charaId);
                spectator->SetPosition(origin.X + block.firstSeat.X + block.seatStep.X * seat,
                                       origin.Y + block.firstSeat.Y + block.seatStep.Y * seat, block.dir);
                spectator->AddCommandState(Human::STATE_S_KANKYAKU_TEMAE_WAIT);
                spectator->frame_ = Random(IDLE_FRAMES);
            }
        }
    }
}

void BuildScene(int genruId, int themeId, int setId, bool buildmode) {
    AppData& game = Game();
    const SetData& set = *game.setData_[setId];
    game.LoadMapS(game.mapData_[set.mapId_]->id_);
    if (!game.bangumi_) MakeTestProgramme(genruId, themeId, setId);
    Bangumi& bangumi = Programme();
    // For the set editor no crew, cast or audience is placed, and the automatic commands run all
    // their steps whatever the terms.
    if (buildmode) return DressSet(bangumi, set, true);

    PlaceCrew();
    PlaceCast(bangumi);
    DressSet(bangumi, set, false);
    // Comes after DressSet, so that the turns are shared out among the whole cast, including
    // talents a step may have brought in.
    StaggerCast();
    SeatAudience(bangumi);
    // Two ticks see everybody into their first pose.
    Stage().Update(true, true);
    Stage().Update(true, true);
}

}  // namespace

void GameForm::ToStudio(int genruId, int themeId, int setId, bool buildmode) {
    AppData& game = Game();
    buildSetMode_ = false;
    ClearButtonState();
    Log::Info(u"### ToStudio ###");
    Log::Info(Concat(u"##### ", genruId, u" ", themeId, u" ", setId));

    // Bound by reference, since the loop below ends only when RemoveHuman has shrunk the map's own
    // list to nothing.
    HumanList& onLocation = game.map_->humans_[Human::TYPE_VTR];
    while (!buildmode && !onLocation.IsEmpty()) game.map_->RemoveHuman(onLocation.LastElement());
    // A scene that is still loaded is kept as it is, and only what follows is done again.
    if (!game.mapS_) BuildScene(genruId, themeId, setId, buildmode);

    Bangumi& bangumi = Programme();
    bangumi.params_[Bangumi::PARAM_STUDIO_NETSU] = bangumi.GetStudioNetsu();
    if (!buildmode) {
        bangumi.SetMakingProcess(Bangumi::FPROC_STUDIO, Bangumi::MAKING_TIME_STUDIO);
        bangumi.phase_ = Bangumi::PHASE_STUDIO;
        ChangeState(STATE_STUDIO);
    }
    ResetOffscreen();
    // A window may open over the studio at once, the tutorial of the set editor among them: the layer is to show the
    // studio under it, not the office that it held before.
    drawForce_ = true;
    FocusInfo(INFO_MAKING);
}

}  // namespace quendrast
