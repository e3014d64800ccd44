/*
 * Loads small in-memory archives through a ResourceManager and checks which image slots fill,
 * which options reach their entry and what a dispose leaves behind. The tests mostly differ in the
 * two list texts, which Archive() packs with the same three pictures and one animation, while
 * Slots() turns the loaded images into a string such as "R-G". All loads of a test go to the same
 * pack_, so a Dispose() between two of them decides whether the second starts afresh or fills what
 * the first left open. The last test loads on a worker thread while the main thread goes on
 * drawing frames.
 */
#include <set>

#include "core/jthread.h"
#include "graphics/image_atlas.h"
#include "graphics/image_atlas_manager.h"
#include "shell/iapplication.h"
#include "support/drawing_test.h"

namespace morvo::test {
namespace {

class ResourceManagerTest : public DeviceTest {
protected:
    // The sprite in a.seb is 2 wide at X 5, which gives a mirrored load its own number: -(5 + 2) =
    // -7.
    Bytes Archive(StringView images, StringView animations = u"") {
        return MakeArchive({{u"img.inf", ToUtf8Bytes(images)},
                            {u"seb.inf", ToUtf8Bytes(animations)},
                            {u"r.png", MakePng({"RR"})},
                            {u"g.png", MakePng({"G", "G"})},
                            {u"b.png", MakePng({"B"})},
                            {u"a.seb", MakeSebFile(1, {{{.TexId = 0, .W = 2, .X = 5}}})}});
    }

    // The first pixel of each image, or "-" for a hole.
    std::string Slots() {
        std::string letters;
        for (const Ref<Image>& image : pack_.img) {
            if (image) image->CheckUse();
            letters += image ? ToPicture(*image)[0][0] : '-';
        }
        return letters;
    }

