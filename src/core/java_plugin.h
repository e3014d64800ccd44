#pragma once

#include <functional>
#include <map>

#include "core/app_service.h"

namespace morvo {

// Runs a call into the device on the UI thread, and waits for its result or its exception.
struct PluginBase {
    // Call(function, arguments...), Call(&Class::Method, object, arguments...) or Call(&Class::field, object).
    template <class Callable, class... Arguments>
    static auto Call(Callable&& callable, Arguments&&... arguments) {
        using Result = std::decay_t<std::invoke_result_t<Callable&, Arguments&...>>;
        if constexpr (std::is_void_v<Result>) {
            AppService::Get().RunOnUiThread([&] { std::invoke(callable, arguments...); });
        } else {
            std::optional<Result> result;
            AppService::Get().RunOnUiThread([&] { result.emplace(std::invoke(callable, arguments...)); });
            if (!result) throw InvalidOperationException(u"the UI thread did not run the call");
            return std::move(*result);
        }
    }
};

// The device's locale, time zone and memory. Other builds than a device's answer as if in Japan.
struct JavaPlugin {
    // Fails at start-up, and not at the first query, when a device build has no host.
    static void Init();

    // The language and the country.
    static FixedArray<String, 2> GetDefaultLocale();
    static String GetDefaultTimeZone();
    // In milliseconds east of UTC, without daylight saving; 0 for an unknown zone.
    static int GetUtcOffset(const String& zone);
    static std::map<String, int> CreateUtcOffsetTable();

    static std::int64_t FreeMemory();
    static std::int64_t TotalMemory();
};

}  // namespace morvo
