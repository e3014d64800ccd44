#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace morvo::host {

// Small values that outlast the process. A key holds one value, and reads as absent when asked for as another type.
// Changes reach the disk at `Save`, on pause and at quit. Any thread.
class Preferences {
public:
    using Key = std::u16string_view;

    virtual ~Preferences() = default;

    virtual std::optional<int> GetInt(Key key) const = 0;
    virtual std::optional<float> GetFloat(Key key) const = 0;
    virtual std::optional<std::u16string> GetString(Key key) const = 0;

    virtual void SetInt(Key key, int value) = 0;
    virtual void SetFloat(Key key, float value) = 0;
    virtual void SetString(Key key, std::u16string_view value) = 0;

    virtual bool Has(Key key) const = 0;
    virtual void Remove(Key key) = 0;
    virtual void RemoveAll() = 0;
    // Where the changes cannot be written, they last this run: the failure is kept for TakeSaveFailure, not thrown, as
    // a setting that cannot be kept is no reason to stop the game. A save that succeeds forgets it.
    virtual void Save() = 0;

    // True once, to the first that asks, where the stored preferences were found damaged as they were opened: they were
    // set aside under a name of their own, and the store began with what could be read of them.
    virtual bool TakeDamageFound() { return false; }

    // Why the last save failed, once, where it did, so that the player can be told that what was set is not kept.
    virtual std::exception_ptr TakeSaveFailure() { return nullptr; }
};

}  // namespace morvo::host
