#pragma once

#include "game/ui/my_form_base.h"
#include "graphics/image.h"

namespace quendrast {

// The maker's news banners, and the copy of them that is kept for when there is no connection. It draws nothing.
class NewsForm : public MyFormBase {
public:
    static constexpr int FORMID_NEWS = 913;
    static constexpr StringView PRE_DIR = u"news/";
    static constexpr const char16_t* FILE_NAME = u"news.bin";

    // The fields of an entry.
    static constexpr int IMG_NAME = 0;
    static constexpr int INTRO = 1;
    static constexpr int BNR_INTRO = 2;
    static constexpr int URL = 3;
    static constexpr StringView DELIMITER = u"#";

    NewsForm() : MyFormBase(FORMID_NEWS) {}
    static NewsForm& GetInstance();
    String ToString() const override { return u"NewsForm"; }

    // Blocks. Nothing after a failure.
    static std::optional<Bytes> GetImgDataFrmSrv(const String& imgName);
    // One field of every entry; empty where an entry is too short.
    static Array<String> GetDataFromList(const Array<String>& dataList, int type);

    void SetNewsDataToDevice() const;
    // False when no list has been kept.
    bool GetNewsDataFrmDevice();

    static void PutPreferences(const String& key, const Bytes& data);
    static std::optional<Bytes> GetPreferences(const String& key);
    static bool ExistPreferences(const String& key);

    const Array<Ref<Image>>& GetBnrImgList() const { return bnrImgList_; }
    const Array<String>& GetIntroList() const { return introList_; }
    const Array<String>& GetBnrIntroList() const { return bnrIntroList_; }
    const Array<String>& GetUrlList() const { return urlList_; }
    bool isNewsActive() const { return active_; }

    // Filled by whoever downloads the news.
    Bytes byteDataList_;
    Array<String> imgNameList_;
    Array<Bytes> byteImgList_;  // parallel to the names
    Array<Ref<Image>> bnrImgList_;
    bool active_ = false;

private:
    Array<String> introList_;
    Array<String> bnrIntroList_;
    Array<String> urlList_;
};

}  // namespace quendrast
