/*
 * Runs queued load tasks in order on one worker thread and hands a failure back to the thread that
 * asked for the load. StartLoading marks the unfinished tasks as loading, and the worker passes
 * them to CallBack, which runs Execute and turns an exception into a stored state. Once the worker
 * has ended, the waiting thread rethrows the first stored failure. Completed tasks are skipped, so
 * a second StartLoading repeats only the others.
 */
#include "graphics/pack/resource_loader.h"

#include "core/jthread.h"
#include "graphics/application_service.h"
#include "graphics/resource_manager.h"
#include "storage/record_store.h"

namespace morvo {
namespace {

constexpr int LOADER_VERSION = 3;
constexpr int POLL_MS = 10;

using States = LoadTask::States;

}  // namespace

LoadTask::LoadTask(Ref<ResourceManager>& field, int resRecord, Ref<ResourceManager> resource)
    : FieldInfo(&field), ResRecord(resRecord), Resource(std::move(resource)) {}

LoadTask::LoadTask(Ref<ResourceManager>& field, String resDirectory, Ref<ResourceManager> resource)
    : FieldInfo(&field), ResDirectory(std::move(resDirectory)), Resource(std::move(resource)) {}

void LoadTask::Execute() {
    if (!FieldInfo) {
        if (Method) Method(Name);
        return;
    }
    if (*FieldInfo) return;
    // The variable is assigned only after Load has returned, so a load that throws leaves it null
    // and the next run tries again.
    const Ref<ResourceManager> pack = Resource ? Resource : MakeRef<ResourceManager>();
    if (ResRecord == -1) {
        pack->Load(ResDirectory, LOADER_VERSION);
    } else {
        pack->Load(RecordStore::ReadRecord(RecordStore::RESOURCE_STORE, ResRecord), LOADER_VERSION);
    }
    *FieldInfo = pack;
}

void ResourceLoader::Add(const Ref<LoadTask>& task) {
    const auto twin = std::ranges::find_if(tasks_, [&](const Ref<LoadTask>& queued) {
        return task->Name.empty() ? queued->FieldInfo == task->FieldInfo : queued->Name == task->Name;
    });
    if (twin == tasks_.end()) {
        tasks_.Add(task);
    } else {
        *twin = task;
    }
}

void ResourceLoader::StartLoading() {
    Array<Ref<LoadTask>> due;
    for (const Ref<LoadTask>& task : tasks_) {
        if (task->state_ == States::Complete) continue;
        task->error_ = nullptr;
        task->state_ = States::Loading;
        due.Add(task);
    }
    // The worker gets its own copy of the references. A failed task does not stop the later ones,
    // because CallBack keeps its exception.
    JThread worker([due] {
        for (const Ref<LoadTask>& task : due) CallBack(*task);
    });
    worker.Start();
    // Textures are made on the UI thread, so that thread must keep serving the worker while it waits.
    ApplicationService::Get().Wait([&] { return !worker.IsAlive(); }, POLL_MS, 0);
    for (const Ref<LoadTask>& task : due) {
        if (task->state_ == States::Failure) std::rethrow_exception(task->error_);
    }
}

void ResourceLoader::CallBack(LoadTask& task) {
    try {
        task.Execute();
        task.state_ = States::Complete;
    } catch (const std::exception&) {
        // Stored before the state changes, so whoever sees Failure also finds the exception.
        task.error_ = std::current_exception();
        task.state_ = States::Failure;
    }
}

int ResourceLoader::GetProgress() const {
    const int complete =
        std::ranges::count_if(tasks_, [](const auto& task) { return task->state_ == States::Complete; });
    // Failed tasks do not count: with 1 of 3 complete this gives 100 / 3 = 33.
    return DivOrZero(complete * 100, tasks_.Size());
}

}  // namespace morvo
