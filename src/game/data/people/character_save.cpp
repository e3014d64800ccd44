/*
 * Writes a person to a save stream and reads them back, block by block. The common state goes
 * first, then blocks chosen by the special flag, the state and the type. No marker is written
 * between the blocks, so saving and loading must reach the same answers, and each Read method must
 * take its fields in the order and width of its Write partner. Lists carry their own count, which
 * lets a load cope with tables whose length has changed.
 */
#include "game/data/people/character.h"

#include "game/data/save_fields.h"

namespace quendrast {

namespace {

// Two lists of one length, saved as a count and then pair by pair.
template <class T>
void WritePairs(OutputStream& os, const Array<T>& first, const Array<T>& second, FieldWriter<T> write) {
    WriteByteCount(os, first.Size());
    for (int i = 0; i < first.Size(); ++i) {
        write(os, first[i]);
        write(os, second[i]);
    }
}

// Takes the stored pairs off the stream in full before copying, so the next field is found even
// where the lists are now shorter. With 3 stored pairs and lists of 2, six values are read and
// four are used. With lists of 5, the last three entries of both keep what they held.
template <class T>
void ReadPairs(InputStream& stream, Array<T>& first, Array<T>& second, FieldReader<T> read) {
    const Array<T> stored = ReadList(stream, ReadByteCount(stream) * 2, read);
    for (int i = 0; i < first.Size() && i * 2 < stored.Size(); ++i) {
        first[i] = stored[i * 2];
        second[i] = stored[i * 2 + 1];
    }
}

Array<int> ReadNumbers(InputStream& stream, FieldReader<int> read) {
    return ReadList(stream, ReadByteCount(stream), read);
}

}  // namespace

void Character::Serialize(OutputStream& os) const {
    WriteState(os);
    if (!Check(FLAG_SPECIAL)) WriteCareer(os);
    if (state_ == STATE_EMPLOY) WriteEmployment(os);
    if (type_ == TYPE_TALENT) WriteAppearances(os);
    if (type_ == TYPE_STAFF) WriteKnowledge(os);
}

// The tests below must see the same values that Serialize saw, so they come after ResetOwnState
// and ReadState.
void Character::Deserialize(InputStream& stream) {
    ResetOwnState();
    ReadState(stream);
    if (!Check(FLAG_SPECIAL)) ReadCareer(stream);
    // This value stands for anyone who is not employed; for the employed, ReadEmployment replaces
    // it with the saved energy.
    energy_ = GetStatus(STATUS_ENERGY);
    if (state_ == STATE_EMPLOY) ReadEmployment(stream);
    if (type_ == TYPE_TALENT) ReadAppearances(stream);
    if (type_ == TYPE_STAFF) {
        ReadKnowledge(stream);
        UpdateFindJobs(false);
    }
}

void Character::WriteCareer(OutputStream& os) const {
    StreamUtil::WriteBoolean(os, new_);
    StreamUtil::WriteInt(os, cost_);
    StreamUtil::WriteByte(os, job_);
    WriteByteCountedList(os, jobLevels_, StreamUtil::WriteByte);
    WriteByteCountedList(os, jobBonus_, StreamUtil::WriteShort);
    WritePairs(os, status_, trainingStatus_, StreamUtil::WriteShort);
    WritePairs(os, jobFind_, jobNew_, StreamUtil::WriteBoolean);
    WriteByteCountedList(os, statusBonus_, StreamUtil::WriteShort);
    StreamUtil::WriteByte(os, promising_);
    StreamUtil::WriteBoolean(os, greeting_);
}

void Character::ReadCareer(InputStream& stream) {
    new_ = StreamUtil::ReadBoolean(stream);
    cost_ = StreamUtil::ReadInt(stream);
    job_ = StreamUtil::ReadByte(stream);
    Overlay(jobLevels_, ReadNumbers(stream, StreamUtil::ReadByte));
    Overlay(jobBonus_, ReadNumbers(stream, StreamUtil::ReadShort));
    // ReadPairs leaves entries beyond a shorter stored list alone, so without this they would keep
    // their value from before the read.
    status_.Fill(0);
    ReadPairs(stream, status_, trainingStatus_, StreamUtil::ReadShort);
    jobFind_.Fill(false);
    ReadPairs(stream, jobFind_, jobNew_, StreamUtil::ReadBoolean);
    Overlay(statusBonus_, ReadNumbers(stream, StreamUtil::ReadShort));
    promising_ = StreamUtil::ReadByte(stream);
    greeting_ = StreamUtil::ReadBoolean(stream);
}

void Character::WriteEmployment(OutputStream& os) const {
    // The order of this list is the order in the stream, and a value too large for a short would
    // not come back as it was.
    for (const int value : {energy_, energyDecimal_, seatId_, pointBonusTime_}) StreamUtil::WriteShort(os, value);
    StreamUtil::WriteBoolean(os, reserveFire_);
    StreamUtil::WriteShort(os, reserveParam_);
    StreamUtil::WriteShort(os, reserveFireWait_);
    StreamUtil::WriteBoolean(os, shinkirokuAura_);
}

void Character::ReadEmployment(InputStream& stream) {
    // The pointers let one loop fill the fields, and they must stay in the order of
    // WriteEmployment.
    for (int* value : {&energy_, &energyDecimal_, &seatId_, &pointBonusTime_}) *value = StreamUtil::ReadShort(stream);
    reserveFire_ = StreamUtil::ReadBoolean(stream);
    reserveParam_ = StreamUtil::ReadShort(stream);
    reserveFireWait_ = StreamUtil::ReadShort(stream);
    shinkirokuAura_ = StreamUtil::ReadBoolean(stream);
}

void Character::WriteAppearances(OutputStream& os) const {
    for (const int value : {syutuenCount_, lastSyutuenYear_, lastSyutuenMonth_}) StreamUtil::WriteInt(os, value);
    WriteByteCountedList(os, talentStatusBonus_, StreamUtil::WriteInt);
    // Only tyuumoku_ is saved here: tyuumokuTmp_ is a working mark that UpdateTyuumokuTalent
    // clears before it returns.
    StreamUtil::WriteBoolean(os, tyuumoku_);
}

void Character::ReadAppearances(InputStream& stream) {
    for (int* value : {&syutuenCount_, &lastSyutuenYear_, &lastSyutuenMonth_}) *value = StreamUtil::ReadInt(stream);
    // GetNinki adds this list to talentStatus_ index by index, so it is brought to the same length
    // whatever the save held.
    talentStatusBonus_ = FitTo(talentStatus_.Size(), ReadNumbers(stream, StreamUtil::ReadInt));
    tyuumoku_ = StreamUtil::ReadBoolean(stream);
}

void Character::WriteKnowledge(OutputStream& os) const {
    WriteIntCountedList(os, staffRegularBonus_, StreamUtil::WriteInt);
    StreamUtil::WriteOptionalString(os, regularBonusName_);
}

void Character::ReadKnowledge(InputStream& stream) {
    // The count is an int here, unlike the byte counts of the career lists, and must stay paired
    // with WriteIntCountedList.
    staffRegularBonus_ = ReadList(stream, ReadIntCount(stream), StreamUtil::ReadInt);
    // Every status is looked up here, so a shorter list would fail only after the load had succeeded.
    if (staffRegularBonus_.Size() < STATUS_END) staffRegularBonus_.Resize(STATUS_END);
    regularBonusName_ = StreamUtil::ReadOptionalString(stream);
}

}  // namespace quendrast
