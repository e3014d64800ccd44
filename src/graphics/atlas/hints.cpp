// Ready-made pages. A hint text is the number of height points, an "x,y" line for each, the number of images, and a
// "name,x,y,width,height,alpha type" line for each.

#include "core/log.h"
#include "core/math/numbers.h"
#include "core/text/string_util.h"
#include "graphics/engine_util.h"
#include "graphics/image_atlas.h"

namespace morvo {
namespace {

// Size is part of the key, so one name can have an entry for each size: "a.png" at 64 by 32 gives
// "a.png,64,32".
String MakeHintKey(const String& name, int width, int height) { return Concat(name, u",", width, u",", height); }

// Both ends are allowed. A value outside them throws, which makes SetHint drop the whole hint.
int ParseWithin(const String& text, int lowest, int highest) {
    const int value = JInteger::ParseInt(text);
    if (value < lowest || value > highest) throw FormatException(u"An atlas hint is out of range: " + text);
    return value;
}

// `fields` are those of an image's line.
AtlasRegion ParseRegion(const Array<String>& fields, int pageWidth, int pageHeight) {
    // An X of -1 marks an image that has no place on the page, and its Y then becomes -1 whatever
    // the line says.
    AtlasRegion hint{.X = ParseWithin(fields[1], -1, pageWidth - 1), .Hint = true};
    const bool placed = hint.X != -1;
    constexpr int ANY = std::numeric_limits<int>::max();
    hint.Y = placed ? ParseWithin(fields[2], 0, pageHeight - 1) : -1;
    // The rectangle must end within the page: with X at 500 on a page 512 wide, a width of 1 to 12
    // passes. An unplaced image has no such limit, but its size still counts for the key.
    hint.Width = ParseWithin(fields[3], 1, placed ? pageWidth - hint.X : ANY);
    hint.Height = ParseWithin(fields[4], 1, placed ? pageHeight - hint.Y : ANY);
    if (fields.HasIndex(5))
        hint.AlphaType = ParseWithin(fields[5], Image::ALPHATYPE_UNKNOWN, Image::ALPHATYPE_OPATRANS);
    return hint;
}

}  // namespace

void ImageAtlas::Load(const Ref<Image>& image, const String& hint, const Array<String>& excludeFiles) {
    // Images still on the page read their pixels from the old picture, so they get their own
    // textures before it is disposed.
    AtlasToImages();
    if (imgAtlas_ && imgAtlas_ != image) imgAtlas_->Dispose();
    SetPageImage(image);
    type_ = Types::Load;
    // Comes after SetPageImage, because ReadHint checks places against the size of the new
    // picture.
    SetHint(hint, excludeFiles);
    reservedApply_ = false;
}

const AtlasRegion* ImageAtlas::FindHint(const String& name, int width, int height) const {
    if (hintRegions_.empty()) return nullptr;
    const auto found = hintRegions_.find(MakeHintKey(name, width, height));
    return found == hintRegions_.end() ? nullptr : &found->second;
}

// Finds the image by its file name and the size in its data, and returns one that lives on the
// page. Null means that the page was not loaded ready-made, doesn't know the image or has no place
// for it.
Ref<Image> ImageAtlas::LoadImageFromAtlas(const String& file, const Bytes& data) {
    if (type_ != Types::Load) return nullptr;
    const Image::AreaSize size = Image::GetAreaSize(data);
    const AtlasRegion* hint = FindHint(file, size.width, size.height);
    if (!hint || hint->X == -1) return nullptr;

    const auto image = MakeRef<Image>();
    image->name_ = file;
    image->width_ = hint->Width;
    image->height_ = hint->Height;
    image->alphaType_ = hint->AlphaType;
    image->imageAtlasId_ = id_;
    // AddRegion copies the image's size, so width and height are set before it.
    AtlasRegion& region = AddRegion(image);
    region.X = hint->X;
    region.Y = hint->Y;
    // Valid without a call to Occupy, as the pixels are already on the page. Hint keeps
    // RemoveAtlas from clearing them and Repack from moving them.
    region.Valid = region.Hint = true;
    return image;
}

// The hints go before Reset, whose ClearLayout would otherwise register their places again.
void ImageAtlas::ForgetHints() {
    hintRegions_.clear();
    hintHeightMap_.Clear();
    Reset();
}

void ImageAtlas::SetHint(const String& data, const Array<String>& excludeFiles) {
    std::set<String> excluded(excludeFiles.begin(), excludeFiles.end());
    for (const String& name : excludeFiles) {
        // A name without a dot also excludes its PNG: "icon" stands for "icon" and "icon.png".
        if (name.find(u'.') == String::npos) excluded.insert(name + u".png");
    }
    AtlasToImages();
    ForgetHints();
    try {
        ReadHint(data, excluded);
        // Lays the page out anew, now with the hinted places reserved and the hint's height points
        // in use.
        ClearLayout();
    } catch (const std::exception& error) {
        Log::Info(error);
        Faults::Note(error);
        // Entries read before the faulty line go too, so the page is left with no hint rather than
        // half of one.
        ForgetHints();
    }
}

void ImageAtlas::ReadHint(const String& data, const std::set<String>& excluded) {
    const Array<String> lines = StringUtil::Split(data, u"\n");
    int next = 0;
    auto readCount = [&] { return ParseWithin(lines[next++], 0, lines.Size()); };
    auto readFields = [&] { return StringUtil::Split(lines[next++], u","); };
    // Height points may lie below the page: an image ending at the lower edge of a page 512 high
    // leaves its points at 513.
    constexpr int MAX_COORDINATE = 1 << 16;

    for (int points = readCount(); points > 0; points--) {
        const Array<String> fields = readFields();
        hintHeightMap_.Add({ParseWithin(fields[0], 0, MAX_COORDINATE), ParseWithin(fields[1], 0, MAX_COORDINATE)});
    }
    for (int images = readCount(); images > 0; images--) {
        const Array<String> fields = readFields();
        const String& name = fields[0];
        // Matches the full name or the part after the last slash, so "icon.png" also excludes
        // "ui/icon.png". Without a slash, npos + 1 wraps to 0 and the whole name is compared
        // again.
        if (excluded.contains(name) || excluded.contains(name.substr(name.find_last_of(u"/\\") + 1))) continue;
        AtlasRegion hint = ParseRegion(fields, imgAtlas_->width_, imgAtlas_->height_);
        hint.Atlas = this;
        // Of two lines with the same name and size, the later one wins.
        hintRegions_[MakeHintKey(name, hint.Width, hint.Height)] = hint;
    }
}

// Writes the text that ReadHint takes. The image lines are gathered apart because their number,
// which stands before them, is known only after the loop.
String ImageAtlas::GetHint() const {
    String points = Concat(heightMap_.Size(), u"\n");
    for (const HeightPoint& point : heightMap_) points += Concat(point.X, u",", point.Y, u"\n");

    String images;
    int count = 0;
    for (const auto& region : regions_) {
        if (region->Image->name_.empty()) {
            Log::Info(u"GetHint : 名前が設定されてないイメージがあります");
            continue;
        }
        images += Concat(region->Image->GetFullName(), u",", region->Valid ? region->X : -1, u",",
                         region->Valid ? region->Y : -1, u",", region->Width, u",", region->Height, u",",
                         region->Image->GetAlphaType(), u"\n");
        count++;
    }
    return Concat(points, count, u"\n", images);
}

// Trimming cuts the page to the right and lower edges of its placed images: 64x32 at 0,0 and 32x40
// at 65,0 give 97x40. With nothing placed, the whole page is encoded.
Bytes ImageAtlas::GetPng(bool trim) const {
    int width = 0;
    int height = 0;
    for (const auto& region : regions_) {
        if (!region->Valid) continue;
        width = std::max(width, region->X + region->Width);
        height = std::max(height, region->Y + region->Height);
    }
    imgAtlas_->CheckUse();
    if (!trim || width == 0) return EngineUtil::EncodeToPNG(*imgAtlas_->GetTexture2D());

    // A dump that cannot be trimmed is still worth having whole.
    try {
        const Ref<Image> used = Image::CreateImage(width, height, Image::Format::ARGB32);
        used->SetNativePixels(0, 0, width, height, imgAtlas_->GetNativePixels(0, 0, width, height));
        const Bytes png = EngineUtil::EncodeToPNG(*used->GetTexture2D());
        used->Dispose();
        return png;
    } catch (const std::exception& error) {
        Log::Info(error);
        return EngineUtil::EncodeToPNG(*imgAtlas_->GetTexture2D());
    }
}

}  // namespace morvo
