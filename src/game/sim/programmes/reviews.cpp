// The four critics' verdicts, and what the cast gains from a programme.

#include "game/sim/support.h"
#include "text/language.h"

namespace quendrast {

using namespace sim;

namespace {

constexpr int SCORE_MAX = 25;
constexpr int FIRST_LUCKY_SCORE = 20;  // from here on a critic may round up
// RollScore compares with ==, so the kindness ends as soon as the count moves past this value.
constexpr int KIND_REVIEW_AFTER = 2;   // the critics are kinder after this many broadcasts, once
constexpr int GROWTH_MAX = 9;

// The merit that each score from 2 up takes.
constexpr FixedArray<int, SCORE_MAX - 1> SCORE_THRESHOLDS{140,  175,  210,  245,  315,  385,  490,  630,
                                                          770,  910,  1085, 1260, 1470, 1680, 1890, 2135,
                                                          2380, 2625, 2905, 3220, 3570, 3955, 4375, 4830};

// Covers the scores from lowestScore up to just below the next group's lowestScore.
struct PhraseGroup {
    int lowestScore;
    std::initializer_list<const char16_t*> phrases;
};

// Keep the groups in ascending order, because GetCrossReviewTextList lets each later group
// overwrite the upper scores of the earlier ones. The first must start at 0 or below so that no
// score is left without a list. Each group needs at least four phrases, since all four critics may
// draw from the same one.
const PhraseGroup PHRASE_GROUPS[] = {
    {0,
     {u"まだまだこれから", u"うーん", u"よくわからなかった", u"光るものはあります", u"個性を履き違えてる",
      u"掴みはよかった", u"いずれ化けると思います", u"斬新で個性的です", u"スヤスヤ…", u"情熱は伝わってくる"}},
    {6,
     {u"ぼちぼちですな", u"ﾀﾚﾝﾄの司会がよかった", u"構成が単調かも", u"ｱｲﾃﾞｱは悪くないが…", u"社員に教育をしてみよう",
      u"次があったら頑張れ", u"後半の演出が惜しかった", u"悪くはないが良くもない", u"編集でもっと良くなると思う"}},
    {9,
     {u"まだまだですな", u"ﾀﾚﾝﾄに頼りすぎてるかな", u"将来性を感じる作りだ！", u"組合せを見直すべき",
      u"努力の痕跡が見られる", u"おつかれさまでした", u"もっと上を目指せます", u"個人的には好きな部類だ",
      u"ｱｲﾃﾞｱはおもしろかった！"}},
    {12,
     {u"ちょっと期待はずれ", u"惜しい　もっとがんばれ", u"ｱｲﾃﾞｱは好きだ　楽しめた", u"狙いは良いと思う",
      u"好きな人もいると思うが", u"もっと山場が欲しい", u"悪くない　次回作に期待", u"作り手の感情が出過ぎだ",
      u"ﾎﾞﾘｭｰﾑ感が不足している"}},
    {15,
     {u"ちょっとイイかも！", u"すべてが中途半端", u"ちょっとマニア向けかな", u"完成度が低く感じます…",
      u"気軽には楽しめるが…", u"それなりに楽しめる", u"一般人にはｵｽｽﾒできない", u"見た目は楽しそうだった",
      u"私は楽しかった"}},
    {18,
     {u"全体の詰めが甘い　残念", u"なかなか上出来だが…", u"非常に惜しい　もう一味", u"いい仕事をしている",
      u"作りは粗いが個性がある", u"いいね　次回作に期待だ", u"会社が伸びてきてるな…", u"組合せが楽しめた",
      u"内容がとてもよかった"}},
    {20,
     {u"これはおもしろいね！", u"若干ツメが甘いが合格点", u"好みもあるが見て損なし", u"今年一番の出来栄えです",
      u"文句なく今週のオススメ", u"合格点だがもうひと押し", u"ひとひねり欲しかった", u"続きが見たい",
      u"社員の個性を感じます"}},
    {22,
     {u"いいね　ヒット間違い無し", u"うむ　とっても楽しい！", u"これは殿堂入りかなぁ？", u"心を鷲掴みにされました",
      u"すばらしい！", u"編集部一同ニコニコ", u"久々に見る傑作ですね！", u"涙で画面が見えません！",
      u"録画して何度も見たい！"}},
    {24,
     {u"パーフェクトやでーっ！", u"これは…感動したぁ！", u"いいねいいね！すごい♪", u"歴史に残る名作じゃ！",
      u"これは稀に見る傑作！", u"今世紀の最高傑作品！", u"時間を忘れて見入った！", u"充実した内容です",
      u"文句のつけようがない"}},
};

// The main parameters, each weighted in per cent.
int Weigh(const Bangumi& bangumi, const FixedArray<int, 4>& weights) {
    int merit = 0;
    // The same index picks the parameter and its weight, so the weights must stand in the order of
    // the parameter indices. Each term is cut to a whole number before it is added: a parameter of
    // 33 at weight 250 gives 82, not 82.5.
    for (const int param : Bangumi::MAIN_PARAMS) merit += bangumi.params_[param] * weights[param] / 100;
    return merit;
}

// The draw scales the merit by 90 to 110 per cent.
int JudgeByFun(const Bangumi& bangumi) { return Weigh(bangumi, {300, 200, 100, 100}) * (90 + Random(21)) / 100; }

// Seven draws in ten, 0 to 6, add 12 per cent.
int JudgeByIdeas(const Bangumi& bangumi) {
    return Weigh(bangumi, {200, 300, 100, 100}) * (Random(10) <= 6 ? 112 : 100) / 100;
}

// This critic makes no draw, so the same parameters give the same merit each time.
int JudgeByCraft(const Bangumi& bangumi) { return Weigh(bangumi, {100, 100, 250, 250}); }

// Two separate draws are made: one lowers the last weight in two cases out of ten, the other picks
// 130 per cent in two cases out of ten and 90 otherwise. Four parameters of 100 usually weigh 780,
// which becomes 702.
int JudgeByMood(const Bangumi& bangumi) {
    const int merit = Weigh(bangumi, {200, 170, 160, Random(10) <= 1 ? 170 : 250});
    return merit * (Random(10) <= 1 ? 130 : 90) / 100;
}

// The position here is also the critic's index in CrossTen and CrossText.
constexpr FixedArray CRITICS{&JudgeByFun, &JudgeByIdeas, &JudgeByCraft, &JudgeByMood};

int RollScore(int merit) {
    if (SaveInt(SAVEI_BANGUMI_NUMBER) == KIND_REVIEW_AFTER) merit = merit * 110 / 100;
    // Counts the thresholds reached, which works as a lookup because the table ascends. A merit of
    // 702 reaches eight of them, up to 630, and scores 9; a merit below 140 scores 1.
    const int score = 1 + std::ranges::count_if(SCORE_THRESHOLDS, [&](int threshold) { return merit >= threshold; });
    // Only 20 to 24 can gain a point, so the result stays within SCORE_MAX and remains a valid
    // index into the phrase pools.
    return FIRST_LUCKY_SCORE <= score && score < SCORE_MAX ? score + Random(2) : score;
}

// What a talent learns, by how well the show suits them and how practised the station is at it.
int RollLearning(int tokui, int practice) {
    switch (tokui) {
        case JobData::TOKUI_GREAT:
        // With a practice of 3 this gives 3 to 5, while a normal match gives 1 to 3.
        case JobData::TOKUI_GOOD: return practice + Random(practice);
        case JobData::TOKUI_NORMAL: return Random(practice) + 1;
        // A practice of 1 halves to 0, for which Random returns 0.
        case JobData::TOKUI_BAD: return Random(practice / 2);
        default: return 0;
    }
}

}  // namespace

// Each call rolls new scores and may raise the saved count again, so it should run once per
// review. All scores are settled before the first phrase is drawn.
void Bangumi::MakeCorssReview() {
    crossTenTotal_ = 0;
    for (int critic = 0; critic < CRITICS.Size(); critic++) {
        CrossTen[critic] = RollScore(CRITICS[critic](*this));
        crossTenTotal_ += CrossTen[critic];
    }
    if (crossTenTotal_ >= CROSS_DENDOU_TENSUU) SaveInt(SAVEI_DENDOUIRI_KAISUU)++;
    // A reference into the save, so the assignment below stores the new record.
    int& best = SaveInt(SAVEI_BEST_REVIEW_TENSUU);
    best = std::max(best, crossTenTotal_);

    // Two critics whose scores fall in one group never use the same words.
    const VList<Ref<VList<String>>> pools = GetCrossReviewTextList();
    for (int critic = 0; critic < CRITICS.Size(); critic++) {
        // Taken by reference, so that the removal below also reaches the critics who share this
        // list.
        VList<String>& pool = *pools[CrossTen[critic]];
        const int pick = Random(pool.Size());
        CrossText[critic] = Language::LT(pool[pick]);
        pool.RemoveElementAt(pick);
    }
}

// The scores of one group share its one list, so that a phrase taken for one of them is gone for all.
VList<Ref<VList<String>>> Bangumi::GetCrossReviewTextList() {
    VList<Ref<VList<String>>> pools;
    pools.SetSize(SCORE_MAX + 1);
    for (const PhraseGroup& group : PHRASE_GROUPS) {
        const auto phrases = MakeRef<VList<String>>();
        for (const char16_t* phrase : group.phrases) phrases->Add(Language::LT(phrase));
        // Fills up to the top and leaves the next group to replace its own part. Score 10 is first
        // given the list of group 0, then that of 6, and keeps that of 9.
        for (int score = group.lowestScore; score <= SCORE_MAX; score++) pools[score] = phrases;
    }
    return pools;
}

int Bangumi::GetDendouIriIcon() const {
    return ReadBands({{CROSS_DENDOU_TENSUU, -1}, {CROSS_DENDOU_TENSUU_GOLD, 0}}, 1, crossTenTotal_);
}

void Bangumi::MakeTalentSeityouValue(VList<int>& ids, VList<int>& paras) const {
    const GenruData& genru = *GetGenru();
    const ThemeData& theme = *GetTheme();
    // The mean of both levels, rounded up: levels 2 and 3 give 3.
    const int practice = (genru.level_ + theme.level_ + 1) / 2;
    for (const Ptr<Character> talent : GetTalentList()) {
        int learning = RollLearning(talent->GetJob()->GetTokui(genru, theme), practice);
        learning += Random(2) + 1;
        const int headroom = Character::GetTalentStatusMax(Character::TALENT_STATUS0) -
                             talent->talentStatusBonus_[Character::TALENT_STATUS0];
        // Half as much again, held between 2 and 9, then cut to what the talent can still take. A
        // learning of 5 gives 7, but only 4 if the headroom is 4.
        const int gain = std::min(std::clamp(learning * 150 / 100, 2, GROWTH_MAX), headroom);
        // A talent without headroom gets no entry, so ids and paras stay in step with each other
        // but not with the talent list.
        if (gain < 1) continue;
        ids.Add(talent->id_);
        paras.Add(gain);
    }
}

}  // namespace quendrast
