#pragma once

#include <atomic>
#include <functional>

#include "core/base.h"

namespace morvo {

class ResourceManager;

// One step of a ResourceLoader: it fills a variable with a resource pack, or calls a method.
class LoadTask {
public:
    enum class States { None, Loading, Complete, Failure };
    using TaskMethod = std::function<void(const String& name)>;

    // From a record of the resource store, or from a folder; into `resource`, or else into a new pack.
    LoadTask(Ref<ResourceManager>& field, int resRecord, Ref<ResourceManager> resource = nullptr);
    LoadTask(Ref<ResourceManager>& field, String resDirectory, Ref<ResourceManager> resource = nullptr);
    LoadTask(TaskMethod method, String name) : Name(std::move(name)), Method(std::move(method)) {}

    // Leaves a variable alone that is already filled.
    void Execute();

    String Name;
    Ptr<Ref<ResourceManager>> FieldInfo;
    int ResRecord = -1;
    String ResDirectory;
    TaskMethod Method;
    Ref<ResourceManager> Resource;

private:
    friend class ResourceLoader;

    std::atomic<States> state_ = States::None;
    std::exception_ptr error_;
};

// A queue of load tasks, run one after another on a worker. After a failure it can be run again for what is missing.
class ResourceLoader {
public:
    // Takes the place of a queued task of the same name or, without a name, of the same variable.
    void Add(const Ref<LoadTask>& task);
    template <class Target, class... Rest>
    void Add(Target&& target, Rest&&... rest) requires(sizeof...(Rest) > 0) {
        Add(MakeRef<LoadTask>(std::forward<Target>(target), std::forward<Rest>(rest)...));
    }

    // Waits for all tasks, then throws the failure of the first that failed.
    void StartLoading();
    // In percent. Any thread.
    int GetProgress() const;

private:
    static void CallBack(LoadTask& task);

    Array<Ref<LoadTask>> tasks_;
};

}  // namespace morvo
