/*
 * Shows a picture from a packaged archive in the strip and changes it from time to time until the
 * ad network takes over. Draw drives it all: it drops the picture while the strip is hidden, lets
 * UpdateAdvertising start the network or call Load, then paints and registers the touch area.
 * image_ and current_ belong together: Load sets both, Unload clears both, and ListCandidates
 * reads them to choose what may come next.
 */
#include "game/screens/surfaces/game_banner.h"

#include "core/config.h"
#include "core/jsystem.h"
#include "core/log.h"
#include "game/screens/boot/boot_form.h"
#include "game/screens/boot/packaged_files.h"
#include "game/screens/title/title_form.h"
#include "game/state/app_data.h"
#include "game/ui/form_manager.h"
#include "graphics/image.h"
#include "graphics/scopes.h"
#include "platform/ads/ad_mob_view.h"
#include "shell/canvas.h"
#include "shell/iapplication.h"
#include "shell/touch/surface_manager_base.h"
#include "storage/jar_inflater.h"

namespace quendrast {
namespace {

constexpr FixedArray FILENAMES{u"friend_banner_00.png", u"ad_off_banner_00.png", u"park_banner_00.png",
                               u"park_banner_01.png",   u"park_banner_02.png",   u"park_banner_03.png",
                               u"park_banner_04.png"};
constexpr int BANNER_FRIEND = 0;  // always the first to show
constexpr int BANNER_AD_OFF = 1;  // the later ones lead to the maker's site

constexpr int ID_BANNER = 0;
constexpr int AD_DELAY_MS = 10'000;
constexpr int ROTATION_MS = 20'000;

// True while the boot or title form is anywhere among the forms, not just on top.
bool IsBeforeTheGame() {
    const AppData& game = AppData::GetInstance();
    const FormManager& forms = FormManager::GetInstance();
    return forms.GetFormIndex(game.frmBoot_.get()) >= 0 || forms.GetFormIndex(game.frmTitle_.get()) >= 0;
}

}  // namespace

GameBanner::GameBanner() : showBeginTime_(JSystem::CurrentTimeMillis()) {}

GameBanner& GameBanner::GetInstance() {
    Ptr<GameBanner>& instance = SingleInstance<GameBanner>();
    if (!instance) instance = new GameBanner;
    return *instance;
}

// The slot is emptied before the object is deleted, so a later GetInstance builds a new banner,
// whose delay for the network starts afresh.
void GameBanner::Dispose() { delete std::exchange(SingleInstance<GameBanner>(), nullptr).get(); }

bool GameBanner::Visible() const {
    const Ref<AdMobView> ad = Canvas::GetInstance().GetAdMobView();
    return y_ < IApplication::GetInstance().GetHeight() && !(ad && ad->IsLoad());
}

void GameBanner::Draw(Graphics& g) {
    if (Canvas::GetInstance().GetSurfaceManager()->IsRotating()) return;
    // Unloading also forgets which banner was on show, so when the strip comes back it begins with
    // the friend banner again.
    if (!Visible()) return Unload();
    UpdateAdvertising();

    g.FillRect(x_, y_, width_, height_, Graphics::BLACK);
    if (!image_) return;
    // Fits the height and keeps the proportions: a 640 x 100 picture in a strip 50 high becomes
    // 320 wide. The cast comes first so that the division is not an integer one.
    const float width = static_cast<float>(height_) / image_->GetHeight() * image_->GetWidth();
    const float left = (width_ - width) / 2;
    const AlphaScope dimmed(g, 240, !CheckFirstTouch(ID_BANNER));
    g.DrawScaledImage(image_, left, y_, width, height_, 0, 0, image_->GetWidth(), image_->GetHeight());
    // The area is measured from the strip's own corner, hence the minus x_. Its value is the
    // banner's index, which OnTouchEvent reads back.
    AddTouchComponent(ID_BANNER, ToInt(left - x_), 0, ToInt(width), height_, current_);
}

// Once the network's banner has been asked for, the one on show stays.
void GameBanner::UpdateAdvertising() {
    const std::int64_t now = JSystem::CurrentTimeMillis();
    const Ref<AdMobView> ad = Canvas::GetInstance().GetAdMobView();
    if (ad && useAdmob_ && !ad->IsStart() && now - showBeginTime_ >= AD_DELAY_MS) ad->Start();
    // Without an ad view neither this nor the start above applies, and the pictures go on
    // changing.
    if (ad && ad->IsStart()) return;
    if (!image_ || now - currentBeginTime_ > ROTATION_MS) Load();
}

void GameBanner::Load() {
    try {
        const JarInflater archive(ReadPackagedFile(u"banner.dat"));
        ReadEntry(archive, u"friend_banner.txt");  // an archive without it is not a whole one
        // The list must be made before Unload, since it leaves out the banner on show and looks at
        // whether there is one.
        const Array<int> candidates = ListCandidates(archive);
        Unload();
        if (candidates.IsEmpty()) return;
        current_ = candidates[random_.NextInt(candidates.Size())];
        image_ = Image::Load(ReadEntry(archive, FILENAMES[current_]));
        currentBeginTime_ = JSystem::CurrentTimeMillis();
    } catch (const std::exception& e) {
        Log::Info(e);
        Faults::Note(e);
        // current_ may already name the new banner when its picture fails to load; this clears
        // both again.
        Unload();
    }
}

Array<int> GameBanner::ListCandidates(const JarInflater& archive) const {
    Array<int> candidates;
    for (int banner = 0; banner < FILENAMES.Size(); banner++) {
        // With no picture loaded, just the friend banner passes. Afterwards the one on show is
        // left out, so a change brings a different one.
        if (banner == current_ || (banner != BANNER_FRIEND && !image_)) continue;
        if (banner == BANNER_AD_OFF && IsBeforeTheGame()) continue;
        // A size of -1 marks an entry that the archive lacks, so a smaller archive simply offers
        // fewer banners.
        if (archive.GetSize(FILENAMES[banner]) != -1) candidates.Add(banner);
    }
    return candidates;
}

void GameBanner::Unload() {
    if (image_) image_->Dispose();
    image_ = nullptr;
    current_ = NO_BANNER;
}

void GameBanner::OnTouchEvent(const TouchEvent& e) {
    // Clicks on the first two banners do nothing here.
    if (e.type == TouchEvent::TYPE_CLICK && e.component->value > BANNER_AD_OFF) Canvas::OpenBrowser(Config::URL_SITE);
}

}  // namespace quendrast
