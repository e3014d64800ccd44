/*
 * Paints a set's build lists into a box, with or without people, and works out the offsets that
 * frame the set or a person. Both Draw methods end in a SetPainter, which paints the lists in
 * order, so later pieces cover earlier ones. People are painted along with the piece on whose cell
 * they stand, which gives them their depth. The offset methods yield the offX and offY that Draw
 * expects, and both sides count from the same origin constants.
 */
#include "game/data/studio/set_data.h"

#include "core/log.h"
#include "core/math/morvo_math.h"
#include "game/data/people/character.h"
#include "game/data/studio/piece.h"
#include "game/state/app_data.h"
#include "graphics/resource_manager.h"

namespace quendrast {

namespace {

// Where cell (0, 0) of the studio map lies in a picture without an offset.
constexpr int ORIGIN_X = 24;
// Draw adds both constants and GetOffSet4 takes them away again, so a person stays centred only
// while the two use the same values.
constexpr int ORIGIN_Y = -120;

// The sizes that the offsets centre in a box.
constexpr int SET_WIDTH = 78;
constexpr int SET_HEIGHT = 60;
// The close-up size counts only when there is no person to centre on.
constexpr int CLOSE_UP_WIDTH = 32;
constexpr int CLOSE_UP_HEIGHT = 35;
constexpr int FACE_ABOVE_CENTRE = 8;

constexpr int HEAD_TEXTURE = 0;

// The frames of furniture in use.
constexpr int STAND_MIKE_FRAME_OFFSET = 4;
constexpr int FLIP_DAI_FULL_FRAME = 2;
constexpr int SCREEN_ON_FRAME = 3;

bool StandsOn(const HumanPart& part, const Piece& piece) {
    // Compares with the piece's own cell only, not with every cell that it covers.
    return part[HUMANINFO_XI] == piece.xi && part[HUMANINFO_YI] == piece.yi;
}

// The size of the result may be negative.
Rect CutTo(const Rect& box, Rect clip) {
    // The right edge stays where it is: in a box that starts at 10, a clip from 5 with width 20
    // becomes one from 10 with width 15.
    if (clip.X < box.X) clip = Rect(box.X, clip.Y, std::max(clip.GetRight() - box.X, 0), clip.Height);
    if (clip.Y < box.Y) clip = Rect(clip.X, box.Y, clip.Width, std::max(clip.GetBottom() - box.Y, 0));
    // A clip that starts beyond the right edge of the box gets a negative width here: with an edge
    // at 100 and a start at 120 it is -20.
    clip.Width = std::min(clip.Width, box.GetRight() - clip.X);
    clip.Height = std::min(clip.Height, box.GetBottom() - clip.Y);
    return clip;
}

// One bad piece or person must not spoil the rest of the picture.
void ReportAndGoOn(const std::exception& error, std::initializer_list<int> details) {
    String text = u"####";
    for (const int detail : details) text += Concat(u" ", detail);
    Log::Info(text, error);
    Faults::Note(error);
}

int FieldOr(const Array<int>& row, int index, int missing) { return row.HasIndex(index) ? row[index] : missing; }

// One drawing of a set's build lists.
struct SetPainter {
    // The painter only borrows what it refers to, so it must not outlive the Draw call that makes
    // it.
    Graphics& g;
    AppData& game;
    Ptr<const SetData> set;
    const BuildLists& lists;
    Rect box;
    Point origin;
    const HumanInfo* people;
    bool render;

    void Paint() const {
        for (int list = 0; list < lists.Size(); ++list) {
            for (const BuildEntry& entry : lists[list]) PaintOrReport(list, entry);
        }
    }

    void PaintOrReport(int list, const BuildEntry& entry) const {
        // Read with a fallback and outside the try block, so that the report can still name the
        // model when the entry is too short.
        int modelId = FieldOr(entry, BUILDINFO_MODELID, -1);
        try {
            if (modelId == ChipModel::ID_S_KANRANSEKI_4MASU && set->kanransekiSeb_ != -1) modelId = set->kanransekiSeb_;
            PaintPiece(list, Piece(entry, modelId));
        } catch (const std::exception& error) {
            ReportAndGoOn(error, {modelId, FieldOr(entry, BUILDINFO_XI, -1), FieldOr(entry, BUILDINFO_YI, -1),
                                  FieldOr(entry, BUILDINFO_FRAME, -1)});
        }
    }

