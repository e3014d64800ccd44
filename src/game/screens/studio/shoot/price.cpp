/*
 * Works out what a command costs, decides whether it can be had and takes the payment. Reading a
 * price changes nothing. Pay doesn't check the balance, so IsAffordable or ApproveArt has to pass
 * first. ApproveArt stops at the first reason against a piece, so one message appears at a time.
 */
#include "game/screens/studio/shoot/price.h"

#include "game/screens/studio/support.h"

namespace quendrast::studio {

Price Price::Of(const SCommandData& scmd) {
    const Ptr<SkillData> skill = scmd.type_ == SCommandData::TYPE_1 ? scmd.GetSkillData() : nullptr;
    if (skill) return {skill->GetCost(Programme()), skill->GetCostPoint(Programme())};
    return {scmd.GetCost(), scmd.GetCostPoint()};
}

bool Price::IsAffordable() const { return Game().CheckMoney(money) && Game().CheckPoint(points); }

void Price::Pay() const {
    if (money > 0) Game().SubMoney(money, REPORT_BANGUMI);
    if (points > 0) Game().SubPoint(points);
}

bool ExceedsArtLimit(Ptr<const ChipModel> model) {
    // Reaching the limit exactly is allowed: 90 and a piece of 10 fit into 100.
    return Stage().GetCost() + (model ? model->GetBuildCost() : 0) > Stage().GetCostmax();
}

bool ApproveArt(GameForm& form, Ptr<const ChipModel> model, Price price, int budget) {
    const auto refuse = [&](const String& reason) {
        form.Push(MyFormBase::LT(reason));
        return false;
    };
    if (ExceedsArtLimit(model)) return refuse(u"設置コストがオーバーします。美術を撤去しましょう。");
    if (!Game().CheckMoney(price.money)) return refuse(u"お金が足りません");
    // With 500 in hand, a price of 200 and a budget of 350, only 300 would be left, so the piece
    // is refused. One that costs no money skips this test.
    if (price.money >= 1 && form.buildSetMode_ && Game().GetMoney() - price.money < budget) {
        return refuse(u"これ以上設置すると\n制作費が足りなくなります");
    }
    if (!Game().CheckPoint(price.points)) return refuse(u"研究ﾎﾟｲﾝﾄが不足しています");
    return true;
}

}  // namespace quendrast::studio
