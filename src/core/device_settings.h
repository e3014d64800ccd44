#pragma once

#include <optional>

#include "core/base.h"
#include "core/service.h"

namespace morvo {

class NullDeviceSettings;

// What core/ and storage/ read of the device: its display's density and the preferences that it keeps. The platform
// registers its own; without it, a density of 1 and no preferences, where a write is dropped.
class DeviceSettings : public Service<DeviceSettings, NullDeviceSettings> {
public:
    virtual ~DeviceSettings() = default;
    virtual float GetDisplayDensity() = 0;
    virtual Array<String> GetPreferenceKeys() = 0;
    virtual std::optional<Bytes> GetPreference(const String& key) = 0;
    virtual void PutPreference(const String& key, const Bytes& data) = 0;
    virtual void RemovePreference(const String& key) = 0;
};

class NullDeviceSettings : public DeviceSettings {
public:
    float GetDisplayDensity() override { return 1.0f; }
    Array<String> GetPreferenceKeys() override { return {}; }
    std::optional<Bytes> GetPreference(const String&) override { return std::nullopt; }
    void PutPreference(const String&, const Bytes&) override {}
    void RemovePreference(const String&) override {}
};

}  // namespace morvo
