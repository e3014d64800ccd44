/*
 * Finds, draws and orders ready-made pictures of decorated texts. Search reads a picture and its
 * stored hash from the folder of the current language and keeps them in renderData_ under the file
 * name, and Draw shows what Search returns. In the editor, Create compares the hash of a
 * description with the stored one and, if the picture is missing or out of date, queues the
 * description for the tool. The queue and renderData_ then share one Data object, which has no
 * image until one is set, and Draw returns false for it meanwhile.
 */
#include "text/graphics_font/graphics_font.h"

#include <cstdio>

#include "core/config.h"
#include "core/log.h"
#include "core/math/numbers.h"
#include "core/text/string_util.h"
#include "core/text/text_hash.h"
#include "graphics/app_hooks.h"
#include "graphics/image.h"
#include "graphics/scopes.h"
#include "storage/storage.h"
#include "text/language.h"
#include "text/scan.h"
#include "text/text_hooks.h"

namespace morvo {
namespace {

using Colors = GraphicsFont::Colors;

// Lower case, since the code becomes part of a folder name and is compared with langCode_.
String CurrentCode() { return scan::ToLower(Language::GetLanguageCode()); }

Colors ToColors(const Array<int>& argbs) {
    Colors colors;
    for (const int argb : argbs) colors.Add(Graphics::ArgbToColor(argb));
    return colors;
}

Colors ToColors(StringView list) {
    Colors colors;
    for (StringView text : scan::Cut(list, u'|')) colors.Add(GraphicsFont::GetColor(text));
    return colors;
}

String ToText(const host::Color& color) {
    char text[128];
    // This text goes into the hash, so another number of decimals would make the stored hashes
    // differ from the computed ones.
    std::snprintf(text, sizeof text, ",RGBA(%.3f, %.3f, %.3f, %.3f)", color.r, color.g, color.b, color.a);
    return FromUtf8(text);
}

std::optional<Bytes> ReadPackaged(const String& name) {
    return Storage::Read(Storage::MEDIA_RESOURCE, false, GraphicsFont::GetFolder() + u"/" + name);
}

}  // namespace

// Notes the language at creation, by which Search recognises an entry from before a change of
// language.
GraphicsFont::Data::Data() : langCode_(CurrentCode()) {}

GraphicsFont::Data::Data(const String& file, const String& text, int fontSize, int wideSize, Colors fontColors,
                         Array<int> fontColorEasing, host::Color shadowColor, Colors outlineColors)
    : File(scan::Before(file, u'.')),
      Text(Language::TranslateText(text)),
      FontSize(fontSize),
      WideSize(wideSize),
      FontColors(std::move(fontColors)),
      FontColorEasing(std::move(fontColorEasing)),
      OutlineColors(std::move(outlineColors)),
      ShadowColor(shadowColor),
      langCode_(CurrentCode()) {}

GraphicsFont::Data::Data(const String& file, const String& text, int fontSize, int wideSize,
                         const Array<int>& fontColors, Array<int> fontColorEasing, int shadowColor,
                         const Array<int>& outlineColors)
    : Data(file, text, fontSize, wideSize, ToColors(fontColors), std::move(fontColorEasing),
           Graphics::ArgbToColor(shadowColor), ToColors(outlineColors)) {}

GraphicsFont::Data::Data(const String& file, const String& text, int fontSize, int wideSize, StringView fontColors,
                         StringView fontColorEasing, StringView shadowColor, StringView outlineColors)
    : Data(file, text, fontSize, wideSize, ToColors(fontColors), GetInts(fontColorEasing), GetColor(shadowColor),
           ToColors(outlineColors)) {}

int GraphicsFont::Data::GetHashCode() const {
    // A picture that Search loaded has only its file name filled in, so its stored hash must come
    // before one computed from the fields. 0 means that none is stored.
    if (hashCode_ != 0) return hashCode_;
    // The order and the separators are part of the hash: changing them makes existing pictures
    // count as out of date. The language enters through the translated text.
    String text = Concat(File, u',', Text, u',', FontSize, u',', WideSize, ToText(ShadowColor));
    for (const host::Color& color : FontColors) text += ToText(color);
    for (const int easing : FontColorEasing) text += Concat(u',', easing);
    for (const host::Color& color : OutlineColors) text += ToText(color);
    return StableHashOf(text);
}

String GraphicsFont::GetFolder() { return u"graphics_font/" + CurrentCode(); }

Array<int> GraphicsFont::GetInts(StringView text) {
    Array<int> numbers;
    // Gives an empty array, which GetColor takes as clear, and keeps an empty text away from
    // ParseInt.
    if (text.empty()) return numbers;
    for (StringView number : scan::Cut(text, u',')) numbers.Add(JInteger::ParseInt(scan::Trim(number)));
    return numbers;
}

host::Color GraphicsFont::GetColor(StringView text) {
    const Array<int> parts = GetInts(text);
    if (parts.IsEmpty()) return CLEAR;
    // Needs at least three numbers. "255, 0, 51" gives 1, 0 and 0.2 with an alpha of 1, as a
    // missing fourth number means opaque.
    return {parts[0] / 255.0f, parts[1] / 255.0f, parts[2] / 255.0f, parts.Size() > 3 ? parts[3] / 255.0f : 1};
}

Ref<GraphicsFont::Data> GraphicsFont::Search(const String& file, int hashCode) {
    if (const auto held = renderData_.find(file); held != renderData_.end()) {
        const Ref<Data> data = held->second;
        // The map is keyed by file name alone, so the language has to be checked here. A hash of 0
        // accepts any picture.
        if (data->langCode_ == CurrentCode() && (hashCode == 0 || data->GetHashCode() == hashCode)) return data;
        // An entry that does not fit is dropped, and the packaged files get a chance to supply the
        // right one.
        renderData_.erase(held);
    }
    const std::optional<Bytes> picture = ReadPackaged(file + u".png");
    if (!picture) return nullptr;
    const auto data = MakeRef<Data>();
    data->File = file;
    if (const auto hash = ReadPackaged(file + u"_hash.txt")) {
        data->hashCode_ = JInteger::ParseInt(scan::Trim(StringUtil::GetString(*hash)));
        // Returns before the picture is decoded or kept, so a mismatch leaves nothing in the map.
        if (hashCode != 0 && hashCode != data->hashCode_) return nullptr;
    }
    data->image_ = Image::Load(*picture);
    return renderData_[file] = data;
}

void GraphicsFont::ForgetPictures() {
    renderData_.clear();
    taskList_.Clear();
}

bool GraphicsFont::Draw(Graphics& g, const String& file, float x, float y, int widthMax, int anchor) {
    const Ref<Data> data = Search(file);
    if (!data || !data->image_) return false;
    const int width = data->image_->GetWidth();
    const int height = data->image_->GetHeight();
    // Pictures are stored at twice their size, hence 0.5 at most. A picture 400 wide with a limit
    // of 100 is drawn at 0.25.
    const float scale = widthMax == -1 ? 0.5f : std::min(0.5f, static_cast<float>(widthMax) / width);
    // Without a vertical anchor, a picture reduced further keeps the middle it would have at half
    // size: 80 high at 0.25 moves down by 0.25 * 80 / 2 = 10.
    if (!(anchor & (Graphics::ANCHOR_TOP | Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM)))
        y += (0.5f - scale) * height / 2;

    const MatrixScope scaled(g, Matrix::Scale(scale, scale));
    const LocalCoordinateScope local(g, x, y);
    // Uses the full width and height, because the matrix already does the scaling.
    const Point corner = Graphics::GetAnchorPosition(0, 0, width, height, anchor);
    g.DrawImage(data->image_, corner.X, corner.Y);
    return true;
}

void GraphicsFont::Create(const Ref<Data>& data, bool enforce) {
    if (!Config::ENGINE_EDITOR) return;
    // Something is found only if its hash agrees, so the picture is up to date and is made again
    // just when enforced.
    if (Search(data->File, data->GetHashCode())) {
        if (!enforce) return;
        renderData_.erase(data->File);
    }
    // The ratio is in percent, so it must be exactly 200. Otherwise nothing is queued, and an
    // entry erased above is read from its file again by the next Search.
    if (AppHooks::Get().RunningScaleRatio() != TOOL_SCALE * 100) {
        Log::Info(u"[GraphicsFont.Create] 画面の横幅を 480 にしてください。");
        return;
    }
    // Replaces any older entry, so Draw sees the image as soon as it is set on the queued
    // description.
    renderData_[data->File] = data;
    taskList_.Add(data);
    TextHooks::Get().showGraphicsFontTool();
}

}  // namespace morvo
