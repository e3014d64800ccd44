#include "game/data/progress/hikitsugi_data.h"

#include "game/data/record_line.h"
#include "game/state/app_data.h"
#include "game/ui/my_form_base.h"
#include "storage/stream_util.h"
#include "text/language.h"

namespace quendrast {

HikitsugiData::HikitsugiData(int /*no*/, const String& src) {
    const RecordLine cells(src);
    id_ = cells.Int(0);
    name_ = cells.Text(1);
    type_ = cells.Int(2);
    cost_ = cells.Int(3);
    initValue_ = cells.Int(4);
    addValue_ = cells.Int(5);
    maxValue_ = cells.Int(6);
    explain_ = cells.Text(7);
    finishEventIds_ = cells.Ints(8);
    finishYuudouIds_ = cells.Ints(9);
    flag_ = cells.Int(10);
}

void HikitsugiData::Deserialize(InputStream& stream) {
    DiscoverableData::Deserialize(stream);
    term_ = StreamUtil::ReadInt(stream);
}

void HikitsugiData::Serialize(OutputStream& os) const {
    DiscoverableData::Serialize(os);
    StreamUtil::WriteInt(os, term_);
}

// Goes by the flag, as the options are chosen before any game has given them a state.
Vector<Ptr<HikitsugiData>> HikitsugiData::GetHikitsugiData() {
    return AppData::GetInstance().hikitsugiData_.Select(
        [](const HikitsugiData& option) { return option.Check(FLAG_INIT_FIND); });
}

int HikitsugiData::GetCost(int term) const { return type_ == TYPE_ZOUGEN ? cost_ * term : cost_; }

int HikitsugiData::GetValue(int term) const {
    if (type_ != TYPE_ZOUGEN) return term;
    const int value = initValue_ + term * addValue_;
    return maxValue_ == 0 ? value : std::min(value, maxValue_);
}

// What is carried over comes on top of a new game's start; nothing carried over stands without the plus.
String HikitsugiData::GetValueText(int term) const {
    if (type_ != TYPE_ZOUGEN) return Concat(term);
    const int value = GetValue(term);
    const StringView sign = value > 0 ? u"+" : u"";
    switch (id_) {
        case ID_0: return Concat(sign, MyFormBase::YEN(value));
        case ID_1: return Concat(sign, AppData::CommaSeparate(value));
        case ID_7:
        case ID_10: return Language::LT(u"<0>%", GetValue(term));
        default: return Concat(term);
    }
}

}  // namespace quendrast
