/*
 * Saves a game while it goes on running. SaveGame either reserves a save, which a forced Unlock
 * carries out, or runs OnSaveGame at once under a lock that its thread may take again. An
 * automatic save with a property is packed on a worker, where Packer works beside the updates
 * until the result holds together; other saves are packed on the calling thread. asCancel_ and
 * asRedo_ stop the worker's pass, and running_ tells when it has ended.
 */
#include "forms/save_recorder.h"

#include "core/jsystem.h"
#include "core/jthread.h"
#include "core/log.h"
#include "forms/form_manager_base.h"
#include "online/morvo_base.h"
#include "platform/morvo_plugin.h"
#include "shell/forms_access.h"
#include "shell/iapplication.h"

namespace morvo {
namespace {

constexpr int LOCK_POLL_MS = 10;
constexpr int FORM_POLL_MS = 100;
// In this try, every section is packed while the game is held.
constexpr int LAST_TRY = 5;

// For the callbacks that may be left empty; pack is called directly and must be set.
template <class Method, class... Arguments>
void CallIfSet(const Method& method, const Arguments&... arguments) {
    if (method) method(arguments...);
}

}  // namespace

SaveRecorderBase::SaveRecorderBase() {
    objectInstance_ = this;
    FormManagerBase::saveRecorderLock_ = [this](bool locked) { locked ? Lock() : Unlock(true); };
}

SaveRecorderBase::~SaveRecorderBase() {
    // A recorder that a newer one has replaced must not clear the newer one's hook.
    if (objectInstance_.get() != this) return;
    objectInstance_ = nullptr;
    FormManagerBase::saveRecorderLock_ = nullptr;
}

// Packs a game that keeps changing. A result counts if no update ran meanwhile, or if two packings agree; the sections
// that did not agree are packed again while the updates are held back.
class SaveRecorder::Packer {
public:
    explicit Packer(SaveRecorder& recorder) : recorder_(recorder), methods_(recorder.asMethods_) {
        for (int id = 0; id < recorder.asProperty_->bins.Size(); id++) sections_.push_back({id});
    }

    // Nothing when it was cancelled, or asked to start again.
    std::optional<Property> Pack() {
        // The first try packs freely, the later ones hold the updates back for the sections that
        // have missed. If section 2 of 0, 1, 2 disagrees, the order becomes 2, 0, 1 and the next
        // try holds the game for section 2 alone. Misses are never reset, so a section stays among
        // the held ones.
        for (tryCount_ = 1;; tryCount_++) {
            if (tryCount_ == LAST_TRY) {
                for (Section& section : sections_) section.misses++;
            }
            const Outcome outcome = tryCount_ == 1 ? TryFreely() : TryHoldingTheGame();
            if (outcome == Outcome::Stopped) return std::nullopt;
            if (outcome == Outcome::Undisturbed || Compare()) return work_;
            if (tryCount_ == LAST_TRY) throw Exception(u"serialize failure (full syncro)");
            std::ranges::stable_sort(sections_, std::greater(), &Section::misses);
        }
    }

    String Describe(std::int64_t packTime, std::int64_t totalTime) const {
        String text = Concat(u"try : ", tryCount_, u"\npack : ", packTime, u" ms\ntotal : ", totalTime, u" ms");
        // The missed sections stand first after the sort, so their count is enough to list them.
        for (int i = 0; i < CountMissed(); i++) text += Concat(i == 0 ? u"\nmiss : " : u",", sections_[i].id);
        return tryCount_ > 1 ? Concat(text, u"\nlock : ", lockTime_, u" / ", lockTotalTime_, u" ms") : text;
    }

private:
    enum class Outcome { Stopped, Undisturbed, ToCompare };

    struct Section {
        int id;
        int misses = 0;
        std::optional<Bytes> earlier{}, later{};  // nothing where packing failed
    };

    bool IsStopped() const { return recorder_.asCancel_ || recorder_.asRedo_; }
    int CountMissed() const { return std::ranges::count_if(sections_, &Section::misses); }

    bool AwaitTurn() {
        // Waiting for the end of an update lets the packing begin between two updates. After that,
        // a form that covers the saved ones is waited out.
        if (IsStopped() || !forms_.WaitLateUpdate()) return false;
        while (!recorder_.asCancel_ && !recorder_.IsSavedFormOnTop()) {
            if (forms_.GetFormsNum() < 2) throw Exception(u"serialize failure (changed form)");
            JThread::Sleep(FORM_POLL_MS);
        }
        return !IsStopped();
    }