    void PaintPiece(int list, Piece piece) const {
        const ChipModel& model = *piece.model;
        // A floor piece stays at ground level, since GetGroundHeight would count its own height
        // too.
        const int elevation = list == BUILDINFO_TYPE_YUKA ? 0 : GetGroundHeight(piece.xi, piece.yi);
        const Point at = origin + AppData::GetIsometric(piece.xi, piece.yi) - Point(0, elevation);
        const Rect bounds = AppData::GetBRectSeb(model.GetSeb(), at.X, at.Y, piece.frame);
        // A piece outside the box is left out together with its people.
        if (!MorvoMath::CheckHitRect(box.X, box.Y, box.Width, box.Height, bounds.X, bounds.Y, bounds.Width,
                                     bounds.Height))
            return;
        // The piece is a copy, so the shifted frame lasts for this drawing only.
        if (model.id_ == ChipModel::ID_S_STAND_MIKE) piece.frame += STAND_MIKE_FRAME_OFFSET;

        const bool peopleInFront = model.Check(ChipModel::FLAG_DRAW_SET_TEMAE);
        // These people come before the piece, which then covers them. This must also precede the
        // return below, or nobody would be seen standing on a mere marker.
        if (people && list == BUILDINFO_TYPE_BUILDING && !peopleInFront) PaintPeopleBehind(piece);
        if (model.type_ == ChipModel::TYPE_S_TALENT_TACHIICHI) return;  // only marks a place

        game.DrawChipModel(g, model, at.X, at.Y, GetFrameInUse(piece));
        // The audience is painted even when there are no people of a shoot. The list number picks
        // the first face, so stands in different lists start with different faces.
        if (model.type_ == ChipModel::TYPE_S_KANRANSEKI) PaintAudience(piece, at, list);
        if (people && (list == BUILDINFO_TYPE_KANRANSEKI || list == BUILDINFO_TYPE_BUILDING) && peopleInFront) {
            PaintPeopleInFront(piece, at);
        }
    }

    int GetGroundHeight(int xi, int yi) const {
        int height = 0;
        for (const int list : {BUILDINFO_TYPE_YUKA, BUILDINFO_TYPE_MAT}) {
            for (const BuildEntry& entry : lists[list]) {
                const Piece ground(entry);
                // Heights add up: a mat of height 2 on a floor of height 4 raises a piece by 6.
                if (ground.Covers(xi, yi)) height += ground.model->height_;
            }
        }
        return height;
    }

    int GetFrameInUse(const Piece& piece) const {
        // Without people the furniture keeps the frame it was built with.
        if (!people || !piece.model->Check(ChipModel::FLAG_CLIP)) return piece.frame;
        switch (piece.model->id_) {
            // From frame 0, one user gives frame 1, and two or more give frame 2.
            case ChipModel::ID_S_FLIP_DAI: return std::min(piece.frame + CountUsers(piece), FLIP_DAI_FULL_FRAME);
            case ChipModel::ID_S_MONITEOR_DAI:
            case ChipModel::ID_S_MONITEOR: return CountUsers(piece) > 0 ? SCREEN_ON_FRAME : piece.frame;
            case ChipModel::ID_S_D1_GAKUBUCHI: return SCREEN_ON_FRAME;
            default: return piece.frame;
        }
    }

    int CountUsers(const Piece& piece) const {
        // Any part on the cell makes the person a user, and a person with several parts there
        // still counts once.
        const auto isHere = [&](const HumanPart& part) { return StandsOn(part, piece); };
        int users = 0;
        for (const VList<HumanPart>& person : *people)
            users += std::any_of(person.begin(), person.end(), isHere) ? 1 : 0;
        return users;
    }

    void PaintAudience(const Piece& stand, const Point& at, int firstFace) const {
        const Vector<Ptr<Character>> faces = Character::GetKankyakuList();
        const Array<ChipModel::UsePosition>& seats = stand.model->usePos_[stand.frame];
        // Goes from the last seat to the first, so that spectators in earlier seats cover those in
        // later ones.
        for (int i = seats.Size() - 1; i >= 0; --i) {
            const ChipModel::UsePosition& seat = seats[i];
            const int pose = AppData::GetRotateBody(RESBODY_KANKYAKU_SIT_U, seat[ChipModel::P_DIR]);
            // Faces repeat when there are more seats than faces: with 4 faces and a first face of
            // 2, seat 3 gets face 1.
            game.DrawHuman(g, at.X + seat[ChipModel::P_X], at.Y + seat[ChipModel::P_Y] - seat[ChipModel::P_H], pose, 0,
                           faces[Mod(firstFace + i, faces.Size())]->id_, -1, -1, 0, -1, 100, {}, true);
        }
    }

    void PaintPeopleBehind(const Piece& piece) const {
        for (const VList<HumanPart>& person : *people) {
            for (const HumanPart& part : person) {
                if (StandsOn(part, piece)) PaintPart(part, {});
            }
        }
    }

    void PaintPeopleInFront(const Piece& piece, const Point& at) const {
        for (const VList<HumanPart>& person : *people) {
            for (const HumanPart& part : person) {
                if (!StandsOn(part, piece)) continue;
                // Caught for each part, so that the others on the same piece are still painted.
                try {
                    PaintPartOn(*piece.model, at, part);
                } catch (const std::exception& error) {
                    ReportAndGoOn(error,
                                  {part[HUMANINFO_SEB], part[HUMANINFO_FRAME], part[HUMANINFO_CHARA], person.Size()});
                }
            }
        }
    }

