/*
 * Keeps the atlas pages in a list indexed by id and passes work on them through OnUiThread. Pages
 * are created when an image or a ready-made picture needs one, and replaced when their size
 * doesn't match. A batch sorts its images, fills one page after another with what the previous one
 * had no room for, and uploads the changed pages at its end. Pages can also be written out as
 * pictures and hint texts, the form from which LoadImageAtlas fills a page.
 */
#include <map>

#include "core/io/utf8_bytes.h"
#include "core/log.h"
#include "graphics/device.h"
#include "graphics/image_atlas.h"
#include "graphics/image_atlas_manager.h"
#include "storage/storage.h"

namespace morvo {
namespace {

// The side of a page created when the caller of CheckAtlas asks for no particular size.
constexpr int DEFAULT_PAGE_SIZE = 512;
constexpr StringView DUMP_FOLDER = u"atlas/";

// Returns those that found no room.
Array<Ref<Image>> PackInto(int id, const Array<Ref<Image>>& images) {
    // The order is kept, so a sorted batch stays sorted for the next page. Null images and those
    // that fail for another reason than room are not returned.
    Array<Ref<Image>> remaining;
    for (const Ref<Image>& image : images) {
        if (image && image->SetImageAtlasId(id) == Image::Result::Over) remaining.Add(image);
    }
    return remaining;
}

void DumpPage(const ImageAtlas& page) {
    auto write = [&](StringView suffix, const Bytes& data) {
        // Lists with nothing in them leave no file.
        if (data.IsEmpty()) return;
        Storage::Write(Storage::MEDIA_DATAFOLDER, false, Concat(DUMP_FOLDER, page.GetImage()->GetName(), suffix), data);
    };
    String leftOut;
    String duplicates;
    std::map<String, int> seen;
    for (const auto& region : page.GetRegions()) {
        const String name = region->Image->GetFullName();
        if (!region->Valid) leftOut += leftOut.empty() ? name : u"\n" + name;
        const String line = Concat(name, u" (", region->Width, u"x", region->Height, u")\n");
        // Counts up to 2 just once, so a line that occurs three times is still listed once. Images
        // with equal lines share a hint key, and reading the hint back keeps one of them.
        if (++seen[line] == 2) duplicates += line;
    }
    write(u".png", page.GetPng(true));
    write(u"_check.png", page.GetPng());
    write(u".txt", ToUtf8Bytes(page.GetHint()));
    write(u"_over.txt", ToUtf8Bytes(leftOut));
    write(u"_重複.txt", ToUtf8Bytes(duplicates));
}

}  // namespace

ImageAtlasManager& ImageAtlasManager::GetInstance() {
    static ImageAtlasManager instance;
    return instance;
}

// Null for an id outside the list as well as for a slot without a page.
Ptr<ImageAtlas> ImageAtlasManager::FindAtlas(int id) const { return imageAtlas_.HasIndex(id) ? GetAtlas(id) : nullptr; }

// Skips empty slots, and does nothing for an id outside the list. The action gets the slot itself,
// which lets Dispose empty it.
template <class Action>
void ImageAtlasManager::ForEachPage(int id, Action action) {
    OnUiThread([&] {
        for (int page = 0; page < imageAtlas_.Size(); page++) {
            if (imageAtlas_[page] && (id == ALL_PAGES || id == page)) action(imageAtlas_[page]);
        }
    });
}

// Pages

void ImageAtlasManager::CreateImageAtlas(int id, int width, int height, Image::Format format, Image::Filter filter) {
    if (!enable_) return;
    OnUiThread([&] {
        // Id 3 in an empty list makes four slots, of which the others stay without a page.
        if (id >= imageAtlas_.Size()) imageAtlas_.Resize(id + 1);
        if (imageAtlas_[id]) Dispose(id);
        // While a ready-made page is loading, the new page gets no texture, since Load sets its
        // picture.
        imageAtlas_[id] = MakeRef<ImageAtlas>(id, width, height, format, filter, !isAtlasLoading_);
    });
}

// Makes sure that the page exists. A size below 1 accepts a page of any size; otherwise both sides
// of its picture must equal `size`, or a new page replaces it.
void ImageAtlasManager::CheckAtlas(int id, int size) {
    OnUiThread([&] {
        const Ptr<ImageAtlas> page = FindAtlas(id);
        if (page && (size < 1 || (page->GetImage()->width_ == size && page->GetImage()->height_ == size))) return;
        const int side = size < 1 ? DEFAULT_PAGE_SIZE : size;
        CreateImageAtlas(id, side, side);
    });
}

void ImageAtlasManager::Dispose(int id) {
    // The slot is emptied before the page is disposed, so the page can't be found while it gives
    // its images back.
    ForEachPage(id, [](Ref<ImageAtlas>& page) { std::exchange(page, nullptr)->Dispose(); });
}

void ImageAtlasManager::Compaction(int id) {
    ForEachPage(id, [](const Ref<ImageAtlas>& page) { page->Compaction(); });
}

// Images

Image::Result ImageAtlasManager::ImageToAtlas(int id, const Ref<Image>& image) {
    return OnUiThread([&] {
        try {
            CheckAtlas(id, -1);
            const AtlasRegion& region = GetAtlas(id)->ImageToAtlas(image);
            // An image that the hint lists without a place counts as a success, so a batch doesn't
            // carry it on to the next page.
            return region.Valid || region.Hint ? Image::Result::Success : Image::Result::Over;
        } catch (const std::exception& error) {
            Log::Info(error);
            Faults::Note(error);
            return Image::Result::Failure;
        }
    });
}

void ImageAtlasManager::ImageToAtlas(int id, int size, Array<Ref<Image>> images, const std::optional<String>& hint) {
    ImageToAtlas(id, 1, size, std::move(images), hint);
}

// The whole batch is one task, so that no frame draws from a page whose texture is not up to date.
void ImageAtlasManager::ImageToAtlas(int id, int max, int size, Array<Ref<Image>> images,
                                     const std::optional<String>& hint) {
    if (!enable_) return;
    OnUiThread([&] {
        // Keeps ImageToAtlas from uploading the page after each image. The scope exit lifts the
        // lock and uploads even when an exception ends the batch.
        LockApply = true;
        ScopeExit unlock([&] { EndBatch(); });
        ImageAtlas::SortForAtlas(images);
        // The first page is handled even for an empty batch, so that it exists and gets its hint.
        // With `id` 4 and `max` 3, pages 4, 5 and 6 can be used.
        for (int page = id; page == id || (page < id + max && !images.IsEmpty()); page++) {
            CheckAtlas(page, size);
            if (page == id && hint) GetAtlas(page)->SetHint(*hint);
            images = PackInto(page, images);
            if (images.IsEmpty()) break;
            // The second pass starts from a level below what the height points have reached so
            // far.
            GetAtlas(page)->RaiseHeightMap();
            images = PackInto(page, images);
        }
    });
}

void ImageAtlasManager::EndBatch() {
    LockApply = false;
    ForEachPage(ALL_PAGES, [](const Ref<ImageAtlas>& page) {
        // Pages on which nothing was placed are not uploaded.
        if (page->IsApplyReserved()) page->Apply();
    });
}

// Gives the image its own texture back before taking it off its page; RemoveAtlas below takes it
// off without one.
void ImageAtlasManager::AtlasToImage(Image& image) {
    OnUiThread([&] {
        if (image.atlasRegion_) image.atlasRegion_->Atlas->AtlasToImage(image);
    });
}

void ImageAtlasManager::RemoveAtlas(Image& image) {
    OnUiThread([&] {
        if (image.atlasRegion_) image.atlasRegion_->Atlas->RemoveAtlas(image);
    });
}

// Ready-made pages

void ImageAtlasManager::LoadImageAtlas(int id, const Ref<Image>& image, const String& hint,
                                       const Array<String>& excludeFiles) {
    if (!enable_) return;
    OnUiThread([&] {
        // Must be set before CheckAtlas, which may create the page.
        ScopedValue loading(isAtlasLoading_, true);
        CheckAtlas(id, Image::GetPowerOf2Value(std::max(image->width_, image->height_)));
        GetAtlas(id)->Load(image, hint, excludeFiles);
        loadAtlas_ = true;
    });
}

Ref<Image> ImageAtlasManager::LoadImageFromAtlas(const String& file, const Bytes& data) {
    Ref<Image> image;
    ForEachPage(ALL_PAGES, [&](const Ref<ImageAtlas>& page) {
        // The lowest page id that knows the file wins.
        if (!image) image = page->LoadImageFromAtlas(file, data);
    });
    return image;
}

void ImageAtlasManager::SavePng(int id) {
    // Saving all pages starts from an empty folder, so no files of pages that are gone remain.
    // Saving one page leaves the others' files.
    if (id == ALL_PAGES) Storage::Delete(Storage::MEDIA_DATAFOLDER, String(DUMP_FOLDER));
    ForEachPage(id, [](const Ref<ImageAtlas>& page) {
        if (!page->GetRegions().empty()) DumpPage(*page);
    });
}

}  // namespace morvo
