/*
 * Collects the pieces that a set's commands build, sorts them for drawing from back to front and
 * counts the places they offer to people. `GetBuildInfo()` gathers entries by kind from the
 * automatic commands and from the extension, and `SortBuildInfoList()` orders each kind by
 * comparing footprints on the screen. `InitBuildInfo()` caches the sorted result, on which the
 * lookup and the full head count rest. `ClearBuildInfo()` has to follow a change of the extension,
 * or both caches keep showing the former pieces.
 */
#include "game/data/studio/set_data.h"

#include <cmath>

#include "game/data/studio/piece.h"
#include "game/data/studio/scommand_data.h"
#include "game/state/app_data.h"

namespace quendrast {

namespace {

constexpr int CELL_WIDTH = 16;

// None for the markers of places where people stand or appear.
std::optional<int> GetListIndex(const ChipModel& model) {
    // Tested by id before the type is looked at, since the type alone could put this marker into
    // one of the lists.
    if (model.id_ == ChipModel::ID_S_TALENT_SYUTUGEN) return std::nullopt;
    switch (model.type_) {
        case ChipModel::TYPE_S_STAFF_TACHIICHI:
        case ChipModel::TYPE_S_TALENT_TAIKI: return std::nullopt;
        case ChipModel::TYPE_S_YUKA: return BUILDINFO_TYPE_YUKA;
        case ChipModel::TYPE_S_WALL: return BUILDINFO_TYPE_WALL;
        case ChipModel::TYPE_S_MAT:
        case ChipModel::TYPE_S_HINADAN:
            // This one stage is listed with the buildings in spite of its type, so it is sorted
            // among them and not among the mats.
            return model.id_ == ChipModel::ID_S_Q1E_STAGE ? BUILDINFO_TYPE_BUILDING : BUILDINFO_TYPE_MAT;
        default: return BUILDINFO_TYPE_BUILDING;
    }
}

// The lists show a set with its full cast, so a step that only waits for people belongs to them.
bool IsPartOfTheSet(const SCommandData& command, int step) {
    if (command.termsScript_.IsEmpty()) return true;
    // Conditions and actions share the step index. A step with an empty condition script passes,
    // while one other condition, such as a programme parameter, keeps the whole step out.
    return std::ranges::all_of(*command.termsScript_[step], [](const ScriptLine& term) {
        return term[TERM_LINE_CODE] == TERM_S_NINNZUU || term[TERM_LINE_CODE] == TERM_S_NINNZUU_TYAKUSEKI;
    });
}

void AddPieces(BuildLists& lists, const SCommandData& command) {
    for (int step = 0; step < command.execScript_.Size(); ++step) {
        if (!IsPartOfTheSet(command, step)) continue;
        for (const ScriptLine& line : *command.execScript_[step]) {
            if (!IsBuildAction(line[0])) continue;
            // A build line has the layout of a build entry, so it serves both to look up the model
            // and as the entry itself.
            if (const std::optional<int> index = GetListIndex(*Piece(line).model)) lists[*index].AddElement(line);
        }
    }
}

int CountUsePositions(const BuildLists& lists, bool (*counts)(const ChipModel&)) {
    int positions = 0;
    for (const VList<BuildEntry>& list : lists) {
        for (const BuildEntry& entry : list) {
            const Piece piece(entry);
            if (piece.model->Check(ChipModel::FLAG_STUDIO) && counts(*piece.model))
                positions += piece.CountUsePositions();
        }
    }
    return positions;
}

// For ordering, a piece is the line between the left and the right corner of its footprint on the screen. It starts
// at the corner that is further back.
struct Baseline {
    Point start;
    Point end;
};

Baseline GetBaseline(const ChipModel& model, int xi, int yi, int frame) {
    const int width = model.GetWidthNum(frame);
    const int depth = model.GetHeightNum(frame);
    // The left corner is the footprint's lowest `xi` cell, the right one its lowest `yi` cell plus
    // one cell width. A piece 3 wide and 1 deep at (5, 4) runs from cell (3, 4) to 16 pixels right
    // of cell (5, 4), starting at the left.
    const Point left = AppData::GetIsometric(xi - width + 1, yi);
    const Point right = AppData::GetIsometric(xi, yi - depth + 1) + Point(CELL_WIDTH, 0);
    return width < depth ? Baseline{right, left} : Baseline{left, right};
}

// The sine of the angle by which `to` lies below `from`.
double GetDip(const Point& from, const Point& to) {
    const double dx = to.X - from.X;
    const double dy = to.Y - from.Y;
    // The test for zero also covers two equal points, where the length would be zero as well. With
    // `dx` 3 and `dy` 4 the result is 4 / 5, or 0.8.
    return dy == 0 ? 0 : dy / std::sqrt(dx * dx + dy * dy);
}

bool IsBehind(const Baseline& a, const Baseline& b) {
    const auto [aLeft, aRight] = std::minmax(a.start.X, a.end.X);
    const auto [bLeft, bRight] = std::minmax(b.start.X, b.end.X);
    // The clear cases come first and their order matters: `a` lies wholly above the start of `b`,
    // or it lies to one side and is high enough there. Only lines that none of these settles are
    // compared by angle.
    if (a.start.Y < b.start.Y && a.end.Y < b.start.Y) return true;
    if (aRight < bLeft && a.end.Y < b.start.Y) return true;
    if (aLeft >= bRight && a.start.Y <= b.end.Y) return true;

    // Seen from the rearmost start, the line whose end dips less is behind. A level line that starts there is.
    const bool bStartsBehind = b.start.Y < a.start.Y;
    // When both start at the same height, `a` provides the origin. Both ends are then measured
    // from that one point, so the dips can be compared even though the lines start apart.
    const Point& origin = bStartsBehind ? b.start : a.start;
    if (bStartsBehind && b.end.Y == origin.Y) return false;
    if (!bStartsBehind && a.end.Y == origin.Y) return true;
    return GetDip(origin, a.end) <= GetDip(origin, b.end);
}

// IsBehind is no strict order, so the result depends on this very sequence of exchanges.
VList<BuildEntry> SortBackToFront(const VList<BuildEntry>& entries) {
    Array<std::pair<Baseline, Ptr<const BuildEntry>>> order;
    for (const BuildEntry& entry : entries) {
        const Piece piece(entry);
        // Each baseline is worked out once, as the sort compares it many times. The pointers refer
        // to `entries`, which stays untouched until the copies are made below.
        order.Add({GetBaseline(*piece.model, piece.xi, piece.yi, piece.frame), &entry});
    }

    VList<BuildEntry> sorted;
    for (int settled = 0; settled < order.Size(); ++settled) {
        // Each pass walks from the end and carries a piece forward past its neighbours until place
        // `settled` is filled. Only neighbours are compared, so a standard sort could give another
        // drawing order.
        for (int i = order.Size() - 1; i > settled; --i) {
            if (IsBehind(order[i].first, order[i - 1].first)) std::swap(order[i], order[i - 1]);
        }
        sorted.AddElement(*order[settled].second);
    }
    return sorted;
}

}  // namespace

BuildLists SetData::GetBuildInfo(bool autoscmd, bool extendscmd) const {
    BuildLists lists;
    // The lists are indexed by the `BUILDINFO_TYPE` constants, so all of them must exist, even if
    // empty, before pieces are added.
    lists.SetSize(BUILDINFO_TYPE_END);
    if (autoscmd) {
        for (const Ptr<SCommandData> command : SCommandData::GetSetCommands(id_)) AddPieces(lists, *command);
    }
    if (extendscmd) {
        // The extension's pieces go behind the automatic ones. This arrival order feeds the sort
        // and can affect its result.
        for (const Ptr<SCommandData> command : extendScmd_) AddPieces(lists, *command);
    }
    return lists;
}

BuildLists SetData::SortBuildInfoList(const BuildLists& sourcelist) {
    BuildLists lists;
    for (const VList<BuildEntry>& list : sourcelist) lists.AddElement(SortBackToFront(list));
    return lists;
}

bool SetData::Zsort(const ChipModel& amodel, int axi, int ayi, int aframe, const ChipModel& bmodel, int bxi, int byi,
                    int bframe) {
    return IsBehind(GetBaseline(amodel, axi, ayi, aframe), GetBaseline(bmodel, bxi, byi, bframe));
}

// The reference leads into the cache and is good only until `ClearBuildInfo()` is called.
const BuildLists& SetData::InitBuildInfo() const {
    if (!buildInfo_) buildInfo_ = SortBuildInfoList(GetBuildInfo(true, true));
    return *buildInfo_;
}

void SetData::ClearBuildInfo() {
    buildInfo_.reset();
    // This count is derived from the cached lists and has to go with them. `humanNumDefaultMax_`
    // can stay, because it counts the automatic commands only, which the extension does not touch.
    humanNumMax_.reset();
}

bool SetData::ExistBuildInfo(const ChipModel& model, int xi, int yi, int frame) const {
    for (const VList<BuildEntry>& list : InitBuildInfo()) {
        for (const BuildEntry& entry : list) {
            const Piece piece(entry);
            // The model is matched by identity, not by id. The entry's frame has already been
            // resolved, so a caller should pass an actual facing and not -1.
            if (piece.model.get() == &model && piece.xi == xi && piece.yi == yi && piece.frame == frame) return true;
        }
    }
    return false;
}

int SetData::GetHumanNumMax() const {
    if (!humanNumMax_) {
        humanNumMax_ = CountUsePositions(InitBuildInfo(), [](const ChipModel& model) {
            return model.Check(ChipModel::FLAG_HOME | ChipModel::FLAG_VISIT);
        });
    }
    return *humanNumMax_;
}

int SetData::GetHumanNumDefaultMax() const {
    if (!humanNumDefaultMax_) {
        // Asks for the lists without the extension and therefore goes past the cache; they are
        // left unsorted, as order makes no difference to a count.
        humanNumDefaultMax_ = CountUsePositions(GetBuildInfo(true, false), [](const ChipModel& model) {
            return model.Check(ChipModel::FLAG_HOME) && model.Check(ChipModel::FLAG_TYAKUSEKI);
        });
    }
    return *humanNumDefaultMax_;
}

}  // namespace quendrast
