#include "game/state/constants/fukidashi.h"

namespace quendrast {
namespace {

constexpr auto MakeBalloonStyles() {
    FixedArray<FixedArray<int, FUKIDASHIPARAM_END>, FUKIDASHI_END> styles{};
    for (auto& style : styles) style[FUKIDASHIPARAM_TAIL] = 1;
    styles[FUKIDASHI_KANRYOU][FUKIDASHIPARAM_TYPE] = 1;
    styles[FUKIDASHI_KANSEI][FUKIDASHIPARAM_TYPE] = 4;
    styles[FUKIDASHI_NT_DOKIDOKI][FUKIDASHIPARAM_TAIL] = 0;
    return styles;
}

}  // namespace

const FixedArray<FixedArray<int, FUKIDASHIPARAM_END>, FUKIDASHI_END> FUKIDASHIPARAM = MakeBalloonStyles();

const FixedArray<String, FUKIDASHI_END> FUKIDASHITEXT = {
    u"やったー！",      // YATTA
    u"完了",            // KANRYOU
    u"よろしく",        // YOROSIKU
    u"行ってきます",    // ITTEKIMASU
    u"おりゃー！",      // ORYAA
    u"あちゃー…",       // ACHAA
    u"よくできた",      // YOKUDEKITA
    u"しょんぼり…",     // SYONBORI
    u"ねえねえ",        // NENE
    u"ふーん",          // HUUN
    u"なるほど！",      // NARUHODO
    u"なんと！？",      // NANTO
    u"どきどき",        // NT_DOKIDOKI
    u"どうぞ",          // DOUZO
    u"頑張るぞ",        // GANBARUZO
    u"あと少し",        // ATOSUKOSI
    u"疲れた",          // TSUKARETA
    u"さよなら",        // BYEBYE
    u"おはよう",        // OHAYOU
    u"こんにちは",      // KONNICHIWA
    u"何でしょう？",    // NANDESYOU
    u"行くぞ！",        // IKUZO
    u"堅いな",          // KATAINA
    u"見てろ！",        // MITERO
    u"出番か",          // DEBANKA
    u"トドメだ！",      // TODOME
    u"まずは",          // MAZUHA
    u"ゴール！",        // GOAL
    u"素敵♪",           // SUTEKI
    u"う～ん…",         // UUNN
    u"完成！",          // KANSEI
    u"どきどき",        // DOKIDOKI
    u"わあ！すごい！",  // WAA_SUGOI
    u"つまらない…",     // TSUMARANAI
    u"すごいなあ",      // SUGOINA
    u"まあステキ！",    // MAA_SUTEKI
    u"うーむ",          // UUM
    u"帰ろう",          // KAEROU
    u"おもしろい",      // OMOSHIROI
    u"そうだ！",        // SOUDA
    u"おめでとう！",    // OMEDETOU
    u"アハハ",          // AHAHA
    u"フフフ",          // HUHUHU
    u"ワー♪",           // WAA
    u"キャー♪",         // KYAA
    u"ﾜｸﾜｸ",            // WAKUWAKU
    u"ﾓｸﾞﾓｸﾞ",          // MOGUMOGU
    u"ｺﾞｸｺﾞｸ",          // GOKUGOKU
    u"ところで",        // TOKORODE
    u"ですよねぇ",      // DESUYONE
    u"これだ！",        // KOREDA
    u"楽しい♪",         // TANOSHII
    u"ﾗﾗﾗ♪",            // RARARA
    u"ﾙﾝﾙﾝ♪",           // RUNRUN
    u"♪♪♪",             // ONPU
    u"すごい！",        // SUGOI
    u"成功！",          // SEIKOU
    u"大成功！",        // DAISEIKOU
    u"観覧楽しみ♪",     // KANRAN_TANOSHIMI
    u"宣伝見たよ！",    // SENDEN_MITAYO
    u"ﾜｰｲ♪",            // WAAI
    u"新記録",          // SHINKIROKU_AURA
    u"やる気満タン",    // YARUKI_MANTAN
    u"エイッ！",        // EI
    u"それっ！",        // SORE
    u"おりゃ！",        // ORYA
    u"とりゃ！",        // TORYA
    u"ｼﾞｬｽﾄﾐｰﾄ",        // JUST_MEET
    u"続いての…",       // TUDUITENO
    u"エモい",          // EMOI
    u"ピエン",          // PIEN
    u"ｷﾀｺﾚ！",          // KITAKORE
    u"今日は…",         // KYOUHA
    u"料理は愛情",      // RYOURIHAAIJYOU
    u"隠し味は…",       // KAKUSHIAZIHA
    u"清き1票を",       // KIYOKIIPYOUWO
    u"記憶に…",         // KIOKUNI
    u"せやね",          // SEYANE
    u"なんでやねん",    // NANNDEYANENN
    u"みんなー",        // MINNNA
    u"いくよー",        // IKUYO
    u"ｴｯｻﾎｯｻ",          // ESSAHOSSA
    u"ﾋﾟｺﾋﾟｺ",          // PIKOPIKO
    u"であるからして",  // DEARUKARASHITE
    u"ﾔｯﾎｰ♪",           // YAHHO
    u"そこに山が…",     // SOKONIYAMAGA
    u"お気をつけて",    // OKIWOTUEKTE
    u"ｲｴｰｲ♪",           // IEI
    u"オホホ",          // OHOHO
    u"犯人は…",         // HANNNINNHA
    u"ありんす",        // ARINSU
    u"おーきに",        // OOKINI
    u"まずは…",         // MAZHA
    u"ｵｯｽ",             // OSSU
    u"ｵｯｽｵｯｽ",          // OSSUOSSU
    u"ござる",          // GOZARU
    u"ニンニン",        // NINNNINN
    u"あっぱれ",        // APPARE
    u"いかにも",        // IKANIMO
    u"ｶｯﾄ！",           // KATTO
    u"ごっつあんです",  // GOTTYANNDESU
    u"どすこい",        // DOSUKOI
    u"ぴょん",          // PYON
    u"ﾒﾗﾒﾗ～♪",         // MERAMERA
    u"ｷﾞﾗｷﾞﾗｯ♪",        // GIRAGIRA
    u"地球は…",         // TIKYUUHA
    u"ﾜﾚﾜﾚﾊ…",          // WAREWAREHA
    u"ｲｲﾈｰ♪",           // IINE
    u"メモメモ",        // MEMOMEMO
    u"ｴｲﾖｰ",            // EIYO
    u"サグい",          // SAGUI
    u"ｷｭｯｷｭ",           // KYUKKYU
    u"チルい",          // CHIRUI
    u"ナイス！",        // NAISU
    u"お大事に",        // ODAIJINI
    u"ﾌｧｲﾄ♪",           // FAITO
    u"いいね♪",         // IINE2
    u"ｷｭﾝです",         // KYUNDESU
    u"ﾁｬﾝﾁｬﾝ♪",         // CHANCHAN
    u"興味深い",        // KYOUMIBUKAI
    u"ぴょんぴょん",    // PYONPYON
    u"交信中",          // KOUSINCHU
    u"あらまあ",        // ARAMA
    u"やっぴー",        // YAPPI
    u"いいんだよ",      // IINDAYO
    u"フフフ…",         // FUFUFU
    u"いいですね",      // IIDESUNE
    u"ウフフ♪",         // UFUFU
    u"素敵ね",          // SUTEKINE
    u"ごきげんよう",    // GOKIGENYOU
    u"負けないぞ",      // MAKENAIZO
    u"ワンツー",        // WANTU
    u"ﾃﾚﾚｰﾝ♪",          // TEREREN
    u"拍手！",          // HAKUSYU
    u"大技やります",    // OOWAZAYARIMASU
    u"ヨーホー",        // YOHO
    u"お宝だ",          // OTAKARADA
    u"楽しみ",          // TANOSHIMI
};

}  // namespace quendrast