    ResourceManager pack_;
};

TEST_F(ResourceManagerTest, LinesTakeTheirOwnNumberOrTheFirstFreeOne) {
    // A blank line uses up a slot, hence the hole in "R-G". In the second list r.png claims slot
    // 3, so g.png and b.png take 0 and 1 and slot 2 stays open. When two lines claim slot 0 the
    // later one wins, and slot 1 remains empty.
    const std::map<String, std::string> cases{
        {u"r.png\r\n\r\ng.png", "R-G"}, {u"3\tr.png\ng.png\nb.png,bin", "GB-R"}, {u"0\tr.png\n0\tg.png", "G-"}};
    for (const auto& [list, slots] : cases) {
        // Without this the slots of the previous case would still be filled. The first pass
        // disposes a pack that has loaded nothing.
        pack_.Dispose();
        pack_.Load(Archive(list));
        EXPECT_EQ(Slots(), slots);
        EXPECT_EQ(pack_.GetProgLevel(), 100);
    }
    pack_.Dispose();
    // A slot number that is negative, huge or not a number fails the load with an exception,
    // whereas a missing picture costs just its own entry.
    for (StringView list : {u"-1\tr.png", u"2000000000\tr.png", u"x\tr.png"}) {
        EXPECT_THROW(pack_.Load(Archive(list)), FormatException);
    }
}

TEST_F(ResourceManagerTest, OptionsApplyToTheirOwnEntry) {
    // Spaces after the commas are accepted. The 8 of "8x4" becomes the standard width although the
    // picture itself is 2 wide.
    pack_.Load(Archive(u"r.png, q-2, @1, 8x4\ng.png,BI,24", u"a.seb,u\na.seb"));
    EXPECT_EQ(pack_.img[0]->renderQueue_, -2);
    EXPECT_EQ(pack_.img[0]->standardWidth_, 8);
    EXPECT_EQ(pack_.img[0]->atlasRegion_->Atlas, ImageAtlasManager::GetInstance().GetAtlas(1));
    pack_.img[1]->CheckUse();  // the texture is made at the first use
    EXPECT_EQ(pack_.img[1]->GetImage()->GetFilter(), host::TextureFilter::Bilinear);
    EXPECT_EQ(pack_.img[1]->GetImage()->GetFormat(), host::TextureFormat::Rgb24);
    EXPECT_EQ(pack_.seb[0]->GetSprite(0, 0).X, -7);
    EXPECT_EQ(pack_.seb[1]->GetSprite(0, 0).X, 5);
}

TEST_F(ResourceManagerTest, ABrokenEntryIsNotedAndTheRestLoads) {
    // The second image line names a file that exists but is no picture, and the animation list
    // names a picture. Two images and one animation fail, which makes the three faults.
    pack_.Load(Archive(u"missing.png\na.seb\nb.png", u"r.png"));
    EXPECT_EQ(Slots(), "--B");
    EXPECT_FALSE(pack_.seb[0]);
    EXPECT_EQ(Faults::Take().size(), 3u);
}

TEST_F(ResourceManagerTest, ASecondArchiveFillsTheSharedEntries) {
    // The list names files in other folders, and the second archive holds y.png without a folder,
    // so the match goes by the bare file name. That archive has no list of its own and the pack is
    // not disposed in between, so the open slots of the first list are the ones it fills.
    pack_.Load(Archive(u"r.png\n../other/y.png\n../third/w.png"));
    EXPECT_EQ(Slots(), "R--");
    pack_.Load(MakeArchive({{u"y.png", MakePng({"Y"})}}));
    EXPECT_EQ(Slots(), "RY-");
}

TEST_F(ResourceManagerTest, AKeptListLoadsAgainWithItsHoles) {
    const Bytes archive = Archive(u"2\tr.png\n4\tg.png");
    pack_.Load(archive);
    // This reference keeps the image object alive past the dispose, so that its state can still be
    // asked.
    const Ref<Image> old = pack_.img[2];
    pack_.Dispose(true);
    EXPECT_TRUE(old->IsDisposed());
    pack_.LoadStart(archive);
    EXPECT_EQ(Slots(), "--R-G");
}

TEST_F(ResourceManagerTest, AReadyMadePageServesAPackAgainAndAgain) {
    ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
    pack_.Load(Archive(u"r.png,@5\ng.png,@5\nb.png,@5"));
    // Atlas 5 is exported as a picture and comes back as atlas 0 together with its placement hint.
    // With "b" passed as the last argument, two of the three pictures are later counted on that
    // page.
    atlases.LoadImageAtlas(0, Image::Load(atlases.GetAtlas(5)->GetPng(true)), atlases.GetAtlas(5)->GetHint(), {u"b"});
    for (int round = 0; round < 2; round++) {
        pack_.Dispose();
        // Disposing the pack must give back its places on the page but keep the page itself, or
        // the second round would not find two atlas images again.
        EXPECT_EQ(atlases.GetAtlas(0)->GetAtlasInfo().totalImages, 0);
        pack_.Load(Archive(u"r.png\ng.png\nb.png"));
        EXPECT_EQ(Slots(), "RGB");
        EXPECT_EQ(atlases.GetAtlas(0)->GetAtlasInfo().atlasImages, 2);
    }

    pack_.Dispose();
    // The page is all white, so the R read back afterwards shows that the picture's own pixels
    // were used once the hint had been noted as a fault.
    atlases.LoadImageAtlas(0, MakeImage({"WW"}), u"0\n1\nr.png,1,0,2,1,0\n");
    EXPECT_EQ(Faults::Take().size(), 1u);
    pack_.Load(Archive(u"r.png"));
    EXPECT_EQ(Slots(), "R");
}

// Counts the stages of loading that its frames saw.
class Watcher : public IApplication {
public:
    explicit Watcher(const ResourceManager& pack) : pack_(pack) {
        Init(*this);
        TerminateCheckEnable = false;
    }
    Config::Overrides GetConfig() const override { return {{Config::PRINT, false}, {Config::ENGINE_EDITOR, false}}; }
    void OnUpdate() override {}
    void OnDraw() override { seen_.insert(pack_.GetProgNow()); }

    // Held by reference, so the pack must outlive the frames that this application draws.
    const ResourceManager& pack_;
    std::set<int> seen_;
};

TEST_F(ResourceManagerTest, FramesGoOnWhileAWorkerLoads) {
    String list = u"r.png,@";
    for (int i = 0; i < 400; i++) list += u"\ng.png";
    const Bytes archive = Archive(list);
    WriteAsset(u"morvolib", MakeArchive({}));
    const auto app = std::make_shared<Watcher>(pack_);
    Start(app);
    RunFrames();

    ResourceManager::YieldTime = 0;
    // The thread uses pack_ and archive by reference, so both must stay in place until it has
    // ended.
    JThread loader([&] { pack_.Load(archive); });
    loader.Start();
    // The wait itself runs frames. Blocking here until the loader ended would leave OnDraw nothing
    // to record.
    ASSERT_TRUE(RunUntil([&] { return !loader.IsAlive(); }));
    EXPECT_GT(app->seen_.size(), 2u);
    EXPECT_EQ(Slots(), "R" + std::string(400, 'G'));
}

}  // namespace
}  // namespace morvo::test
