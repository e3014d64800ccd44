#pragma once

#include <variant>

#include "core/jthread.h"
#include "game/ui/my_form_base.h"

namespace quendrast {

// The screen on which the player sends the saves to another device, or receives them. Requests run on a worker, one at
// a time. Made with CreateMigrationThread, it only runs one such operation and closes.
class MigrationForm : public MyFormBase, public JRunnable {
public:
    static constexpr int FORMID_MIGRATION = 915;
    static constexpr int DLGID_MIG_START = 901;
    static constexpr int KEY_VALUE_MIGRATION_SELECT = 125 << 16;

    static constexpr int THMODE_START = 1;         // does nothing
    static constexpr int THMODE_MIG_START = 2;     // sends
    static constexpr int THMODE_MIG_READ = 3;      // receives
    static constexpr int THMODE_MIG_CANCEL = 4;    // takes back what was sent
    static constexpr int THMODE_MIG_STATE = 5;     // asks whether it has been received
    static constexpr int THMODE_MIG_ACCOUNTT = 6;  // looks for something to receive under the web account

    MigrationForm() : MyFormBase(FORMID_MIGRATION) {}
    static Ref<MigrationForm> CreateMigration() { return MakeRef<MigrationForm>(); }
    static Ref<MigrationForm> CreateMigrationThread(int thMode, const String& code);

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    String ToString() const override { return Concat(u"MigrationForm:", STATE_MIGRATION); }
    void Run() override;

private:
    static constexpr int STATE_MIGRATION = 0;  // the screen has no other
    static constexpr int SELECT_SEND = 0, SELECT_RECEIVE = 1;
    enum ThreadState { THSTATE_NONE = -1, THSTATE_RUN, THSTATE_SUCCEED, THSTATE_FAILURE };

    struct Saves {
        Bytes system;
        Bytes game;  // empty when the sender had none
    };
    struct AccountEntry {
        String code;
        std::int64_t timeStamp;  // seconds
    };

    // On the worker (operations.cpp)
    static String Send();
    static Saves Receive(const String& code);
    static std::optional<AccountEntry> FindAccountEntry();

    void ThreadStart(int thMode, const String& code = {});
    void ThreadInterrupt();
    void FinishOperation();
    void TakeResult();
    void Restart(const Saves& saves);
    void ReportFailure();

    void HandleKeys();
    void AskForCode();
    void OfferAccountEntry();

    // drawing.cpp
    void DrawWaiting(Graphics& g) const;
    void DrawChoices(Graphics& g) const;
    void DrawChoice(Graphics& g, int choice, const String& label, int y) const;

    int frame_ = 0;
    int migrationSelect_ = SELECT_SEND;
    std::optional<AccountEntry> accountEntry_;
    std::optional<int> thExeOrderMode_;

    JThread thread_;
    std::atomic<ThreadState> thState_ = THSTATE_NONE;
    // These are the worker's while it runs.
    int thMode_ = THMODE_START;
    String thArguments_;
    std::variant<std::monostate, String, Saves, int, std::optional<AccountEntry>> thResult_;
};

}  // namespace quendrast
