/*
 * Turns one text entry of the list into an advertisement, works out its weight in the draw and
 * holds its banner. Load must come first, because the file name, the weight and the picture all
 * depend on the fields it fills. A loaded picture stays until UnloadImage.
 */
#include "online/lineup/lineup_data.h"

#include "core/config.h"
#include "core/log.h"
#include "core/math/numbers.h"
#include "core/text/string_util.h"
#include "graphics/image.h"
#include "online/lineup/lineup_manager.h"
#include "online/morvo_base.h"
#include "shell/application/data_folder.h"

namespace morvo {
namespace {

enum Field { EXPLAIN, ADDRESS, IMAGE_SUFFIX, PRIORITY, WEIGHTS };
constexpr int USE_DEFAULT_WEIGHT = -1;

}  // namespace

// Fields are assigned as they are read, so a throw leaves the entry partly filled and it should be
// dropped.
void LineupData::Load(int gameId, const String& src) {
    if (gameId < 0 || gameId > MAX_GAME_ID) throw FormatException(Concat(u"Not a game id: ", gameId));
    const Array<String> fields = StringUtil::Split(src, u"@");
    gameId_ = gameId;
    explain_ = fields[EXPLAIN];
    url_ = fields[ADDRESS];
    file_ = fields[IMAGE_SUFFIX];
    // The suffix comes from the list and becomes part of a path, so the complete name is checked:
    // game 12 with suffix "_a" gives "gm12_a.png".
    if (!IsPlainFileName(GetFileName())) throw FormatException(u"Not an image suffix: " + file_);
    priority_ = JInteger::ParseInt(fields[PRIORITY]);
    ratio_.Clear();
    for (const String& pair : StringUtil::Split(fields[WEIGHTS], u"&")) {
        const Array<int> numbers = StringUtil::SplitIntegers(pair, u",");
        ratio_.Add({numbers[0], numbers[1]});
    }
}

String LineupData::GetFileName() const { return Concat(u"gm", gameId_, file_, u".png"); }

int LineupData::GetRatio() const {
    if (explain_.empty() || url_.empty() || gameId_ == Config::PID) return 0;
    if (std::ranges::count(MorvoBase::GetInstance().GetAppList(true, true), gameId_, &GameAppli::Pid) == 0) return 0;
    // Starts at 1, since the first pair is the default. With "0,10&5,30&6,-1", game 5 gives 30,
    // while game 6 and unlisted games give 10.
    for (int i = 1; i < ratio_.Size(); i++) {
        if (ratio_[i].pid == Config::PID && ratio_[i].weight != USE_DEFAULT_WEIGHT) return ratio_[i].weight;
    }
    return std::max(ratio_[0].weight, 0);
}

bool LineupData::LoadImage() try {
    if (image_) return true;
    const std::optional<JarInflater> archive = LineupManager::OpenArchive();
    return archive && LoadImage(*archive);
} catch (const std::exception& e) {
    Log::Info(e);
    return false;
}

// The archive is preferred to the cache. False means that neither has the picture.
bool LineupData::LoadImage(const JarInflater& archive) {
    std::optional<Bytes> picture = archive.GetData(GetFileName());
    if (!picture) picture = LineupManager::GetPreferences(GetFileName());
    if (picture) image_ = Image::Load(*picture);
    return picture.has_value();
}

void LineupData::UnloadImage() {
    // The reference is cleared before disposal, so a second call does nothing and LoadImage can
    // load afresh.
    if (const Ref<Image> image = std::exchange(image_, nullptr)) image->Dispose();
}

}  // namespace morvo
