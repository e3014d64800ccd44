/*
 * Fetches banner pictures from the news server and keeps a local copy of the news in a cache. The
 * list is stored as the raw text that was downloaded, with entries split by "|" and fields by "#",
 * and is taken apart only when it is read back. Each picture is stored under its own name, beside
 * the list.
 */
#include "game/online/news_form.h"

#include "core/config.h"
#include "core/host_settings.h"
#include "core/log.h"
#include "core/text/jstring.h"
#include "core/text/string_util.h"
#include "game/state/my_config.h"
#include "online/download_cache.h"
#include "online/morvo_base.h"
#include "platform/http/http.h"

namespace quendrast {
namespace {

constexpr DownloadCache CACHE(NewsForm::PRE_DIR);

String GetImagePath() {
    return Concat(GetSetting(MyConfig::DEBUG ? SERVERS_NEWS_DEVELOPMENT : SERVERS_NEWS), u"/com/",
                  GetSetting(SERVERS_NEWS_SEGMENT), u"/news/res/");
}

}  // namespace

NewsForm& NewsForm::GetInstance() {
    static const Ref<NewsForm> news = [] {
        auto made = MakeRef<NewsForm>();
        made->Init();
        return made;
    }();
    return *news;
}

std::optional<Bytes> NewsForm::GetImgDataFrmSrv(const String& imgName) try {
    const String url = GetImagePath() + u"getImgData.php?img=" + MorvoBase::EscapeUnsafe(imgName);
    const Bytes picture = Http::Connect(url, std::nullopt, false);
    // An empty reply counts as a failure too, so a value that is returned always holds bytes.
    return picture.IsEmpty() ? std::nullopt : std::optional(picture);
} catch (const std::exception& e) {
    Log::Info(u"バナー画像の取得に失敗しました。", e);
    return std::nullopt;
}

Array<String> NewsForm::GetDataFromList(const Array<String>& dataList, int type) {
    Array<String> column;
    for (const String& entry : dataList) {
        const Array<String> fields = StringUtil::Split(entry, DELIMITER, false, false, false);
        // A short entry still adds a string, which keeps the columns parallel: "a.png#Hello" has
        // fields 0 and 1, so BNR_INTRO (2) gives an empty one.
        column.Add(fields.HasIndex(type) ? fields[type] : String());
    }
    return column;
}

// Needs a name for each picture, as the loop runs to the number of pictures and indexes the names
// with it.
void NewsForm::SetNewsDataToDevice() const {
    for (int i = 0; i < byteImgList_.Size(); i++) PutPreferences(imgNameList_[i], byteImgList_[i]);
    PutPreferences(FILE_NAME, byteDataList_);
}

// Without a stored list the columns keep what they held. Pictures are not loaded here;
// GetPreferences fetches each by its name.
bool NewsForm::GetNewsDataFrmDevice() {
    const std::optional<Bytes> list = GetPreferences(FILE_NAME);
    if (!list) return false;
    const Array<String> entries = StringUtil::Split(JString::New(*list), u"|");
    imgNameList_ = GetDataFromList(entries, IMG_NAME);
    introList_ = GetDataFromList(entries, INTRO);
    bnrIntroList_ = GetDataFromList(entries, BNR_INTRO);
    urlList_ = GetDataFromList(entries, URL);
    return true;
}

void NewsForm::PutPreferences(const String& key, const Bytes& data) { CACHE.Put(key, data); }

std::optional<Bytes> NewsForm::GetPreferences(const String& key) { return CACHE.Get(key); }

bool NewsForm::ExistPreferences(const String& key) { return CACHE.Has(key); }

}  // namespace quendrast
