// The awards show as it is seen: a square stage in the middle of the screen, between curtains.

#include "core/math/graph.h"
#include "game/data/people/character.h"
#include "game/data/programmes/award_data.h"
#include "game/data/studio/set_data.h"
#include "game/screens/studio/award/award_ceremony.h"
#include "game/screens/surfaces/game_view.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"
#include "game/ui/gutil.h"
#include "graphics/image.h"
#include "graphics/resource_manager.h"
#include "graphics/scopes.h"
#include "graphics/seb.h"

namespace quendrast {
namespace {

// Positions count from the stage's top left corner, except for those of the curtains, which count
// from the screen's.
constexpr int STAGE = 240;
constexpr int MIDDLE = STAGE / 2;
constexpr int HALL_Y = 21;
constexpr int STAGE_FLOOR_Y = 143;
constexpr int PODIUM_Y = 152;
constexpr int AUDIENCE_Y = 165;
constexpr int MESSAGE_Y = 197;
constexpr int MESSAGE_HEIGHT = 43;
constexpr int CONFETTI_MIDDLE_Y = HALL_Y + 75;  // the confetti's pieces are placed about this point and MIDDLE
constexpr int NOTCH_LIFT = 10;

// Images of the award bank.
constexpr int CURTAIN_PORTRAIT = 18;
constexpr int CURTAIN_LANDSCAPE = 19;
constexpr Size CURTAIN_FOLD(40, 480);

constexpr int TITLE_BAR = 0, MESSAGE_FRAME = 1;
constexpr int GUEST_AT_REST = 5;
constexpr int FIRST_CLAP = 8, LAST_CLAP = 43;

constexpr int WHITE = Graphics::GetColorOfRGB(255, 255, 255);
constexpr int TITLE_BLUE = Graphics::GetColorOfRGB(0, 76, 255);
constexpr int STATION_BLUE = Graphics::GetColorOfRGB(30, 30, 128);
constexpr int PROGRAMME_BLUE = Graphics::GetColorOfRGB(0, 0, 160);
// The look of the game's notices, cream on a dark teal edge.
constexpr int PLATE_FILL = Graphics::GetColorOfRGB(255, 248, 228);
constexpr int PLATE_EDGE = Graphics::GetColorOfRGB(14, 59, 71);
constexpr int CENTRE_TOP = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP;

using Act = AwardCeremony::Winner::Act;

// Paints one frame of the show and is made anew for each, so nothing of its own lasts between
// frames. It reads the ceremony's state; the one field it writes itself is awardClap_.
class Hall {
public:
    Hall(Graphics& g, AwardCeremony& show)
        : g_(g),
          show_(show),
          game_(show.game_),
          bank_(*game_.resAward_),
          view_(*show.form_.view_),
          top_(show.form_.GetSensorHousing() == Alignment::None ? 0 : -NOTCH_LIFT),
          fullQuality_(game_.save_->ints[SAVEI_QUALITY] == QUALITY_HIGH) {}