    void Begin() {
        CallIfSet(methods_.prePack);
        // Copied after prePack, so that what it changes in the property is in the copy too.
        work_ = recorder_.asProperty_->ToProperty();
    }

    // Moves the last packing to `earlier` and leaves `later` empty if pack throws. A failure is
    // just logged, as Compare counts it as a miss and the section gets another try.
    void Repack(Section& section) {
        section.earlier = std::exchange(section.later, std::nullopt);
        try {
            section.later = methods_.pack(section.id);
        } catch (const std::exception& e) {
            Log::Info(e);
        }
    }

    void End() {
        // Goes by id, since the sort changes the positions. Empty bytes stand in for a failed
        // section, but such a result is not returned: both ways of accepting it need every
        // `later`.
        for (const Section& section : sections_) work_.bins[section.id] = section.later.value_or(Bytes());
        CallIfSet(methods_.postPack, work_.bins);
    }

    Outcome TryFreely() {
        for (int round = 0; round < 2; round++) {
            if (!AwaitTurn()) return Outcome::Stopped;
            // Read before the packing, so an update that starts during it changes the time and
            // brings on the second round, whose sections can be compared with the first.
            const std::int64_t lastUpdate = forms_.GetUpdateStartTime();
            Begin();
            for (Section& section : sections_) Repack(section);
            End();
            const bool whole = std::ranges::all_of(sections_, [](const Section& s) { return s.later.has_value(); });
            if (whole && forms_.GetUpdateStartTime() == lastUpdate) return Outcome::Undisturbed;
        }
        return Outcome::ToCompare;
    }

    Outcome TryHoldingTheGame() {
        if (!AwaitTurn()) return Outcome::Stopped;
        const int held = CountMissed();
        {
            forms_.LockUpdate();
            const ScopeExit release([this] { lockTotalTime_ += lockTime_ = forms_.UnlockUpdate(); });
            Begin();
            for (Section& section : std::span(sections_).first(held)) {
                Repack(section);
                // One packing is enough while no update can run, so it is made to agree with
                // itself.
                section.earlier = section.later;
            }
        }
        // Packed after the release, to keep the hold short. These sections are compared with the
        // previous try: equal before and after the hold, they are taken to fit what was packed
        // during it.
        for (Section& section : std::span(sections_).subspan(held)) Repack(section);
        End();
        return Outcome::ToCompare;
    }

    bool Compare() {
        bool agree = true;
        for (Section& section : sections_) {
            // Two failed packings would be equal as well, hence the test of `later`. The loop goes
            // on after a mismatch so that every such section gets its miss.
            if (section.later && section.later == section.earlier) continue;
            section.misses++;
            agree = false;
        }
        return agree;
    }

