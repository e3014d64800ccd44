#pragma once

#include <functional>
#include <optional>

#include "core/base.h"

namespace morvo {

// Hands a text, a link and perhaps a screenshot to the device's share chooser. UI thread only.
class SNSShareUtil {
public:
    using OnCaptureCompleted = std::function<void()>;

    // These two translate the text.
    static void ShareText(const String& text, const String& url);
    static void ShareScreenshot2(const String& text, const String& url, OnCaptureCompleted onCompleted);
    // The chooser opens once the picture's file exists.
    static void Share(const String& text, const String& url, const std::optional<String>& imagePath);
    // Retired: it only calls back, after a while.
    static void ShareScreenshot(const String& text, const String& url, OnCaptureCompleted onCompleted);

    static Array<String> GetCaptureTables();
};

}  // namespace morvo
