// A person's save record. Balloons, jumps and sprites are not kept.

#include "game/sim/people/behaviour.h"
#include "game/sim/save_io.h"

namespace quendrast {

using namespace sim;

namespace {

// A person's places, as indexes into the buildings of the map; -1 for none.
struct Places {
    int seat = -1;
    int visit = -1;
    int home = -1;
};

// A field of a stored command that picks from a short list, and the values that it may take.
struct CommandChoice {
    // The field is an index into the command, where index 0 holds the opcode itself. Both ends of
    // the range are allowed values.
    int opcode;
    int field;
    int least;
    int most;
};

constexpr int NO_FACING = -1;
constexpr int NO_REST_CHOSEN = -1;

// Opcodes without a row here pass unchecked. The rest kind may be -1 because that asks for one to
// be chosen later, and the head direction may be -1 for none, but a rotation needs a real facing,
// so its range starts at DIR_UP.
constexpr CommandChoice COMMAND_CHOICES[] = {
    {Human::SCR_ROTATE, 1, DIR_UP, DIR_LEFT},
    {Human::SCR_REST, REST_KIND, NO_REST_CHOSEN, Human::RESTID_END - 1},
    {Human::SCR_S_HEAD_DIR, HEAD_DIR, NO_FACING, DIR_LEFT},
    {Human::SCR_S_WARAU, HEAD_DIR, NO_FACING, DIR_LEFT},
    {Human::SCR_S_TALK, HEAD_DIR, NO_FACING, DIR_LEFT},
    {Human::SCR_S_ODOROKU, HEAD_DIR, NO_FACING, DIR_LEFT},
    {Human::SCR_S_FLIP, HEAD_DIR, NO_FACING, DIR_LEFT},
    {Human::SCR_S_EAT, HEAD_DIR, NO_FACING, DIR_LEFT},
    {Human::SCR_S_DRINK, HEAD_DIR, NO_FACING, DIR_LEFT},
    {Human::SCR_S_BOXING_PUNCH, HEAD_DIR, NO_FACING, DIR_LEFT},
    {Human::SCR_S_BOXING_GUARD, HEAD_DIR, NO_FACING, DIR_LEFT},
};

// A person who went on with such a command would face, rest or turn their head in a way that has no pose.
void CheckChoices(const Command& command) {
    for (const CommandChoice& choice : COMMAND_CHOICES) {
        // Emptiness is tested first because an empty command has no opcode to read.
        if (command.IsEmpty() || command[OPCODE] != choice.opcode) continue;
        // HasIndex comes first so that a command too short to hold the field is refused instead of
        // being read past its end. A rotation to 3 passes, while one to 4 or -1 makes the load
        // throw.
        const bool known = command.HasIndex(choice.field) && command[choice.field] >= choice.least &&
                           command[choice.field] <= choice.most;
        if (!known)
            throw IllegalFileException(Concat(u"A saved person has command ", choice.opcode, u" of no known kind"));
    }
}

void TransferQueue(SaveWriter& out, const Human::CommandQueue& queue) { AppData::SerializeScripts(out.stream, queue); }

void TransferQueue(SaveReader& in, Human::CommandQueue& queue) {
    queue = AppData::DeserializeScripts(in.stream);
    // The check runs on loading alone, after the queue has been replaced, so a throw leaves the
    // person partly loaded.
    for (const Ref<Command>& command : queue) CheckChoices(*command);
}

void TransferScript(SaveWriter& out, const ScriptRef& script) { TransferRows(out, *script); }

void TransferScript(SaveReader& in, ScriptRef& script) {
    // The shared script is const, so the rows are read into a local one, which then moves into a
    // fresh object.
    Script lines;
    TransferRows(in, lines);
    script = MakeRef<const Script>(std::move(lines));
}

// One template serves both directions, with io being a SaveWriter or a SaveReader, so the two
// cannot drift apart. The order and width of these calls are the file format: moving, adding or
// resizing a field changes how existing saves are read.
void Transfer(auto& io, auto& human, Places& places) {
    const AppData& game = Game();
    io.Int(human.id_);
    io.Short(human.characterIndex_);
    io.Byte(human.type_);
    io.Float(human.x_, human.y_);
    io.Byte(human.h_);
    io.Float(human.vx_, human.vy_);
    io.Byte(human.dir_);
    io.Int(human.frame_, human.flag_, human.headDir_);
    io.Byte(human.state_);
    io.Int(human.prgWorks_, places.seat, places.visit, human.visitPosIndex_, places.home, human.homePosIndex_);
    io.Record(human.scmd_, game.scommandData_);
    io.Record(human.scmdRecord_, game.scommandData_);
    io.Int(human.idleParamTime_, human.idleParamTimeMax_, human.overwriteBodyImgId_);
    for (auto& value : human.paramUp_) io.Short(value);
    io.Int(human.communicationFrame_);
    for (auto& ticks : human.lastRestFrames_) io.Int(ticks);
    TransferQueue(io, human.script_);
    TransferQueue(io, human.scriptBangumiMakeStudio_);
    io.List(human.reserveEventScript_, [&](auto& script) { TransferScript(io, script); });
    io.Record(human.skill_, game.skillData_);
    io.Int(human.skillFrame_, human.feedInFrame_, human.effTokuiFrame_);
    io.Text(human.fukidashiText_);
}

}  // namespace

void Human::Serialize(OutputStream& os) const {
    const BuildingList& buildings = map_->buildings_;
    // Pointers mean nothing in a file, so the buildings go out as their positions in the map's
    // list.
    Places places{buildings.IndexOf(seat_), buildings.IndexOf(visit_), buildings.IndexOf(home_)};
    SaveWriter out(os);
    Transfer(out, *this, places);
}

void Human::Deserialize(InputStream& stream) {
    Places places;
    SaveReader in(stream);
    Transfer(in, *this, places);
    // The indexes are only parked here. The three building pointers are not set until
    // DeserializeFinal runs.
    deserializeSeat_ = places.seat;
    deserializeVisit_ = places.visit;
    deserializeHome_ = places.home;
    RestartPositionHistory();
}

void Human::DeserializeFinal() {
    // The map's buildings must be in place by now, in the order they had when saved, since an
    // index other than -1 is looked up as it stands.
    const auto resolve = [&](int index) { return index == -1 ? nullptr : map_->buildings_[index]; };
    seat_ = resolve(deserializeSeat_);
    visit_ = resolve(deserializeVisit_);
    home_ = resolve(deserializeHome_);
}

}  // namespace quendrast