    void Draw() {
        const OriginScope screen(g_, 0, 0, false);
        DrawCurtains();
        GameView::AddTouch(GameView::ID_DLGCMD);

        const OriginScope stage(g_, (view_.GetGameWidth() - STAGE) / 2, (view_.GetGameHeight() - STAGE) / 2, false);
        g_.FillRect(0, 0, STAGE, STAGE, Graphics::GetColorOfRGB(0, 0, 0));
        const ClipScope clip(g_, 0, 1, STAGE, STAGE);
        // From here on the order is back to front, what comes later covering what came before. The
        // confetti goes last, over the message box too.
        bank_.DrawSeb(g_, 0, HALL_Y, RESAWARD_BG);
        DrawTitle();
        DrawBoard();
        DrawGuests();
        DrawHost();
        DrawWinner();
        DrawAudience();
        DrawMessage();
        if (show_.awardWinner_.act == Act::AtPodium) {
            bank_.DrawSeb(g_, MIDDLE, CONFETTI_MIDDLE_Y, RESAWARD_KAMIHUBUKI,
                          Mod(AppData::drawCounter_, bank_.seb[RESAWARD_KAMIHUBUKI]->GetMaxFrame()));
        }
    }

private:
    void DrawCurtains() {
        const int width = view_.GetGameWidth();
        if (width <= STAGE) {
            for (int x = 0; x <= width; x += CURTAIN_FOLD.Width) {
                // top_ may be -10, and the extra height makes the folds reach the bottom all the
                // same.
                g_.DrawScaledImage(bank_.img[CURTAIN_PORTRAIT], x, top_, CURTAIN_FOLD.Width,
                                   view_.GetGameHeight() + NOTCH_LIFT, 0, 0, CURTAIN_FOLD.Width, CURTAIN_FOLD.Height);
            }
            return;
        }
        const Ref<Image>& fold = bank_.img[CURTAIN_LANDSCAPE];
        // Starts at the stage's two edges and works outwards: on a screen 400 wide the first folds
        // end at 80 and start at 320. A step of at least 1 keeps an image without width from
        // looping for ever.
        for (int out = MIDDLE; out < (width + 1) / 2; out += std::max(fold->GetWidth(), 1)) {
            g_.DrawImage(fold, (width - STAGE) / 2 + MIDDLE - out - fold->GetWidth(), top_);
            g_.DrawImage(fold, (width - STAGE) / 2 + MIDDLE + out, top_);
        }
    }

    // Centred over the stage, and shrunk to `width` where a translation needs it.
    void Write(const String& text, int y, int width, int color, std::optional<int> edge = std::nullopt) {
        const TextFormat fit = MyFormBase::LF({}, g_, text, width);
        g_.SetColor(color);
        // Tests whether an edge was given, so a colour whose value is 0 still counts as one.
        edge ? g_.DrawStringBold(fit, text, MIDDLE, y, *edge, CENTRE_TOP)
             : g_.DrawString(fit, text, MIDDLE, y, CENTRE_TOP);
    }

    // Over the winning set each line of the board stands on a plate of its own, snug around it, so that it reads over
    // the busiest set and leaves the rest of the picture to be seen.
    void DrawPlate(const String& text, int y, int width) {
        constexpr int PAD = 3;
        // Capped like the text that Write shrinks into the same width: a name 200 wide in 160 gets
        // a plate of 166.
        const int textWidth = std::min(g_.StringWidth(text), width);
        const int height = g_.GetFont().GetHeight();
        const Rect plate(MIDDLE - textWidth / 2 - PAD, y - 1, textWidth + 2 * PAD, height + 2);
        g_.FillRect(plate.X - 1, plate.Y - 1, plate.Width + 2, plate.Height + 2, PLATE_EDGE);
        g_.FillRect(plate.X, plate.Y, plate.Width, plate.Height, PLATE_FILL);
    }

    void DrawTitle() {
        bank_.DrawSeb(g_, 0, 0, RESAWARD_WINDOW, TITLE_BAR);
        const String title =
            MyFormBase::LT(u"第<0>回 <1>", Concat(game_.save_->ints[SAVEI_AWARD_COUNT], u'\t', AWARD_NAME));
        Write(title, 4, STAGE, WHITE, fullQuality_ ? std::optional(TITLE_BLUE) : std::nullopt);
    }

