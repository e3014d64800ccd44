#pragma once

// What the menus share: their entries, their columns and the marks that tell the player where something is waiting.

#include "core/geometry/rect.h"
#include "game/base.h"

namespace morvo {
class Graphics;
}  // namespace morvo

namespace quendrast {
class SubForm;
}  // namespace quendrast

namespace quendrast::windows {

enum MenuId {
    MENU_SYSTEM,
    MENU_SAVE,
    MENU_CONFIG,
    MENU_TUTORIAL,
    MENU_RANKING,
    MENU_EXIT,
    MENU_CONTINUE,
    MENU_NEWGAME,
    MENU_DELETE,
    MENU_TITLE,
    MENU_STAFF,
    MENU_RECRUIT,
    MENU_DISMISSAL,
    MENU_BACKNUMBER,
    MENU_INFO,
    MENU_MAKE,
    MENU_TRAINING,
    MENU_LEVELUP,
    MENU_BANGUMI,
    MENU_ACTION,
    MENU_PUBLICITY,
    MENU_ITEM,
    MENU_CHARALIST,
    MENU_OFFICEINFO,
    MENU_MAKING,
    MENU_AWARD,
    MENU_EMPLOY_MY,
    MENU_TALENT,
    MENU_SET_LIST,
    MENU_YOUBOU,
    MENU_RANKUP,
    MENU_ROKEHAN,
    MENU_SETSUBI_TOUSHI,
    MENU_ZISSEKI,
    MENU_BANGUMI_HYOU,
    MENU_END,
};

inline constexpr FixedArray<const char16_t*, MENU_END> MENU_STR{
    u"ｼｽﾃﾑ",     u"セーブ",     u"設定変更", u"遊び方",   u"ハイスコア", u"ｹﾞｰﾑ終了", u"続きから",
    u"最初から", u"削除する",   u"ﾀｲﾄﾙへ",   u"ｽﾀｯﾌ",     u"雇用する",   u"解雇する", u"ﾊﾞｯｸﾅﾝﾊﾞｰ",
    u"情報",     u"制作する",   u"教育する", u"ﾚﾍﾞﾙｱｯﾌﾟ", u"番組",       u"行動",     u"宣伝広告",
    u"ｱｲﾃﾑ使用", u"ｽﾀｯﾌ情報",   u"会社情報", u"制作状況", u"受賞ﾄﾛﾌｨｰ",  u"自社",     u"芸能事務所",
    u"ｾｯﾄ一覧",  u"お便りｺｰﾅｰ", u"ﾗﾝｸｱｯﾌﾟ",  u"ロケハン", u"投資",       u"実績",     u"番組表"};

// The kinds of column.
enum { COLUMN_MAIN, COLUMN_PLAIN, COLUMN_NARROW, COLUMN_SUB };

struct MenuMarks {
    bool isNew = false;
    bool urgent = false;  // an exclamation mark, which hides the count
    int count = 0;
    bool guided = false;  // a hint is leading the player here
};

MenuMarks GetMenuMarks(int menuId);

// Where a column of this kind stands, unrolled, in the form's drawing.
Rect GetMenuColumnBox(const SubForm& form, const Graphics& g, int kind);

// Where the main menu shows the station's summary, if it shows it now.
std::optional<Rect> GetShownSummaryBox(const SubForm& form, const Graphics& g);

// A tap beside a menu is a press of its back key.
void TapOutsideToGoBack();

}  // namespace quendrast::windows
