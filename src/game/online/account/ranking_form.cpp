/*
 * Sends scores to the ranking server and opens ranking pages for the player. Drawing the button
 * stores what it stands for, and a release on it starts the matching routine with those values.
 * The routines await each enciphered id before they send or open anything, and stop with a dialog
 * on an empty one. ret_ carries the server's reply from the routine that sends to the one that
 * shows the result.
 */
#include "game/online/account/ranking_form.h"

#include "core/config.h"
#include "core/log.h"
#include "core/text/url_coding.h"
#include "game/online/account/login_form.h"
#include "game/online/service_button.h"
#include "game/state/my_config.h"
#include "graphics/morvolib.h"
#include "online/account/account_server.h"
#include "shell/canvas.h"
#include "shell/touch/touch_event.h"

namespace quendrast {
namespace {

using namespace account_server;

constexpr ServiceButton BUTTON{20180209};

constexpr const char16_t* ENC_PID_ERR_01 = u"E201";
constexpr const char16_t* ENC_PID_ERR_02 = u"E202";
constexpr const char16_t* ENC_USRID_ERR_01 = u"E211";
constexpr const char16_t* ENC_USRID_ERR_02 = u"E212";
constexpr const char16_t* ENC_USRID_ERR_03 = u"E213";
constexpr const char16_t* ENC_RET_ERR_01 = u"E221";
constexpr const char16_t* ENC_RET_ERR_02 = u"E222";

// A score of "0" counts as none, like an empty one, and is not sent.
bool IsScore(const String& value) { return !value.empty() && value != u"0"; }

ServerCall EncipherUser() { return Encipher(LoginForm::GetUsrObjId(), ENC_KEY_3); }

ServerCall SendScore(const String& pid, const String& user, const String& type, String score) {
    // Strips the thousands separators, so "1,234,500" goes out as "1234500". The score is a copy,
    // so the caller's text keeps its commas.
    std::erase(score, u',');
    return {Config::NUMB_SERVER + u"ranking/accessRankData.php", {pid, user, type, score}};
}

// The player's id goes between `before` and `after`; without a link that place stays empty.
Routine OpenAsPlayer(String before, String after, const char16_t* errorCode) {
    String user;
    if (LoginForm::IsLogined()) {
        user = co_await EncipherUser();
        if (LoginForm::Failed(user, errorCode)) co_return;
    }
    Canvas::OpenBrowser(Config::MORVO_ACOUNT_SERVER + before + URLEncoder::Encode(user) + after);
}

}  // namespace

void RankingForm::DrawButton(Graphics& g, int x, int y, int type, const String& value, int proc) {
    // The touch handler has only these values to go by, so a later draw with other arguments
    // changes what a release does. Before the first draw proc_ is 0, which matches no case in
    // DoProcRanking.
    value_ = value;
    type_ = Concat(type);
    proc_ = proc;
    BUTTON.Draw(g, *Morvolib::GetRanking(), x, y);
}

bool RankingForm::OnButtonTouchEvent(const TouchEvent& e) {
    if (!BUTTON.Owns(e)) return true;
    if (e.type == TouchEvent::TYPE_UP) DoProcRanking(proc_, type_, value_);
    return false;
}

void RankingForm::DoProcRanking(int proc, const String& type, const String& value) {
    const String pid = Concat(MyConfig::PID);
    switch (proc) {
        case PROC_TYPE_OPEN: return OpenRankPage(type, pid).Start();
        case PROC_TYPE_SET: return SetRankData(value, type, pid).Start();
        case PROC_TYPE_SET_VIEW: return SetAndViewRankData(value, type, pid).Start();
        case PROC_TYPE_SET_OPEN: return SetAndOpenRankData(value, type, pid).Start();
    }
}

Routine RankingForm::SetRankData(String value, String type, String pid) {
    if (!LoginForm::IsLogined()) {
        Log::Info(u"ランキング登録にはモルボアカウント連携が必要です。");
        co_return;
    }
    if (!IsScore(value)) {
        Log::Info(u"登録するランキングデータがありません。");
        co_return;
    }
    const String product = co_await Encipher(pid, ENC_KEY_2);
    if (LoginForm::Failed(product, ENC_PID_ERR_01)) co_return;
    const String user = co_await EncipherUser();
    if (LoginForm::Failed(user, ENC_USRID_ERR_01)) co_return;
    // Replaced only when a score is really sent; the early exits above leave an older reply in
    // place.
    ret_ = co_await SendScore(product, user, type, value);
    Log::Info(ret_);
    // Called for its dialog alone; nothing follows that could be skipped.
    LoginForm::Failed(ret_, ENC_RET_ERR_01);
}

Routine RankingForm::SetAndViewRankData(String value, String type, String pid) {
    if (!LoginForm::IsLogined()) co_return;
    // Awaited, because the lines below need the reply in ret_. Without a score to send, a reply
    // kept from an earlier SetRankData is shown instead.
    if (IsScore(value)) co_await SetRankData(value, type, pid);
    if (ret_.empty()) co_return;
    // The score is added as it was given, commas included: reply "12" and score "3,400" make
    // "12#3,400".
    ret_ += u"#" + value;
    const String result = co_await Encipher(ret_, ENC_KEY_4);
    if (LoginForm::Failed(result, ENC_RET_ERR_02)) co_return;
    Canvas::OpenBrowser(Config::MORVO_ACOUNT_SERVER + u"retSetRanking.php?keyword=" + URLEncoder::Encode(result));
    // Once shown, the reply is dropped, so the next call does not open the page for it again.
    ret_.clear();
}

Routine RankingForm::SetAndOpenRankData(String value, String type, String pid) {
    // Started but not awaited: the page opens without waiting for the score, and may not show it
    // yet.
    if (LoginForm::IsLogined() && IsScore(value)) SetRankData(value, type, pid).Start();
    return OpenRankPage(type, pid);
}

Routine RankingForm::OpenRankPage(String type, String pid) {
    const String product = co_await Encipher(pid, ENC_KEY_1);
    if (LoginForm::Failed(product, ENC_PID_ERR_02)) co_return;
    // The player's id lands between the two pieces, as keyword2, with the kind of ranking after it
    // as keyword3.
    co_await OpenAsPlayer(u"ranking.php?keyword1=" + URLEncoder::Encode(product) + u"&keyword2=", u"&keyword3=" + type,
                          ENC_USRID_ERR_02);
}

Routine RankingForm::OpenAllRankPage() { return OpenAsPlayer(u"scoreRanking.php?keyword=", {}, ENC_USRID_ERR_03); }

}  // namespace quendrast
