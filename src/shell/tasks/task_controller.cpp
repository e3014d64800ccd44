/*
 * Steps a chain of tasks and lets the step function change that chain while it runs. Update works
 * on the head until one is unfinished, and Step runs a task's child chains before its own work. A
 * finished task is only marked by an empty Id; Update or StepChilds unlinks it later, once its
 * children are gone too. pointer_ is the insertion point that stepping, Add, BeginChilds and
 * EndChilds share, and stack_ remembers the parents of nested child chains.
 */
#include "shell/tasks/task_controller.h"

#include "core/array_util.h"
#include "core/log.h"
#include "storage/stream_objects.h"

namespace morvo {
namespace {

void Collect(Ref<Task> task, int id, Array<Ref<Task>>& found) {
    for (; task; task = task->Next) {
        if (task->Id == id) found.Add(task);
        for (const Ref<Task>& child : task->Childs) Collect(child, id, found);
    }
}

}  // namespace

void TaskController::Update() {
    if (!first_) return;
    OnBeginTask();
    // A step may have put a new task in front; the finished one then goes when its turn comes again.
    for (Ref<Task> head = first_; head && Step(head); head = first_) {
        // The step may have changed first_ by an insertion or by Clear, and then that change must
        // stand.
        if (first_ == head) first_ = head->Next;
    }
    OnEndTask();
}

// Whether the task is finished.
bool TaskController::Step(Ref<Task> task) {
    do {
        StepChilds(*task);
    } while (!task->IsEmpty() && StepOwnWork(task));
    // A task whose own work is done stays in the chain, without calls of the step function, until
    // its last child chain has ended.
    return task->IsEmpty() && task->Childs.IsEmpty();
}

void TaskController::StepChilds(Task& task) {
    // The slot advances only past an unfinished chain. With chains A-B and C, a finished A puts B
    // in slot 0, which is stepped in the same pass; when B finishes too, its removal moves C into
    // slot 0.
    for (int slot = 0; slot < task.Childs.Size();) {
        const Ref<Task> head = task.Childs[slot];
        if (!Step(head)) {
            slot++;
        } else if (head->Next) {
            task.Childs[slot] = head->Next;
        } else {
            task.Childs = ArrayUtil::Remove(task.Childs, slot);
        }
    }
}

// Whether the step gave the task its first children, which then start at once.
bool TaskController::StepOwnWork(const Ref<Task>& task) {
    // Makes an Add from within the step insert right after this task. The scope exit clears it
    // even when the step throws.
    pointer_ = task;
    const ScopeExit forgetPointer([this] { pointer_ = nullptr; });
    task->Frame++;
    task->Count++;
    if (task->Paint && task->Paint->AutoReset) task->Paint->Reset();
    task->FrameChecker.Init(task->Frame);

    const bool wasChildless = task->Childs.IsEmpty();
    // Without a step function, each task finishes at its first turn.
    bool finish = !DoTask;
    try {
        if (DoTask) DoTask(*this, *task, finish);
    } catch (const std::exception& e) {
        Log::Info(Concat(u"タスクの実行に失敗しました:", task->ToString(), u" : ", FullTextOf(e)));
        throw;
    }
    if (finish) Remove(*task);
    return !finish && wasChildless && !task->Childs.IsEmpty();
}

Ref<Task> TaskController::Add(const Ref<Task>& add) {
    // The exchange stands first so that the mark is used up even when the chain is empty, and it
    // applies to one Add only.
    const bool atHead = std::exchange(beginInsert_, false) || !first_;
    Ref<Task>& link = atHead ? first_ : pointer_ ? pointer_->Next : GetLast()->Next;
    // With A before C and pointer_ at A, adding B gives A, B, C, and the next Add goes after B. At
    // the end of a chain, a successor that the new task already has is kept.
    if (link) add->Next = link;
    link = add;
    return pointer_ = add;
}

void TaskController::BeginChilds() {
    if (!first_) Add(MakeRef<Task>());
    stack_.push_back(pointer_ ? pointer_ : first_);
    // An empty task serves as the head of the child chain, so that Add has something to insert
    // after. It counts as finished at its first turn and hands over at once.
    pointer_ = MakeRef<Task>();
    stack_.back()->Childs.Add(pointer_);
}

void TaskController::EndChilds() {
    if (stack_.empty()) return;
    // Later additions follow the parent again, not its children.
    pointer_ = stack_.back();
    stack_.pop_back();
}

Ref<Task> TaskController::Search(int id) const {
    const Array<Ref<Task>> found = SearchAll(id);
    return found.IsEmpty() ? nullptr : found[0];
}

Array<Ref<Task>> TaskController::SearchAll(int id) const {
    Array<Ref<Task>> found;
    Collect(first_, id, found);
    return found;
}

Ref<Task> TaskController::GetLast() const {
    Ref<Task> last = first_;
    while (last && last->Next) last = last->Next;
    return last;
}

int TaskController::GetTotal() const {
    int total = 0;
    for (Ref<Task> task = first_; task; task = task->Next) total++;
    return total;
}

String TaskController::ToString() const {
    String lines;
    int index = 0;
    for (Ref<Task> task = first_; task; task = task->Next, index++)
        lines += Concat(index > 0 ? u"\n[" : u"[", index, u"] ", task->ToString());
    return lines;
}

void TaskController::Serialize(OutputStream& stream) const { StreamUtil::WriteObject(stream, first_); }

void TaskController::Deserialize(InputStream& stream) {
    const auto head = StreamUtil::ReadObject<Ref<Task>>(stream);
    if (!head) return;
    first_ = head;
    // The old insertion point belongs to the replaced chain, where an added task would never be
    // reached from first_.
    pointer_ = nullptr;
}

}  // namespace morvo