    // The last layers of a clipping model's first frame are the openings through which its users are seen.
    void PaintPartOn(const ChipModel& model, const Point& at, const HumanPart& part) const {
        if (!model.Check(ChipModel::FLAG_CLIP)) return PaintPart(part, {});

        const Array<Sprite> layers = model.GetSeb()->GetSprites(0);
        // With 5 layers and 2 use positions, the openings are layers 3 and 4, and use position 1
        // looks through layer 4.
        const Sprite& opening = layers[layers.Size() - model.usePos_[model.frame_].Size() + part[HUMANINFO_USE_POS]];
        // The opening lies relative to the piece, raised by the ground height, and may reach past
        // the box.
        const Rect clip = CutTo(box, Rect(at.X + opening.X, at.Y + opening.Y, opening.W, opening.H));
        if (render && (clip.Width < 1 || clip.Height < 1)) return;
        PaintPart(part, clip);
    }

    void PaintPart(const HumanPart& part, const std::optional<Rect>& clip) const {
        // The person's position counts from the picture's origin, not from the piece, so no ground
        // height is added here. A row without a BOUSHI field passes -1.
        game.DrawHuman(g, origin.X + part[HUMANINFO_X], origin.Y + part[HUMANINFO_Y], part[HUMANINFO_SEB],
                       part[HUMANINFO_FRAME], part[HUMANINFO_CHARA], part[HUMANINFO_BODY],
                       FieldOr(part, HUMANINFO_BOUSHI, -1), part[HUMANINFO_FLAG], -1, 100, clip, true);
    }
};

Ptr<const HumanPart> GetFirstPart(const HumanInfo* people) {
    if (!people) return nullptr;
    for (const VList<HumanPart>& person : *people) {
        // People without parts are skipped. The result points into the given list and is valid
        // only as long as that list is unchanged.
        if (!person.IsEmpty()) return &person[0];
    }
    return nullptr;
}

// From the feet to the middle of the head.
int GetFaceOffsetY(const HumanPart& part) {
    int offset = 0;
    for (const Sprite& layer :
         AppData::GetInstance().resBody_->seb[part[HUMANINFO_SEB]]->GetSprites(part[HUMANINFO_FRAME])) {
        // A head layer at Y -30 with height 12 gives -24, as the head is above the feet. Without a
        // head layer the result stays 0.
        if (layer.TexId == HEAD_TEXTURE) offset += layer.Y + layer.H / 2;
    }
    return offset;
}

}  // namespace

void SetData::Draw(Graphics& g, Ptr<const SetData> setdata, const BuildLists& buildinfo, int x, int y, int w, int h,
                   int offX, int offY, const HumanInfo* humanInfo, bool render) {
    AppData& game = AppData::GetInstance();
    // Needs a name: an unnamed temporary would end at once, before anything is painted.
    const ScopedValue stillLife(game.stopTennisAnime_, true);
    const Point origin(x + offX + ORIGIN_X, y + offY + ORIGIN_Y);
    SetPainter{g, game, setdata, buildinfo, Rect(x, y, w, h), origin, humanInfo, render}.Paint();
}

// The set's own lists are built even when the last shoot's layout is drawn, so that the people limit is known too.
void SetData::Draw(Graphics& g, int x, int y, int w, int h, int offX, int offY) const {
    const BuildLists& built = InitBuildInfo();
    if (overwriteBuildInfo_.IsEmpty()) return Draw(g, this, built, x, y, w, h, offX, offY, nullptr);
    // Sorted anew at each call, since only the set's own lists are cached.
    Draw(g, this, SortBuildInfoList(overwriteBuildInfo_), x, y, w, h, offX, offY, nullptr);
}

Point SetData::GetOffSet(int w, int h) const { return GetOffSet3(w, h) + Point(offsetX_, offsetY_); }

Point SetData::GetOffSet2(int w, int h, const HumanInfo* humanInfo) const {
    Point offset = GetOffSet4(w, h, humanInfo);
    // For a face 24 above the feet, the offset grows by 16, which puts the face 8 above the middle
    // of the box.
    if (const Ptr<const HumanPart> part = GetFirstPart(humanInfo))
        offset.Y -= GetFaceOffsetY(*part) + FACE_ABOVE_CENTRE;
    return offset;
}

// A box of 120 x 80 gives (21, 10); a box smaller than the set gives negative offsets.
Point SetData::GetOffSet3(int w, int h) { return Point((w - SET_WIDTH) / 2, (h - SET_HEIGHT) / 2); }

Point SetData::GetOffSet4(int w, int h, const HumanInfo* humanInfo) const {
    const Ptr<const HumanPart> part = GetFirstPart(humanInfo);
    if (!part) return Point(offsetX_ + (w - CLOSE_UP_WIDTH) / 2, offsetY_ + (h - CLOSE_UP_HEIGHT) / 2);
    // Undoes the sum in Draw: for a width of 100 and a person at X 60 this gives -34, and -34 + 24
    // + 60 is 50, the middle.
    return Point(w / 2 - ORIGIN_X - (*part)[HUMANINFO_X], h / 2 - ORIGIN_Y - (*part)[HUMANINFO_Y]);
}

}  // namespace quendrast
