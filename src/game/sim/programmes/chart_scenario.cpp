/*
 * Turns a chart event into its caption and into its effect on the curve. An event holds a type and
 * ids, so guests and skills are looked up in the running game when the text is asked for. While a
 * chart is told, GetKouka decides whether a point starts from a fresh height or goes on from the
 * last.
 */
#include "game/sim/programmes/chart_scenario.h"

#include "game/sim/support.h"
#include "game/ui/my_form_base.h"

namespace quendrast {

String ChartScenario::GetText() const {
    switch (type_) {
        case TYPE_HOUSOU_KAISHI: return MyFormBase::LT(u"放送開始");
        case TYPE_GUEST_TOUJYOU: return MyFormBase::LT(u"<0>登場", GetCharacter()->name_);
        case TYPE_CM: return MyFormBase::LT(u"CM中 <0>社", value_);
        case TYPE_NG: return MyFormBase::LT(u"NGが流れた…");
        case TYPE_MORIAGARANAKATTA: return MyFormBase::LT(u"盛り上がらなかった…");
        case TYPE_SKILL: return sim::Game().skillData_[skillId_]->name_;
        case TYPE_BIJUTSU: return MyFormBase::LT(u"追加した美術が映えた");
        case TYPE_SENDEN: return MyFormBase::LT(u"宣伝効果");
        case TYPE_FENRO: return MyFormBase::LT(u"ﾃﾚﾋﾞﾌｪﾝﾛ効果");
        // TYPE_NONE and TYPE_DOWN_NONE end up here, so those points have no caption.
        default: return {};
    }
}

int ChartScenario::GetKouka() const {
    constexpr FixedArray RISES{TYPE_GUEST_TOUJYOU, TYPE_SKILL, TYPE_BIJUTSU, TYPE_SENDEN, TYPE_FENRO};
    constexpr FixedArray FALLS{TYPE_CM, TYPE_NG, TYPE_MORIAGARANAKATTA, TYPE_DOWN_NONE};
    if (RISES.Contains(type_)) return KOUKA_UP;
    return FALLS.Contains(type_) ? KOUKA_DOWN : KOUKA_NASHI;
}

Ptr<Character> ChartScenario::GetCharacter() const { return sim::Game().characters_.OrNull(charaId_); }

}  // namespace quendrast
