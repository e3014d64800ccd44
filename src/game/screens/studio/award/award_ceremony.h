#pragma once

#include <deque>

#include "game/data/fwd.h"
#include "game/screens/studio/game_form.h"
#include "text/text_layout.h"

namespace quendrast {

// The yearly awards show. The winners are fixed before it starts; the show only works through a queue of the host's
// lines, with a drum roll before each result.
struct AwardCeremony {
    static constexpr int AWARDMODE_START = 0;
    static constexpr int AWARDMODE_SELECT = 1;  // an award is introduced, and the drums roll
    static constexpr int AWARDMODE_DECIDE = 2;  // its winner is announced
    static constexpr int AWARDMODE_FIN = 3;

    // In the award table, the winner of an award that is being withdrawn.
    static constexpr int NOT_AWARDED = -99;

    static constexpr int AWARDAUDIENCE_INTERVAL = 50;
    static constexpr int AUDIENCE_ROWS = 3;
    static constexpr int AUDIENCE_SEATS = 13;

    // The box for the host's words.
    static constexpr int COMMENT_WIDTH = 204;
    static constexpr int COMMENT_HEIGHT = 27;
    static constexpr int COMMENT_LINE_SPACE = 3;
    static constexpr int COMMENT_LINE_HEIGHT = 15;
    static constexpr int COMMENT_SCROLL = 4;
    static constexpr int MESSAGE_WAIT = 40;
    static constexpr int WAIT_UNTIL_DISMISSED = -1;  // a line that stays until the player presses on

    struct Task {
        enum class Kind { Mode, Message, Wait, Finish };

        Kind kind;
        int value = 0;  // the mode, the ticks for which the finished message stays, or the ticks to wait
        String text;
    };

    // The president, who walks up when the station wins.
    struct Winner {
        enum class Act { Hidden, Walking, AtPodium };
        static constexpr int PODIUM_X = 120;

        Act act = Act::Hidden;
        int x = -30;
        int frame = 0;

        // Which frame of the joy or the sorrow is due; it goes beyond the pose's frames while the president rests.
        int GetPoseStep() const { return (frame - 5) % 25 / 3; }
    };

    explicit AwardCeremony(GameForm& form);

    // ---- The show (award_ceremony.cpp) ----
    void Update(int frameCount);
    void SetAwardMode(int mode);
    AwardData& GetAward() const;
    int GetWinnerCode() const;
    bool IsOwnWin() const { return awardMode_ == AWARDMODE_DECIDE && GetWinnerCode() >= GameForm::AWARD_OWN; }

    // ---- The host's lines (host_lines.cpp) ----
    void AddAwardMessage(String text, int wait = MESSAGE_WAIT) {
        awardTask_.push_back({Task::Kind::Message, wait, std::move(text)});
    }
    void AddAwardTaskMode(int mode) { awardTask_.push_back({Task::Kind::Mode, mode}); }
    // A pause between two lines, counted in the time that the queued lines take.
    void AddAwardTaskWait(int ticks) { awardTask_.push_back({Task::Kind::Wait, ticks}); }
    void AddAwardTaskFin() { awardTask_.push_back({Task::Kind::Finish}); }
    void QueueOpening();
    void QueueIntroduction();
    void QueueResult();
    void QueueClosing();

    // ---- The hall (award_hall.cpp) ----
    void Draw(Graphics& g);

    GameForm& form_;
    AppData& game_;

    int awardMode_ = AWARDMODE_START;
    int awardFrame_ = 0;     // ticks in this mode
    int awardSection_ = -1;  // the row of the award table
    std::deque<Task> awardTask_;
    int awardTaskFrame_ = 0;
    int awardTaskTotalFrame_ = 0;  // how long the queued lines should take

    // Those who have not won yet, for the drum roll to tease with.
    Vector<Ref<Bangumi>> nominateList_;
    Vector<Ptr<ArticleData>> nominateOthers_;
    bool awardDrumRoll_ = false;
    int awardDrumRollFrame_ = 0;

    // The board.
    String awardArticleName_;
    String awardArticlePublisher_;
    Ref<Bangumi> jusyouBangumi_;  // the station's programme that has just won

    bool hostHasSpoken_ = false;
    bool showsMessage_ = false;
    TextLayout awardMsgLay_;
    int awardMsgScroll_ = 0;
    int awardMsgWait_ = 0;

    Winner awardWinner_;
    FixedArray<FixedArray<int, AUDIENCE_SEATS>, AUDIENCE_ROWS> awardAudience_{};  // each one's place in their bobbing
    int awardClap_ = 0;
    bool awardZawameki_ = false;  // the crowd has cheered this result

private:
    void RevealWinner();
    void ShowOnBoard(const Bangumi& programme);
    void ShowOnBoard(const ArticleData& rival);
    void SetAwardMessage(const String& text, int wait);
    void UpdateMessage(int frameCount);
    bool HurryMessage();
    void UpdateDrumRoll(bool skip);
    void TeaseWithNominee();
    void EndDrumRoll();
    void RunTasks();
    void Finish();
    void UpdateCrowd();
    void UpdateWinner();
};

}  // namespace quendrast
