#pragma once

#include <exception>
#include <mutex>

#include "desktop/services/key_value_file.h"
#include "host/preferences.h"

namespace morvo::desktop {

// The engine's preferences, in the data folder.
class FilePreferences : public host::Preferences {
public:
    explicit FilePreferences(host::Files& files) : file_(files, files.GetDataPath() + u"/preferences") {}

    std::optional<int> GetInt(Key key) const override;
    std::optional<float> GetFloat(Key key) const override;
    std::optional<std::u16string> GetString(Key key) const override;
    void SetInt(Key key, int value) override;
    void SetFloat(Key key, float value) override;
    void SetString(Key key, std::u16string_view value) override;
    bool Has(Key key) const override { return file_.Get(key).has_value(); }
    void Remove(Key key) override { file_.Remove(key); }
    void RemoveAll() override { file_.Clear(); }
    void Save() override;
    bool TakeDamageFound() override { return file_.TakeDamageFound(); }
    std::exception_ptr TakeSaveFailure() override;

    // The device's own preferences beside these cannot be kept, for `why`: told once, as the failure that the next
    // TakeSaveFailure gives where these were saved.
    void TellOfUnkeptStoreBeside(const host::FileError& why);

private:
    KeyValueFile file_;
    std::mutex failureMutex_;
    std::exception_ptr saveFailure_;
    std::exception_ptr besideFailure_;
};

}  // namespace morvo::desktop
