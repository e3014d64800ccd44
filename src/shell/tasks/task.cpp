/*
 * Holds the data of a task, the arithmetic that splits its time line into phases, and its storage
 * in a stream. A chain is walked in a loop over Next, while each child chain is a nested call of
 * Serialize or Deserialize. The write and read methods come in pairs that must handle the same
 * fields in the same order, since the stream does not name them. FrameChecker is not stored; it
 * has to be initialised again before a step uses it.
 */
#include "shell/tasks/task.h"

#include "core/reflection/registry.h"
#include "storage/stream_objects.h"
#include "text/text_table.h"

namespace morvo {
namespace {

// Passed to the array calls of both directions, which must agree on it for stored data to stay
// readable.
constexpr int COUNT_BYTES = 4;

// The stream names the type, so only one that was listed as a task's option is ever made.
Ref<Task::Option> ReadOption(InputStream& stream) {
    const String name = TextTable::Get(StreamUtil::ReadInt(stream)).value_or(u"");
    const auto type = reflection::Type::Find(name);
    const Ref<Task::Option> option = type ? type->Create<Task::Option>() : nullptr;
    // A name without a type, a type that gives no Option and an Option that is not ISerializable
    // all end up as null here, so one check covers them.
    auto* stored = dynamic_cast<ISerializable*>(option.get());
    if (!stored) throw IllegalFileException(u"No task has an option of the type " + name);
    // False means that no values follow, and the option stays as it was created.
    if (StreamUtil::ReadBoolean(stream)) stored->Deserialize(stream);
    return option;
}

}  // namespace

void TaskFrameChecker::Init(const int& taskFrame) {
    // The copy keeps the phases steady when the step function rewrites the frame; the pointer lets
    // IsFinished see the new value. The frame passed in must therefore outlive the use of this
    // checker.
    taskFrame_ = taskFrame;
    liveFrame_ = &taskFrame;
    Length = 0;
}

// Each call places its phase after those before it, so the order of the calls matters. At task
// frame 25, Check(10) sets Frame to 25 and fails, Check(20) sets it to 15 and succeeds, and
// Check(5) sets it to 25 - 30 = -5 and fails. A length of 0 matches a single frame and moves
// nothing.
bool TaskFrameChecker::End(int length) {
    Frame = taskFrame_ - Length;
    Length += length;
    return length == 0 ? Frame == 0 : Frame >= 0;
}

void Task::PaintInfo::Reset() {
    Pos = {0, 0};
    // AutoReset keeps its value, so a task that asks for a reset before each step goes on getting
    // it.
    Seb = Frame = Dir = State = -1;
}

void Task::PaintInfo::SetSeb(int seb, int frame) {
    Seb = seb;
    Frame = frame;
}

Task::PaintInfo& Task::PaintInfo::SetArgs(Array<int> args) {
    Args = std::move(args);
    return *this;
}

void Task::PaintInfo::Serialize(OutputStream& stream) const {
    StreamUtil::WritePointF(stream, Pos);
    for (const int value : {Seb, Frame, Dir, State}) StreamUtil::WriteInt(stream, value);
    StreamUtil::WriteArray(stream, Args, COUNT_BYTES);
    StreamUtil::WriteBoolean(stream, AutoReset);
}

void Task::PaintInfo::Deserialize(InputStream& stream) {
    Pos = StreamUtil::ReadPointF(stream);
    for (int* value : {&Seb, &Frame, &Dir, &State}) *value = StreamUtil::ReadInt(stream);
    Args = StreamUtil::ReadArray<int>(stream, COUNT_BYTES);
    AutoReset = StreamUtil::ReadBoolean(stream);
}

Task::Task(morvo::Id id, Array<int> ints, Array<std::int64_t> longs, Array<float> floats, Array<String> strs,
           Ref<Option> option)
    : Id(std::move(id)),
      I(std::move(ints)),
      L(std::move(longs)),
      F(std::move(floats)),
      S(std::move(strs)),
      Opt(std::move(option)) {}

// Link by link, since a long chain would otherwise overflow the stack.
Task::~Task() {
    while (Next.use_count() == 1) Next = Ref<Task>(std::move(Next->Next));
}

// A task's successor is stored in the middle of it, so a chain reads as all first halves and then, backwards, all
// second halves.
void Task::Serialize(OutputStream& stream) const {
    std::vector<const Task*> chain;
    for (const Task* task = this; task; task = task->Next.get()) {
        chain.push_back(task);
        task->WriteOwnValues(stream);
        // Tells the reader whether to make another link. For A followed by B the stream holds A's
        // values, true, B's values, false, then B's children and paint, and last those of A.
        StreamUtil::WriteBoolean(stream, static_cast<bool>(task->Next));
    }
    for (auto task = chain.rbegin(); task != chain.rend(); ++task) (*task)->WriteChildsAndPaint(stream);
}

void Task::Deserialize(InputStream& stream) {
    // Made once for a chain, however long, and once more for each level of children.
    const stream_objects::NestingGuard guard;
    std::vector<Task*> chain;
    for (Task* task = this; task; task = task->Next.get()) {
        chain.push_back(task);
        task->ReadOwnValues(stream);
        // Replaces any earlier successor, and the loop goes on into the new link or ends on null.
        task->Next = StreamUtil::ReadBoolean(stream) ? MakeRef<Task>() : nullptr;
    }
    for (auto task = chain.rbegin(); task != chain.rend(); ++task) (*task)->ReadChildsAndPaint(stream);
}

void Task::WriteOwnValues(OutputStream& stream) const {
    StreamUtil::WriteObject(stream, Id);
    StreamUtil::WriteInt(stream, Frame);
    StreamUtil::WriteInt(stream, Count);
    StreamUtil::WriteArray(stream, I, COUNT_BYTES);
    StreamUtil::WriteArray(stream, L, COUNT_BYTES);
    StreamUtil::WriteArray(stream, F, COUNT_BYTES);
    StreamUtil::WriteArray(stream, S, COUNT_BYTES);
    // Null both without an option and with one that cannot be stored; either way the task is read
    // back with no option.
    const auto* stored = dynamic_cast<const ISerializable*>(Opt.get());
    StreamUtil::WriteBoolean(stream, stored != nullptr);
    if (!stored) return;
    // The name goes in as a number from the text table, which ReadOption looks up again. typeid on
    // the object gives its actual class, not ISerializable.
    StreamUtil::WriteInt(stream, TextTable::Regist(reflection::Type::Of(typeid(*stored)).fullName));
    StreamUtil::WriteObject(stream, *stored);
}

void Task::ReadOwnValues(InputStream& stream) {
    Id = StreamUtil::ReadObject<morvo::Id>(stream);
    Frame = StreamUtil::ReadInt(stream);
    Count = StreamUtil::ReadInt(stream);
    I = StreamUtil::ReadArray<int>(stream, COUNT_BYTES);
    L = StreamUtil::ReadArray<std::int64_t>(stream, COUNT_BYTES);
    F = StreamUtil::ReadArray<float>(stream, COUNT_BYTES);
    S = StreamUtil::ReadArray<String>(stream, COUNT_BYTES);
    Opt = StreamUtil::ReadBoolean(stream) ? ReadOption(stream) : nullptr;
}

void Task::WriteChildsAndPaint(OutputStream& stream) const {
    StreamUtil::WriteInt(stream, Childs.Size());
    // Written without a mark for null, so an entry of Childs must not be null. Each entry is the
    // head of a chain and brings its successors along.
    for (const Ref<Task>& child : Childs) child->Serialize(stream);
    StreamUtil::WriteObject(stream, Paint);
}

void Task::ReadChildsAndPaint(InputStream& stream) {
    Childs.Clear();
    // A count of zero or less reads no children.
    for (int left = StreamUtil::ReadInt(stream); left > 0; left--) {
        const auto child = MakeRef<Task>();
        child->Deserialize(stream);
        Childs.Add(child);
    }
    Paint.reset();
    // The boolean tells whether there is a paint at all, so its absence survives storing.
    if (StreamUtil::ReadBoolean(stream)) Paint.emplace().Deserialize(stream);
}

}  // namespace morvo
