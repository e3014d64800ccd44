// The framework's facilities that the game itself does not use.

#include "core/geometry/bsp_map.h"
#include "core/io/input_stream.h"
#include "core/io/output_stream.h"
#include "core/log.h"
#include "core/reflection/reflection_util.h"
#include "core/reflection/type_builder.h"
#include "forms/save_recorder.h"
#include "forms/screens/graphics_font_form.h"
#include "forms/widgets/ui_component.h"
#include "graphics/pack/resource_loader.h"
#include "host/files.h"
#include "platform/intent_util.h"
#include "platform/social/game_service.h"
#include "shell/application_manager.h"
#include "shell/dialog.h"
#include "shell/modules/field_initializer.h"
#include "shell/modules/interface_base.h"
#include "shell/modules/module_plugins.h"
#include "shell/tasks/task_controller.h"
#include "support/form_app.h"
#include "text/phrase_breaks.h"

namespace morvo::test {
namespace {

using reflection::TypeBuilder;
using ToolkitTest = FormAppTest;

// Holds one instance field and one static one, so that both overloads of
// FieldInitializer::Execute, for an object and for a type, have a value to put back.
struct Lamp {
    // Changes the field and returns the new total, so one Invoke shows both the call and its
    // effect: 40 + 5 = 45.
    int Brighten(int by) { return watts += by; }
    static inline Array<int> fuses{1, 2};
    int watts = 40;
};

TEST_F(ToolkitTest, ListedMembersAreReachedByNameAndPutBack) {
    // The nested type is listed with a plus sign and looked up below with a dot; both spellings
    // must lead to the same type.
    TypeBuilder<Lamp>(u"Stage", u"Stage.Rig+Lamp")
        .Field(u"watts", &Lamp::watts)
        .Field(u"fuses", &Lamp::fuses)
        .Method(u"Brighten", &Lamp::Brighten);
    const auto lamp = MakeRef<Lamp>();
    const reflection::Type& type = ReflectionUtil::GetType(u"Stage.Rig.Lamp");
    // The first Execute on a target takes its values as they stand, and a later one puts them
    // back. This pair must therefore come before the changes: taken after Brighten, the watts put
    // back would be 45.
    FieldInitializer::Execute(lamp);
    FieldInitializer::Execute(type);

    // The method is named together with its parameter types, and its arguments travel as std::any.
    EXPECT_EQ(ReflectionUtil::Invoke<int>(reflection::Instance(lamp.get()), u"Brighten(int)", Array<std::any>{5}), 45);
    // A type may also be given as text, the assembly in brackets before its name. No instance is
    // needed, because fuses is static.
    ReflectionUtil::SetValue(u"[Stage] Stage.Rig.Lamp", u"fuses", Array<int>{9});
    EXPECT_EQ(Lamp::fuses, Array<int>{9});
    // Only listed members can be reached, so a name that was never listed throws instead of being
    // passed over.
    EXPECT_THROW(ReflectionUtil::SetValue(type, u"colour", 1), Exception);

    FieldInitializer::Execute(lamp);
    FieldInitializer::Execute(type);
    EXPECT_EQ(lamp->watts, 40);
    // The static array returns to its two elements, although SetValue had put another array with a
    // single 9 in its place.
    EXPECT_EQ(Lamp::fuses, (Array<int>{1, 2}));
}

struct MorvoDimmerInterface : InterfaceBase<MorvoDimmerInterface> {
    float GetLevel() const { return applied; }
    void SetLevel(float level) { applied = level; }
    // The asset fills level_, and only SetLevel writes applied. A test that reads applied
    // therefore proves that the value went through the property.
    float level_ = 0, applied = 0;
};

TEST_F(ToolkitTest, AServiceTakesItsValuesFromItsAssetWhenItStarts) {
    using Dimmer = MorvoDimmerInterface;
    TypeBuilder<Dimmer>(u"Stage", u"framework.MorvoDimmerInterface")
        .Field(u"level_", &Dimmer::level_, reflection::Access::NonPublic, MorvoFrameworkFieldAttribute{})
        .Property(u"Level", &Dimmer::GetLevel, &Dimmer::SetLevel);
    // The first line has no equals sign and must not stop the one after it. The comma groups
    // thousands, so the figure reads as 1000.5.
    WriteAsset(u"SerializedObjects/MorvoDimmerInterface", "nonsense\nlevel_ = 1,000.5\n");
    Boot();
    // The object is named after its class without the prefix Morvo and the suffix Interface.
    EXPECT_EQ(Dimmer::Instantiate().name, u"Dimmer");
    // This field is not marked OnCreate, so its value is looked for only after frames have run,
    // unlike that of the fader below.
    RunFrames(2);
    EXPECT_EQ(Dimmer::GetInstance()->applied, 1000.5f);
}

struct MorvoFaderInterface : InterfaceBase<MorvoFaderInterface> {
    int GetSpeed() const { return speed; }
    void SetSpeed(int value) { speed = value; }
    int speed_ = 0, speed = 0;
    // Starts at a value other than zero, so that a figure which is refused can be told from one
    // read as zero.
    float gain_ = 0.5f;
};

// Values marked for creation reach their properties as the service is made, before any frame; a figure with an
// exponent is refused like any other unreadable value.
TEST_F(ToolkitTest, AServiceTakesItsCreationValuesAtOnce) {
    using Fader = MorvoFaderInterface;
    // speed_ carries the attribute and has a property to pass its value on to; gain_ has neither,
    // so the test reads the field itself.
    TypeBuilder<Fader>(u"Stage", u"framework.MorvoFaderInterface")
        .Field(u"speed_", &Fader::speed_, reflection::Access::NonPublic, MorvoFrameworkFieldAttribute{.OnCreate = true})
        .Field(u"gain_", &Fader::gain_, reflection::Access::NonPublic)
        .Property(u"Speed", &Fader::GetSpeed, &Fader::SetSpeed);
    WriteAsset(u"SerializedObjects/MorvoFaderInterface", "speed_ = 7\ngain_ = 1e3\n");
    Boot();
    Fader::Instantiate();
    EXPECT_EQ(Fader::GetInstance()->speed, 7);
    // Had the exponent been accepted, the field would hold 1000.
    EXPECT_EQ(Fader::GetInstance()->gain_, 0.5f);
}

// The number does nothing but make two distinct types, by which a dynamic_cast tells which
// application is running.
template <int>
struct ModuleApp : FormApp {
    ModuleApp() { forms_.Push(MakeRef<Easel>()); }
};

TEST_F(ToolkitTest, ASubApplicationBootsAndReturns) {
    // Both applications are listed under their assembly names before anything boots. The
    // sub-application's type name has its assembly in lower case in front: Quiz gives
    // quiz.main.Main.
    TypeBuilder<ModuleApp<0>>(u"Main", u"main.Main").Implements<IApplication>();
    TypeBuilder<ModuleApp<1>>(u"Quiz", u"quiz.main.Main").Implements<IApplication>();
    Start(std::make_shared<ModuleApp<0>>());
    // An unknown name throws from Boot itself, and the root application must still be able to boot
    // another afterwards.
    EXPECT_THROW(ApplicationManager::Boot(u"Missing", BootFlags::Default), Exception);

    // The change of application is looked for after three frames, not straight after the call.
    ApplicationManager::Boot(u"Quiz", 7, BootFlags::Default);
    ASSERT_TRUE(RunFrames(3));
    EXPECT_TRUE(dynamic_cast<ModuleApp<1>*>(&IApplication::GetInstance()));
    // While the sub-application runs, its name and a slash make up the root folder.
    EXPECT_EQ(Config::ROOT_FOLDER, u"Quiz/");

    ApplicationManager::Boot(u"", BootFlags::Default);
    ASSERT_TRUE(RunFrames(3));
    EXPECT_TRUE(dynamic_cast<ModuleApp<0>*>(&IApplication::GetInstance()));
    EXPECT_TRUE(ApplicationManager::IsRootApplication());
}

// The constructor throws, so no object comes into being and neither override is reached in this
// test.
struct FaultyPlugin : IContainerPlugin {
    FaultyPlugin() { throw Exception(u"no key yet"); }
    PlayData GetGamePlayData(const Array<String>&) override { return {}; }
    Bytes GetEncryptionKey() override { return {}; }
};

// Keeps the log entries in the order they arrive, for the test to count and read.
struct LogCatcher : LogListener {
    void OnRecvLog(const String& log) override { logs.Add(log); }
    Array<String> logs;
};

TEST_F(ToolkitTest, APluginThatCannotBeMadeIsReportedAndGivesNone) {
    TypeBuilder<FaultyPlugin>(u"Broken", u"broken.Plugin").Implements<IContainerPlugin>();
    const auto catcher = MakeRef<LogCatcher>();
    Log::SetListener(catcher);

    // The exception from the constructor must not reach the caller, who gets an empty result and
    // finds the reason in the log.
    EXPECT_FALSE(ApplicationManager::GetContainerPlugin(u"Broken"));
    // An assertion that ends the test, since the next line reads the first entry.
    ASSERT_EQ(catcher->logs.Size(), 1);
    // The text says that creating the container plugin class of Broken failed. It is searched for
    // within the entry, so anything logged around it does not matter.
    EXPECT_NE(catcher->logs[0].find(u"Broken のコンテナプラグインクラスの生成に失敗しました。"), String::npos)
        << ToUtf8(catcher->logs[0]);
}

TEST_F(ToolkitTest, AStoredTaskTreeGoesOnWhereItWas) {
    String steps;
    // Frame counts from 0, and the first argument is the number of frames to last. Task 2 lasts
    // two: at frame 0, 0 + 1 is not 2, and at frame 1 it is, so it finishes there.
    const auto step = [&](TaskController&, Task& task, bool& finish) {
        steps += Concat(task.Id.Value);
        finish = task.Frame + 1 == task[0];
    };
    const auto lasting = [](int id, int frames) { return MakeRef<Task>(Id(id), Array<int>{frames}); };
    // Both controllers write to the same steps. The restored one is given its callback here,
    // because Deserialize takes nothing but the stream.
    TaskController tasks(step), restored(step);
    tasks.Add(lasting(1, 1));
    // Tasks added between BeginChilds and EndChilds belong to task 1, the last one added before;
    // task 4 follows task 1 on its own level.
    tasks.BeginChilds();
    tasks.Add(lasting(2, 2));
    tasks.Add(lasting(3, 1));
    tasks.EndChilds();
    tasks.Add(lasting(4, 1));
    tasks.Update();
    // A child runs before its parent, hence 2 and then 1. Task 1 finishes, but task 4 has to wait
    // for the children. The exchange empties steps for the second half.
    EXPECT_EQ(std::exchange(steps, u""), u"21");

    ByteArrayOutputStream out;
    tasks.Serialize(out);
    ByteArrayInputStream in(out.ToByteArray());
    restored.Deserialize(in);
    restored.Update();
    // Task 2 goes on at its second frame and finishes, and 3 and 4 follow within the same Update,
    // each lasting one frame. Task 1 had finished before it was stored and does not run again.
    EXPECT_EQ(steps, u"234");
    EXPECT_TRUE(restored.IsEmpty());
}

TEST_F(ToolkitTest, ATaskThatStartsItsTimeLineAgainHasNotFinishedItsPhases) {
    Array<bool> finished;
    TaskController tasks([&](TaskController&, Task& task, bool&) {
        // The order matters: the phase at frame 1 is checked first, then the time line is set
        // back, and only then is IsFinished asked. The finish flag is left alone, so the task
        // lives through all three updates.
        task.FrameChecker.Check(1);
        // Frame goes up by one between two calls, so -1 makes the next call see frame 0.
        if (task.Frame == 1) task.Frame = -1;
        finished.Add(task.FrameChecker.IsFinished());
    });
    tasks.Add(MakeRef<Task>(Id(1), Array<int>{}));
    for (int frame = 0; frame < 3; frame++) tasks.Update();
    EXPECT_EQ(finished, (Array<bool>{false, false, false}));
}

struct Crate : IBspObject {
    std::optional<RectF> GetBspRect() const override { return place; }
    // Reaches from 1 to 21, past the 16 that the map is made with, and must still be found once
    // and not several times.
    RectF place{1, 1, 20, 20};
};

TEST(BspMap, FindsAnObjectOnceWhereverItMoves) {
    BspMap<Crate> map(16, 16);
    const auto crate = MakeRef<Crate>();
    map.Add(crate);
    EXPECT_EQ(map.GetRange(0, 0, 64, 64).Size(), 1);
    // The crate is taken out before its rectangle changes, and Update then puts it back at the new
    // place, so the count is 1 again.
    map.Remove(crate);
    crate->place = {-100, -100, 4, 4};
    map.Update(crate);
    EXPECT_EQ(map.GetCount(), 1);
    EXPECT_EQ(map.GetRange(0, 0, 64, 64).Size(), 0);
    // The range runs from -101 to -93 and so takes in the crate at -100 to -96; negative
    // coordinates are found like others.
    EXPECT_EQ(map.GetRange(-101, -101, 8, 8).Size(), 1);
}

TEST_F(ToolkitTest, AnIntentCarriesItsBytesAndNoticesDamage) {
    // An empty payload is its checksum, zero, scrambled with the first eight bytes of the game's key.
    EXPECT_EQ(IntentUtil::PackSendData({}), u"YW4gb3dsIGk=");
    EXPECT_EQ(IntentUtil::UnpackReceivedData(u"YW4gb3dsIGk="), Bytes{});

    const String packed = IntentUtil::PackSendData({1, 2, 2, 3});
    EXPECT_EQ(IntentUtil::UnpackReceivedData(packed), (Bytes{1, 2, 2, 3}));
    String damaged = packed;
    // The new character differs from the old one whichever that was. Index 14 lies beyond the
    // twelve characters that an empty payload takes.
    damaged[14] = damaged[14] == u'A' ? u'B' : u'A';
    EXPECT_ANY_THROW(IntentUtil::UnpackReceivedData(damaged));

    // A key of the settings takes the place of the game's: what it packs comes back, what the game's key packed not.
    host_.GetSettings().Set("intent.key", String(44, u'k'));
    EXPECT_NE(IntentUtil::PackSendData({1, 2, 2, 3}), packed);
    EXPECT_EQ(IntentUtil::UnpackReceivedData(IntentUtil::PackSendData({1, 2, 2, 3})), (Bytes{1, 2, 2, 3}));
    EXPECT_ANY_THROW(IntentUtil::UnpackReceivedData(packed));
}

TEST_F(ToolkitTest, ALoaderRunsAgainOnlyWhatFailed) {
    Boot();
    String ran;
    const LoadTask::TaskMethod load = [&](const String& name) {
        ran += name;
        // True only on the first try of b, when ran is exactly ab. By the second try it has grown
        // to abcb, so that one succeeds.
        if (ran == u"ab") throw IOException();
    };
    ResourceLoader loader;
    // The name a is added twice but loaded once, which leaves three tasks.
    for (const char16_t* name : {u"a", u"b", u"c", u"a"}) loader.Add(load, String(name));
    // The failure of b does not keep c from loading; the exception reaches the caller after the
    // rest has run.
    EXPECT_THROW(loader.StartLoading(), IOException);
    // Two of three tasks are done, 66 per cent rounded down.
    EXPECT_EQ(loader.GetProgress(), 66);
    loader.StartLoading();
    EXPECT_EQ(ran, u"abcb");
}

struct CountingRecorder : SaveRecorder {
    CountingRecorder() : SaveRecorder(true) {}
    void OnSaveSystem() override {}
    void OnSaveGame(bool automatic) override {
        const auto save = MakeRef<Property>();
        // Each bin is filled by pack from its index: bin 0 gets the byte 7 and bin 1 the byte 8.
        save->bins.Resize(2);
        SaveGame(automatic, save,
                 {.pack = [](int id) { return Bytes{std::uint8_t(id + 7)}; },
                  .postSave =
                      [this](const Bytes& data) {
                          // Loaded before the count goes up, so a test that has seen the new count
                          // finds the data complete.
                          written.Load(data);
                          saves++;
                      }});
    }
    Property written;
    // Atomic, because a background save counts up while the test polls it.
    std::atomic<int> saves = 0;
};

TEST_F(ToolkitTest, TheRecorderSavesAtTheEndOfAFrameAndInTheBackground) {
    Boot();
    CountingRecorder recorder;
    recorder.SaveGame(false, false);
    // The call only asks for the save; it is carried out as the frame ends.
    EXPECT_EQ(recorder.saves, 0);
    RunFrames();
    EXPECT_EQ(recorder.saves, 1);
    // Emptied so that the bins compared at the end can only come from the second save.
    recorder.written = {};
    recorder.SaveGame(true, true);
    ASSERT_TRUE(RunUntil([&] { return recorder.saves == 2; }));
    recorder.CancelAutoSave();
    EXPECT_EQ(recorder.written.bins, (Array<Bytes>{{7}, {8}}));
}

TEST_F(ToolkitTest, AComponentIsDisposedWithItsChildrenWhenItsLastContainerLetsGo) {
    Boot();
    const auto panel = easel_->AddComponent(MakeRef<UIComponent>(u"panel"));
    const auto child = panel->AddComponent(MakeRef<UIComponent>(u"child"));
    // A floating component is held by the form as well as by the panel, so it outlives the panel's
    // removal.
    const auto floating = panel->AddComponent(MakeRef<UIComponent>(u"tip"), ComponentDisplayMode::Float, 0);
    int draws = 0;
    child->PreDraw = [&](UIComponent&, Graphics&, Ptr<SurfaceBase>) { draws++; };
    Paint([&](Graphics& g) { easel_->DrawComponents(g); });
    EXPECT_EQ(draws, 1);
    // The form was the panel's only container, so the panel is disposed and takes its child along.
    easel_->RemoveComponent(panel);
    EXPECT_TRUE(child->IsDispose());
    EXPECT_EQ(easel_->GetComponents(), Array<Ref<UIComponent>>{floating});
}

TEST_F(ToolkitTest, TheShellsOwnDialogAnswersWithTheFocusedButton) {
    Boot();
    Config::GUI_INPUTPANEL = true;
    IApplication& app = IApplication::GetInstance();
    app.StartGUI_Dialog(Dialog::DIALOG_YESNO, u"Title", u"Sure?", std::nullopt);
    // The dialog opens on No. The first left moves to Yes and the second stays there; if the focus
    // went round, it would be back on No.
    for (const int key : {host::key::LEFT, host::key::LEFT, host::key::RETURN}) PressKey(key);
    EXPECT_TRUE(app.IsEndGUI());
    EXPECT_EQ(app.GetGUI_Result(), Dialog::BUTTON_YES);
}

// The window takes one arrow a pass, right before left, so of two pressed together the left one has the last word.
TEST_F(ToolkitTest, TheShellsOwnTextEntryTakesRightBeforeLeft) {
    Boot();
    Config::GUI_INPUTPANEL = true;
    IApplication& app = IApplication::GetInstance();
    app.StartGUI_Input(u"Name", u"Ann", 0, u"OK", u"Cancel");
    // Moves the focus from the text to the buttons, where the arrows choose between them.
    PressKey(host::key::DOWN);
    for (const bool down : {true, false}) {
        // Left is posted first, so the order of posting cannot explain a result in which left
        // comes last. Both keys are down together, and the two frames give each arrow a pass.
        for (const int key : {host::key::LEFT, host::key::RIGHT}) Post(desktop::KeyEvent{key, down});
        RunFrames(2);
    }
    PressKey(host::key::RETURN);
    EXPECT_TRUE(app.IsEndGUI());
    EXPECT_EQ(app.GetGUI_Result(), Dialog::BUTTON_CANCEL);
}

TEST_F(ToolkitTest, TheShellsOwnQuestionsOpenOnTheAnswerThatKeepsWhatIsAtStake) {
    Boot();
    Config::GUI_INPUTPANEL = true;
    IApplication& app = IApplication::GetInstance();
    // Each row holds the dialog type, its button labels if it has its own, and the answer that
    // Return alone must give. With labels of its own, the second row still opens on No, here the
    // middle one.
    const std::tuple<int, std::optional<String>, int> questions[] = {
        {Dialog::DIALOG_YESNO, std::nullopt, Dialog::BUTTON_NO},
        {Dialog::DIALOG_YESNOCANCEL, u"Code,No,Yes", Dialog::BUTTON_NO},
        {Dialog::DIALOG_INFO, std::nullopt, Dialog::BUTTON_OK},
        {7, u"A,B", 0},
    };
    for (const auto& [type, commands, onEnter] : questions) {
        app.StartGUI_Dialog(type, u"Title", u"Sure?", commands);
        PressKey(host::key::RETURN);
        // Each dialog must have ended before the next round starts another on the same
        // application.
        EXPECT_TRUE(app.IsEndGUI());
        EXPECT_EQ(app.GetGUI_Result(), onEnter) << type;
    }
}

struct JapaneseFallbackTest : FormAppTest {
    JapaneseFallbackTest() : FormAppTest({.pixels = true, .size = {1000, 700}, .locale = "ja_JP"}) {}
};

// A message too long for one line of the shell's own dialog wraps at its width, a Japanese one between phrases, at
// the size it was given.
TEST_F(JapaneseFallbackTest, TheShellsOwnDialogBreaksAJapaneseMessageBetweenPhrases) {
    Boot();
    Config::GUI_INPUTPANEL = true;
    // Contains no space, so the places to break can only come from the phrases.
    const String message = u"/tmp/quendrast-AbC123/data/rsがフォルダではなくファイルのため、データを保存できません。";
    IApplication::GetInstance().StartGUI_Dialog(Dialog::DIALOG_INFO, u"ｴﾗｰ", message, std::nullopt);
    RunFrames(3);
    std::vector<desktop::DrawnText> lines;
    for (const desktop::DrawnText& text : GetTexts()) {
        // Keeps the pieces of the message and drops the title and other texts. A single character
        // is left out, as it could occur in the message by chance.
        if (message.find(text.text) != String::npos && text.text.size() > 1) lines.push_back(text);
    }
    // Without a second line there would be no break to examine.
    ASSERT_GT(lines.size(), 1u);
    const Array<int> phraseStarts = PhraseBreaks::Get().FindPhraseStarts(message);
    // Where in the message the next line has to begin; it moves on by the length of each line.
    std::size_t at = 0;
    for (std::size_t i = 0; i < lines.size(); i++) {
        // Finding the line at exactly this offset shows that nothing was dropped or repeated at
        // the break. After a first line of 20 characters, the second must begin at 20.
        EXPECT_EQ(message.find(lines[i].text, at), at) << ToUtf8(lines[i].text);
        // The first line begins at 0, which is no break.
        if (i > 0) {
            EXPECT_TRUE(phraseStarts.Contains(static_cast<int>(at))) << ToUtf8(lines[i].text);
        }
        EXPECT_EQ(lines[i].height, lines[0].height) << ToUtf8(lines[i].text);
        at += lines[i].text.size();
    }
    // The last line must end where the message does, so no text is cut off.
    EXPECT_EQ(at, message.size());
}

TEST_F(ToolkitTest, OnlyEnabledLeaderboardsAreLoaded) {
    // With no data set there is nothing to load, and the call says so.
    EXPECT_FALSE(Leaderboard::StartRankingLoad());
    // Columns are parted by tabs, and the third switches a board on or off. A has 0 and is left
    // out, B lacks the column and counts as enabled, C has 1.
    Leaderboard::SetData({u"0\tA\t0", u"1\tB", u"2\tC\t1\tTitle"});
    EXPECT_EQ(Leaderboard::GetAllKey(), u"B|C");
}

struct PaintedToolkitTest : FormAppTest {
    PaintedToolkitTest() : FormAppTest({.pixels = true}) {}
};

TEST_F(PaintedToolkitTest, TheFontToolTurnsMarkersIntoTheWantedColours) {
    Boot();
    GraphicsFontForm::outputFolder_ = host_.GetFiles().GetDataPath() + u"/";
    // The two colours are written as red, green and blue: 0,255,0 is the lime and 255,255,255 the
    // white looked for below.
    const auto logo = MakeRef<GraphicsFont::Data>(u"logo.png", u"H", 24, 2, u"0,255,0", u"", u"", u"255,255,255");
    // The flag is shared by the whole program, so it is on only around Create and off again before
    // the frames run.
    Config::ENGINE_EDITOR = true;
    GraphicsFont::Create(logo, false);
    Config::ENGINE_EDITOR = false;
    RunFrames(6);
    ASSERT_TRUE(logo->image_);
    const Array<int> pixels = logo->image_->GetARGBPixels(0, 0, logo->image_->GetWidth(), logo->image_->GetHeight());
    // One pixel of the exact colour is enough, so blended pixels at the edges of the letter do not
    // matter.
    EXPECT_TRUE(pixels.Contains(Graphics::LIME));
    EXPECT_TRUE(pixels.Contains(Graphics::WHITE));
}

}  // namespace
}  // namespace morvo::test
