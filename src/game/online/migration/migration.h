#pragma once

#include "core/base.h"
#include "game/base.h"
#include "storage/property.h"

namespace morvo {
class Graphics;
class TouchEvent;
}  // namespace morvo

namespace quendrast {

class MyFormBase;
class SubForm;

// The slots of the migration record.
inline constexpr int MIGSAVEI_MIGRATION_VER = 0;
inline constexpr int MIGSAVEI_MIGRATION_STATE = 1;  // a MorvoBase::MIGRATION_*, or whatever the server last answered
inline constexpr int MIGSAVEI_FORCE_MIGRATION = 2;  // 1 cancels without asking
inline constexpr int MIGSAVEI_END = 3;
inline constexpr int MIGSAVES_MIGRATION_CODE = 0;
inline constexpr int MIGSAVES_END = 1;

// The sending side of a move of the saves to another device: the record of it, and the notice with the data code that
// covers a screen until the move is done or cancelled.
class Migration {
public:
    static constexpr int DLGID_MIG_CANCEL = 900;

    virtual ~Migration() = default;
    virtual void Init() {}

    // The record, as a block of the service client's state.
    virtual Bytes Write();
    virtual void Load(const Bytes& data);
    static bool IsMigrationStarted();

    // For the screen under the notice, in every frame. Both are true when there is no notice.
    bool Update(MyFormBase& form);
    bool Draw(Graphics& g) const;

    // For a screen that shows the button to the migration screen. OnTouchEvent is false when the event is consumed.
    static void DrawButton(Graphics& g, int x, int y);
    static bool OnTouchEvent(const TouchEvent& e);

    // Received saves have been written, and the application has started again.
    static inline bool migrationReboot_ = false;

    Property migSave_;

protected:
    Migration();

    int CANCEL_SOFT_KEY;

private:
    void StartOperation(int thMode) const;
    void AskToCancel();
    void Poll(const MyFormBase& form);

    Ref<SubForm> dialog_;
    std::int64_t migrationCheckTime_ = 0;
};

class MyMigration : public Migration {
public:
    static MyMigration& GetInstance();
    // Forgets the move in progress; the next GetInstance reads it from the device's records again.
    static void Dispose();
    void Init() override;
};

}  // namespace quendrast