    void DrawBoard() {
        if (show_.awardMode_ == AwardCeremony::AWARDMODE_FIN) return Write(u"また来年", 71, 160, GUtil::COLOR_BLACK);
        // The mode is tested first: during the opening awardSection_ is still -1, and there is no
        // winner to ask for.
        if (show_.awardMode_ == AwardCeremony::AWARDMODE_START || show_.GetWinnerCode() == AwardCeremony::NOT_AWARDED)
            return;

        // Set by RevealWinner for a win of the station's own, and cleared when the next award is
        // introduced. Rivals, and the names that flit by in the drum roll, take the plain layout.
        const bool won = static_cast<bool>(show_.jusyouBangumi_);
        if (won) DrawWinningSet(*show_.jusyouBangumi_);
        // Only an introduction moves the name; once the winner is out it rests at 48.
        const int nameY =
            48 +
            (show_.awardMode_ == AwardCeremony::AWARDMODE_SELECT ? Graph::Easing(5, 0, 4, show_.awardFrame_, 80) : 0);
        const String& award = show_.GetAward().name_;
        if (won) {
            // The plates come before the texts, which they would otherwise cover, and take the
            // same heights and widths as the calls to Write below.
            DrawPlate(award, nameY, 160);
            DrawPlate(show_.awardArticleName_, 75, 160);
            DrawPlate(show_.awardArticlePublisher_, 90, 144);
        }
        fullQuality_ || won ? Write(award, nameY, 160, WHITE, GUtil::COLOR_BLUE)
                            : Write(award, nameY, 160, GUtil::COLOR_BLUE);

        if (won) {
            Write(show_.awardArticleName_, 75, 160, PROGRAMME_BLUE, WHITE);
        } else {
            TextLayout::Draw(g_, show_.awardArticleName_, 40, 63, 160, 24, GUtil::COLOR_BLACK, 1,
                             Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
        }
        Write(show_.awardArticlePublisher_, 90, 144, STATION_BLUE, won ? std::optional(WHITE) : std::nullopt);
    }

    void DrawWinningSet(const Bangumi& programme) {
        constexpr Rect BOARD(40, 45, 160, 74);
        constexpr Rect PICTURE(40, 48, 160, 100);
        // The picture would reach down to 148 and the board ends at 119, so the clip cuts away the
        // picture's last 29 rows.
        const ClipScope clip(g_, BOARD.X, BOARD.Y, BOARD.Width, BOARD.Height);
        const Ptr<SetData> set = programme.GetSetdata();
        const Point offset = set->GetOffSet(PICTURE.Width, PICTURE.Height);
        SetData::Draw(g_, set, programme.buildInfo_, PICTURE.X, PICTURE.Y, PICTURE.Width, PICTURE.Height, offset.X,
                      offset.Y, &programme.charaInfo_);
        // Light, so that the set shows through; the texts have plates of their own.
        constexpr int VEIL_ALPHA = 64;
        const AlphaScope veil(g_, VEIL_ALPHA);
        g_.FillRect(BOARD.X, BOARD.Y, BOARD.Width, BOARD.Height, WHITE);
    }

    // The secretary, the president and the mascot watch from the side.
    void DrawGuests() {
        // The guests hold still until the president has reached the podium, and then follow the
        // same frame count.
        const bool moved = show_.awardWinner_.act == Act::AtPodium && show_.IsOwnWin();
        const bool ashamed = moved && show_.GetAward().id_ == AwardData::ID_TYPO;
        const int pose = !moved ? RESBODY_FRONT : ashamed ? RESBODY_SAD : RESBODY_HAPPY;
        const int frame = moved ? game_.GetBodyFrame(pose, show_.awardWinner_.frame) : 0;
        game_.characters_[CHARA_SYATYOU]->Draw(g_, 36, STAGE_FLOOR_Y, pose, frame);
        game_.characters_[CHARA_HISYO]->Draw(g_, 16, STAGE_FLOOR_Y, pose, frame);
        game_.resEvent_->DrawSeb(g_, 56, STAGE_FLOOR_Y, ashamed ? RESEVENT_CHARA2_KANASHIMI : RESEVENT_CHARA2_HAPPY,
                                 moved ? frame : GUEST_AT_REST);
    }

    void DrawHost() {
        // Counts draws, not ticks, from the reset in EndDrumRoll. From 8 to 43 the frames go 2, 2,
        // 2, 1, 1, 1 and so on; before and after that the host keeps to frame 0.
        const int clap = show_.awardMode_ == AwardCeremony::AWARDMODE_DECIDE ? show_.awardClap_++ : 0;
        bank_.DrawSeb(g_, 226, STAGE_FLOOR_Y, RESAWARD_MASTER,
                      clap >= FIRST_CLAP && clap <= LAST_CLAP ? 1 + (clap + 1) / 3 % 2 : 0);
        bank_.DrawSeb(g_, 204, STAGE_FLOOR_Y - 1, RESAWARD_MASTER_DESK);
    }

    void DrawWinner() {
        const AwardCeremony::Winner& winner = show_.awardWinner_;
        if (winner.act == Act::Hidden) return;
        {
            // Has a block of its own so that the half-transparency ends with the spotlight and
            // does not reach the president.
            const AlphaScope faint(g_, 128);
            bank_.DrawSeb(g_, winner.x, PODIUM_Y - 1, RESAWARD_SPOTLIGHT);
        }
        const auto draw = [&](int pose, int frame) {
            game_.DrawHuman(g_, winner.x, PODIUM_Y, pose, frame, CHARA_SYATYOU);
        };
        if (winner.act == Act::Walking) return draw(RESBODY_WALK_R, winner.frame / 3 % 4);
        // GetPoseStep counts from frame 5, so the first five ticks at the podium are spent
        // standing.
        if (winner.frame <= 5) return draw(RESBODY_STAND_R, 0);
        const int pose = show_.GetAward().prize_ < 0 ? RESBODY_S_KANASHIMI_R : RESBODY_S_YOROKOBU_R;
        // Past its last frame the pose is held there: with 6 frames, steps 6 to 8 all show frame
        // 5, until the round of 25 ticks starts again.
        draw(pose, std::min(winner.GetPoseStep(), game_.resBody_->seb[pose]->GetMaxFrame() - 1));
    }

    void DrawAudience() {
        Seb& heads = *bank_.seb[RESAWARD_AUDIENCE];
        for (int row = 0; row < AwardCeremony::AUDIENCE_ROWS; row++) {
            // Each seat has its own frame in the image, so the row ends at whichever runs out
            // first, frames or seats.
            for (int seat = 0; seat < std::min(heads.GetMaxFrame(), AwardCeremony::AUDIENCE_SEATS); seat++) {
                // In the second half of its 50 ticks, from 25 on, a head sits one pixel lower.
                const bool nodding = show_.awardAudience_[row][seat] >= AwardCeremony::AWARDAUDIENCE_INTERVAL / 2;
                heads.Draw(g_, 0, AUDIENCE_Y + nodding, seat, row);
            }
            // The seats go over the heads of their own row, and the next row goes over both.
            bank_.DrawSeb(g_, 0, AUDIENCE_Y, RESAWARD_SEAT, row);
        }
    }

    // Between soft keys at the sides, the box is narrower and its contents are squeezed.
    void DrawMessage() {
        // A game 320 wide with side keys of 60 leaves a box of 200, set in by 20.
        const int width = std::min(view_.GetGameWidth() - 2 * view_.GetSideSoftWidth(), STAGE);
        const OriginScope box(g_, (STAGE - width) / 2, top_ + MESSAGE_Y, true);
        GUtil::DrawSebScale(g_, 0, 0, bank_.seb[RESAWARD_WINDOW], MESSAGE_FRAME, width, MESSAGE_HEIGHT);

        // A box of 220 gives 0.9 and one of 200 gives 0.8, where it stops. The text's right edge,
        // at 30 + 204 = 234, then comes to 187 and stays inside.
        const float squeeze = 1 - 0.2f * std::min(STAGE - width, 40) / 40;
        const MatrixScope squeezed(g_, Matrix::Scale(squeeze, 1), width != STAGE);
        // Comes before the return, so that the host stays in view between two lines.
        if (show_.hostHasSpoken_) bank_.DrawSeb(g_, 12, 40, RESAWARD_MASTER_TALK);
        if (!show_.showsMessage_) return;
        bank_.DrawSeb(g_, 22, 3, RESAWARD_TALK, 0);
        show_.awardMsgLay_.Draw(g_, 30, 8, show_.awardMsgScroll_);
    }

    Graphics& g_;
    AwardCeremony& show_;
    // Has to stand before bank_, which is initialised from it: members are initialised in the
    // order of their declaration.
    AppData& game_;
    ResourceManager& bank_;
    GameView& view_;
    int top_;
    bool fullQuality_;
};

}  // namespace

void AwardCeremony::Draw(Graphics& g) { Hall(g, *this).Draw(); }

}  // namespace quendrast
