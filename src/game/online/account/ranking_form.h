#pragma once

#include "game/ui/my_form_base.h"
#include "online/account/routine.h"

namespace quendrast {

// The ranking button, and the routines that enter a score on the account server and open its rankings in the browser.
// Entering a score needs a linked account; looking does not. As a form it draws nothing.
class RankingForm : public MyFormBase {
public:
    static constexpr int FORMID_RANKING = 912;

    // Forgets the last score sent and its reply.
    static void Dispose() {
        value_.clear();
        type_.clear();
        proc_ = 0;
        ret_.clear();
    }

    // What the button does. For the two that end in _ALL it does nothing.
    static constexpr int PROC_TYPE_OPEN = 10;
    static constexpr int PROC_TYPE_OPEN_ALL = 11;
    static constexpr int PROC_TYPE_SET = 20;
    static constexpr int PROC_TYPE_SET_VIEW = 21;  // and shows how the score did
    static constexpr int PROC_TYPE_SET_OPEN = 22;
    static constexpr int PROC_TYPE_SET_OPEN_ALL = 23;

    RankingForm() : MyFormBase(FORMID_RANKING) {}
    String ToString() const override { return u"RankingForm"; }

    // `type` is the kind of ranking and `value` the score.
    static void DrawButton(Graphics& g, int x, int y, int type, const String& value, int proc);
    // False when the event is consumed.
    static bool OnButtonTouchEvent(const TouchEvent& e);
    static void DoProcRanking(int proc, const String& type, const String& value);

    static Routine SetRankData(String value, String type, String pid);
    static Routine SetAndViewRankData(String value, String type, String pid);
    static Routine SetAndOpenRankData(String value, String type, String pid);
    static Routine SetAndOpenAllRankData() { co_return; }
    static Routine OpenRankPage(String type, String pid);
    static Routine OpenAllRankPage();

private:
    // Of the button that was drawn last.
    static inline String value_;
    static inline String type_;
    static inline int proc_ = 0;

    static inline String ret_;  // the server's reply to the last score, until its page has been shown
};

}  // namespace quendrast
