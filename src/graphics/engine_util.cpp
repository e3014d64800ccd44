/*
 * Answers questions about the running engine's version and moves whole pictures between textures
 * and encoded bytes, using the engine and the image codec that the host provides. Version answers
 * are kept in a map without a lock, which relies on calls staying on one thread.
 */
#include "graphics/engine_util.h"

#include <algorithm>
#include <map>

#include "core/math/numbers.h"
#include "core/text/jstring.h"
#include "core/text/string_util.h"
#include "host/engine.h"
#include "host/host.h"
#include "host/image_codec.h"
#include "host/texture.h"

namespace morvo {
namespace {

// The dotted numbers at the start of a text such as "6.1.0b2".
Array<int> ParseVersion(const String& text) {
    // "6.1.0b2" is cut at the "b" and gives 6, 1, 0. Text with no leading digit or dot throws.
    const String trimmed = StringEx::Trim(text);
    const String dotted = trimmed.substr(0, trimmed.find_first_not_of(u"0123456789."));
    if (dotted.empty()) throw FormatException(Concat(u"not a version: ", text));
    Array<int> numbers;
    for (const String& part : StringUtil::Split(dotted, u".")) numbers.Add(JInteger::ParseInt(part));
    return numbers;
}

}  // namespace

bool EngineUtil::CheckEngineVersion(const String& version) {
    static std::map<String, bool> answers;
    // Only successful comparisons are stored, so a malformed version throws again on each call.
    if (const auto known = answers.find(version); known != answers.end()) return known->second;
    const Array<int> running = ParseVersion(host::Get().GetEngine().GetVersion());
    const Array<int> wanted = ParseVersion(version);
    // The first differing number decides, so 6.10 beats 6.9. Both end checks must precede the
    // dereference.
    const auto [own, other] = std::ranges::mismatch(running, wanted);
    return answers[version] = own == running.end() || other == wanted.end() || *own > *other;
}

void EngineUtil::CaptureScreenshot(const String& path) { host::Get().GetEngine().CaptureScreenshot(path); }

Bytes EngineUtil::EncodeToPNG(const host::Texture& texture) {
    host::Bitmap bitmap(texture.GetWidth(), texture.GetHeight());
    bitmap.pixels = texture.GetPixels(0, 0, bitmap.width, bitmap.height);
    return host::Get().GetImageCodec().EncodePng(bitmap);
}

bool EngineUtil::LoadImage(host::Texture& texture, const Bytes& data) {
    // Decoding comes first, so bad data leaves the texture untouched.
    const auto bitmap = host::Get().GetImageCodec().Decode(data);
    if (!bitmap) return false;
    texture.Resize(bitmap->width, bitmap->height);
    texture.SetPixels(0, 0, bitmap->width, bitmap->height, bitmap->pixels);
    texture.Apply();
    return true;
}

bool EngineUtil::Resize(host::Texture& texture, int width, int height) {
    texture.Resize(width, height);
    return true;
}

}  // namespace morvo
