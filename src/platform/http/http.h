#pragma once

#include "platform/http/http_object.h"

namespace morvo {

// Sends requests and keeps the error of each thread's last one. A thread that has sent none reads the error of the
// request that finished last, which is how a screen learns why its worker failed.
class Http {
public:
    static Array<Bytes> Connect(const HttpRequest& request);
    static Bytes Connect(const String& url, const std::optional<Bytes>& send, bool check);
    static Array<Bytes> Connect(const String& url, const std::optional<Bytes>& send, bool check, bool split);
    // Fails every request that is under way.
    static void Interrupt();

    // While Config::HTTPS is on, the address with the secure scheme and host.
    static String GetHttpsUrl(const String& url);
    // Whether a network failure offers the player another try.
    static bool IsRetryEnable();
    static void SetRetryEnable(bool enable);

    // Before any request the code is 0 and the texts are empty.
    static int GetErrorCode();
    static String GetErrorText();
    static std::optional<String> GetErrorText2();
    static std::optional<String> GetErrorUrl();
    static int PopErrorCode();
    static String PopErrorText();
    static std::optional<String> PopErrorUrl();
    // From now on the calling thread reads the default error until it sends a request.
    static void ClearError();
    // Forgets every thread's last request and its error, as before the first request; none may be under way.
    static void ForgetRequests();
};

}  // namespace morvo
