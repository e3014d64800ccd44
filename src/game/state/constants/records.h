// How the saves and the game pack are numbered in the record stores.
#pragma once

#include "game/base.h"

namespace quendrast {

// Record stores.
inline constexpr int RS_SYSTEM = 0;    // the saves
inline constexpr int RS_RESOURCE = 1;  // the read-only game pack

// Records of RS_SYSTEM.
inline constexpr int RSSYS_SYSSAVE = 0;
inline constexpr int RSSYS_SAVE1 = 1;
inline constexpr int RSSYS_SAVE2 = 2;
inline constexpr int RSSYS_AUTO1 = 3;
inline constexpr int RSSYS_AUTO2 = 4;

// Records of RS_RESOURCE.
inline constexpr int RSRES_XLS = 0;
inline constexpr int RSRES_COM = 1;
inline constexpr int RSRES_EVENT = 2;
inline constexpr int RSRES_SOUND = 3;
inline constexpr int RSRES_AWARD = 4;
inline constexpr int RSRES_BODY = 5;
inline constexpr int RSRES_HEAD = 6;
inline constexpr int RSRES_GAME = 7;
inline constexpr int RSRES_FLOOR = 8;
inline constexpr int RSRES_MAP = 9;
inline constexpr int RSRES_NUM = 10;
inline constexpr int RSRES_CHIP = 11;
inline constexpr int RSRES_TITLE = 12;
inline constexpr int RSRES_UIF = 13;

// Kinds of resource.
inline constexpr int RES_XLS = 0;
inline constexpr int RES_COM = 1;
inline constexpr int RES_EVENT = 2;
inline constexpr int RES_SOUND = 3;
inline constexpr int RES_RESIDENT = 4;
inline constexpr int RES_AWARD = 5;
inline constexpr int RES_BODY = 6;
inline constexpr int RES_HEAD = 7;
inline constexpr int RES_GAME = 8;
inline constexpr int RES_FLOOR = 9;
inline constexpr int RES_MAP = 10;
inline constexpr int RES_CHIP = 11;
inline constexpr int RES_SCENE = 12;
inline constexpr int RES_TITLE = 13;
inline constexpr int RES_UIF = 14;
inline constexpr int RES_END = 15;

// The names of the records, by store. A resource record is the packaged asset of its name with ".dat" appended.
inline const Array<Array<String>> RSFILENAMESS = {
    {u"system", u"save1", u"save2"},
    {u"xls", u"com", u"event", u"sound", u"award", u"body", u"head", u"game", u"floor", u"map", u"num", u"chip",
     u"title", u"uif"},
};

}  // namespace quendrast