    SaveRecorder& recorder_;
    const Methods& methods_;
    FormManagerBase& forms_ = FormManagerBase::GetInstance();
    std::vector<Section> sections_;  // those that missed most often first
    Property work_;
    int tryCount_ = 0;
    std::int64_t lockTime_ = 0, lockTotalTime_ = 0;
};

void SaveRecorder::Lock() {
    const std::thread::id self = std::this_thread::get_id();
    // A failed exchange writes the owner's id into `free`. Without the reset, the next attempt
    // would match that owner and take the lock from it.
    for (std::thread::id free; lockThread_ != self && !lockThread_.compare_exchange_strong(free, self); free = {})
        JThread::Sleep(LOCK_POLL_MS);
    lockThreadCount_++;
}

// A plain call gives back one level. A forced one drops all levels and then runs the reserved
// saves, the manual before the automatic; the flag is cleared first, so a save that throws is not
// repeated.
void SaveRecorder::Unlock(bool forced) {
    if (forced || --lockThreadCount_ < 1) {
        lockThreadCount_ = 0;
        lockThread_ = std::thread::id();
    }
    for (const bool automatic : {false, true}) {
        try {
            if (forced && std::exchange(saveReserve_[automatic], false)) SaveGame(automatic, true);
        } catch (const std::exception& e) {
            Log::Info(e);
        }
    }
}

void SaveRecorder::SaveGame(bool automatic, bool immediate) {
    IApplication::RunOnUiThread([&] {
        const std::lock_guard guard(SaveGame_lock);
        if (!immediate) {
            // A flag and not a count: several requests before the forced Unlock become one save.
            saveReserve_[automatic] = true;
            return;
        }
        {
            Lock();
            const ScopeExit unlock([this] { Unlock(); });
            // Otherwise the worker could finish later and store an older state over this one.
            if (!automatic) CancelAutoSave();
            MorvoBase::GetInstance().OnSaveGameBegin();
            PreSaveGame();
            OnSaveGame(automatic);
            PostSaveGame();
            MorvoBase::GetInstance().OnSaveGameEnd();
        }
        IApplication::GetInstance().StartAsyncConnectThread();
    });
}

void SaveRecorder::SaveSystem() {
    IApplication::RunOnUiThread([this] {
        const std::lock_guard guard(SaveGame_lock);
        OnSaveSystem();
    });
}

void SaveRecorder::SaveGame(bool automatic, const Ref<PropertyBase>& property, const Methods& methods, bool log) {
    if (!automatic || IApplication::GetInstance().IsTermination()) return PackNow(*property, methods);

    const std::lock_guard guard(formsLock_);
    asForms_.Clear();
    for (const Ref<StackedScreen>& form : AllForms()) {
        if (form->IsAlive()) asForms_.Add(form);
    }
    asRedo_ = running_.exchange(true);
    // The running worker starts its pass again with the property and methods it already has; only
    // the list of forms is replaced.
    if (asRedo_) return;
    asProperty_ = property;
    asMethods_ = methods;
    asLog_ = log;
    JThread([this] { RunAutoSave(); }).Start();
}

void SaveRecorder::PackNow(PropertyBase& property, const Methods& methods) {
    // Ends the worker first, so that two threads do not run the callbacks at once. An exception
    // from pack goes on to the caller here.
    CancelAutoSave();
    const ScopedValue sections(property.bins, property.bins);
    CallIfSet(methods.preSave);
    CallIfSet(methods.prePack);
    for (int id = 0; id < property.bins.Size(); id++) property.bins[id] = methods.pack(id);
    CallIfSet(methods.postPack, property.bins);
    CallIfSet(methods.postSave, property.ToByteArray());
}

void SaveRecorder::CancelAutoSave() {
    asCancel_ = true;
    // The flag must stay up until the worker has ended; cleared sooner, it could be missed.
    IApplication::Wait([this] { return !running_; }, 1, 0);
    asCancel_ = false;
}

bool SaveRecorder::IsSavedFormOnTop() const {
    // The UI side may replace the list while the worker reads it.
    const std::lock_guard guard(formsLock_);
    return asForms_.Contains(TopFormOrNull());
}

void SaveRecorder::RunAutoSave() {
    // Also runs after an exception, so CancelAutoSave does not wait for a worker that has failed.
    const ScopeExit done([this] { running_ = false; });
    try {
        do {
            RunAutoSavePass();
        } while (asRedo_ && !asCancel_);
    } catch (const std::exception& e) {
        Log::Info(e);
        if (asLog_) MorvoPlugin::ShowToast(FullTextOf(e));
    }
}

void SaveRecorder::RunAutoSavePass() {
    asCheckSaveForm_ = true;
    const std::int64_t began = JSystem::CurrentTimeMillis();
    PreSaveGame();
    CallIfSet(asMethods_.preSave);
    // Cleared before any section is packed: a request that came earlier is met by this pass, a
    // later one sets it again and stops the packing.
    asRedo_ = false;

    const std::int64_t packingBegan = JSystem::CurrentTimeMillis();
    Packer packer(*this);
    const std::optional<Property> save = packer.Pack();
    const std::int64_t packTime = JSystem::CurrentTimeMillis() - packingBegan;
    // The state may have changed since the last section was packed, so all conditions are tested
    // once more before anything is stored.
    if (!save || !IsSavedFormOnTop() || asCancel_ || asRedo_) return;

    asCheckSaveForm_ = false;
    CallIfSet(asMethods_.postSave, save->ToByteArray());
    PostSaveGame();
    if (asLog_ && !asCancel_ && !asRedo_)
        MorvoPlugin::ShowToast(packer.Describe(packTime, JSystem::CurrentTimeMillis() - began));
}

}  // namespace morvo
