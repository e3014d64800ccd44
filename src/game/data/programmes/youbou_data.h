#pragma once

#include "game/data/base_data.h"

namespace quendrast {

class Bangumi;

// A viewer's letter of "youbou.txt" that asks for a programme, and the animated scoring of the answer.
class YoubouData : public DiscoverableData {
public:
    static constexpr int STATE_CLEAR = 2;

    // Indexes of termPoint_ after those of the programme's parameters.
    static constexpr int POINT_SHITYOURITSU_MAX = 6;
    static constexpr int POINT_SHITYOURITSU_HEIKIN = 7;

    YoubouData(int no, const String& src);

    void NewGame() override;
    void Deserialize(InputStream& stream) override;
    void Serialize(OutputStream& os) const override;

    // The open requests, in file order.
    static Vector<Ptr<YoubouData>> GetYoubouList();
    static bool IsNew();
    static int GetFindNum();
    static int GetClearNum();
    static int GetClearNum2() { return GetClearNum(); }
    // The score that clears a request.
    static int GetClearPoint() { return 100; }

    // Each is null where the letter leaves it open.
    Ptr<Character> GetChara() const;
    Ptr<GenruData> GetTermGenru() const;
    Ptr<ThemeData> GetTermTheme() const;

    String GetName() const;
    String GetExplain() const;
    // An answer is in production.
    bool IsSeisakutyuu() const;
    // An answer is on air.
    bool IsHousoutyuu() const;

    int sort_ = 0;
    String name_;
    int type_ = 0;
    int chara_ = -1;
    String explain_;
    ScriptRef findTermScript_;
    ScriptRef execScript_;  // runs when the request is cleared
    ScriptRef execShipppaiScript_;
    int termGenru_ = -1;
    int termTheme_ = -1;
    Array<int> termPoint_;  // the target of each value; those of 0 or less are not judged

    int recordPoint_ = 0;  // the score of the latest answer
    int count_ = 0;        // answers so far

    // ---- The score sequence that the result window plays; there is one at a time ----

    // Fields of an entry.
    static constexpr int EFF_TYPE = 0;
    static constexpr int EFF_WAIT = 1;
    static constexpr int EFF_FRAME = 2;
    static constexpr int EFF_PARAM = 3;        // index into termPoint_
    static constexpr int EFF_PARAM_VALUE = 4;  // the value that the programme reached
    static constexpr int EFF_POINT_INDEX = 5;  // index into tmpgauge_
    static constexpr int EFF_POINT = 6;        // the score after this entry
    static constexpr int EFF_FEEDIN_FRAME = 7;
    static constexpr int EFF_FEEDOUT_FRAME = 8;
    static constexpr int EFF_END = 9;

    static constexpr int EFF_TYPE_PRE_START = 0;
    static constexpr int EFF_TYPE_START = 1;
    static constexpr int EFF_TYPE_EFFECT = 2;
    static constexpr int EFF_TYPE_GAUGE = 3;
    static constexpr int EFF_TYPE_RESULT = 4;

    static constexpr int EFF_FEEDIN_OUT_FRAME = 16;

    using Effect = FixedArray<int, EFF_END>;

    struct Gauge {
        int param = 0;  // index into termPoint_
        int reached = 0;
        int shown = 0;
        int target = 0;
    };

    // Scores `bangumi` as the answer to `data`, into data.recordPoint_, and builds the sequence.
    static void InitEffect(YoubouData& data, const Bangumi& bangumi);
    // Plays one frame.
    static void Update();
    static bool IsFeedIn();
    static bool IsFeedOut();
    static void StartFeedIn();
    static void StartFeedOut();

    static int FRAME;
    static int EFFECT_INDEX;
    static Vector<Effect> EFFECT;
    static Vector<String> EFFECT_TEXT;  // one for each entry
    static Ptr<YoubouData> EFF_DATA;
    static Vector<Gauge> tmpgauge_;  // one for each judged value
};

}  // namespace quendrast
