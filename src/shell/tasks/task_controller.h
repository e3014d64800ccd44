#pragma once

#include <functional>

#include "shell/tasks/task.h"

namespace morvo {

// Runs a scripted sequence: a chain of tasks of which only the head is stepped, once an update.
class TaskController : public ISerializable {
public:
    // Steps one task, and sets `finish` when that is done.
    using DoTaskDelegate = std::function<void(TaskController& controller, Task& task, bool& finish)>;

    explicit TaskController(DoTaskDelegate method = nullptr) : DoTask(std::move(method)) {}
    void SetDoTaskMethod(DoTaskDelegate method) { DoTask = std::move(method); }

    // A task that finishes hands over to the next in the same update.
    void Update();

    // After the task that is being stepped or was added last; otherwise at the end.
    virtual Ref<Task> Add(const Ref<Task>& add);
    // The next Add goes to the head.
    void BeginInsert() { beginInsert_ = true; }
    // What is added between these two makes a child chain of the task before.
    void BeginChilds();
    void EndChilds();
    // It ends at its next turn, once its children are done.
    static void Remove(Task& task) { task.Id = Id::Empty; }
    virtual void Clear() { first_ = pointer_ = nullptr; }

    // Depth first. Null when there is none.
    Ref<Task> Search(int id) const;
    Array<Ref<Task>> SearchAll(int id) const;

    // Of the top chain.
    Ref<Task> GetFirst() const { return first_; }
    Id GetFirstId() const { return first_ ? first_->Id : Id::Empty; }
    Ref<Task> GetLast() const;
    bool IsEmpty() const { return !first_; }
    int GetTotal() const;
    virtual String ToString() const;

    void Serialize(OutputStream& stream) const override;
    void Deserialize(InputStream& stream) override;

    DoTaskDelegate DoTask;

protected:
    virtual void OnBeginTask() {}
    virtual void OnEndTask() {}

private:
    bool Step(Ref<Task> task);
    void StepChilds(Task& task);
    bool StepOwnWork(const Ref<Task>& task);

    Ref<Task> first_;
    Ref<Task> pointer_;  // where Add inserts
    std::vector<Ref<Task>> stack_;
    bool beginInsert_ = false;
};

}  // namespace morvo
