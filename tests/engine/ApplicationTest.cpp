/*
 * Runs the engine's application inside the test and checks the order of component calls, routines,
 * messages, clicks, text editing and the preferences file. A Probe turns each call from the engine
 * into a text, and Lifecycle gathers these texts until Take empties the list, so an expectation
 * covers what happened since the last Take. Controls lays buttons and a text field on a canvas and
 * drives them through the pointer and key presses. The Preferences tests look at the file itself
 * across frames, restarts and writes that are made to fail. The tests step the engine with
 * RunFrames, so what is put off to a frame can be checked before and after it.
 */
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/Button.h"
#include "engine/Messages.h"
#include "engine/TextField.h"
#include "support/Files.h"
#include "tests/fixtures/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using Engine::Object;
using Engine::TextField;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Reports every call that the engine makes.
class Probe : public Engine::Component {
public:
    using Wiring = std::function<void(const std::string&)>;

    explicit Probe(Wiring report) : _report(std::move(report)) {}

    // The first report comes at once, within StartRoutine. The second comes when the current frame
    // ends, after the frame calls of the components.
    Engine::Routine TwoSteps() {
        _report("step 1");
        co_await Engine::EndOfFrame{};
        _report("step 2");
    }

private:
    void OnCreate() override { _report("create"); }
    void OnEnable() override { _report("enable"); }
    void OnFirstFrame() override { _report("first"); }
    void OnFrame() override { _report("frame"); }
    void OnDisable() override { _report("disable"); }
    void OnDestroy() override { _report("destroy"); }
    void OnQuit() override { _report("quit"); }
    // The text is reported before the operation is judged, so a refused message shows up among the
    // calls too. Returning false is what makes the engine log it.
    bool OnMessage(std::string_view operation, const std::string& text) override {
        _report(text);
        return operation == "Known";
    }

    Wiring _report;
};

class Lifecycle : public Fixtures::EngineTest {
protected:
    // Taking the application down makes the probe report once more, into a list that belongs to
    // this class. The base class would do it only after that list is gone, so it has to happen
    // here.
    ~Lifecycle() override { app.reset(); }

    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    // Must stay above the probe: adding it reports "create" and "enable" at once, and the list has
    // to exist by then.
    std::vector<std::string> calls;
    Object& object = app->root.AddChild("Probe");
    Probe& probe = object.Add<Probe>([this](const std::string& call) { calls.push_back(call); });
};

TEST_F(Lifecycle, CallsComeInOrderAndTheFirstFrameOnlyOnce) {
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("create", "enable", "first", "frame"));
    app->root.SetActive(false);
    RunFrames();
    app->root.SetActive(true);
    RunFrames();
    // The frame run while the root was inactive leaves no "frame" behind, and showing the object
    // again brings no second "first".
    EXPECT_THAT(Take(), ElementsAre("disable", "enable", "frame"));
    app->Quit();
    EXPECT_THAT(Take(), ElementsAre("quit", "disable", "destroy"));
}

TEST_F(Lifecycle, DeferredDestructionFollowsTheRoutines) {
    RunFrames();
    Take();
    const Engine::Ref<Probe> reference = &probe;
    object.Destroy();
    // Asking twice must not destroy twice: "destroy" appears once below.
    object.Destroy();
    // An object already marked for destruction can still start a routine. It gets through the end
    // of the frame, and only then is the object disabled and destroyed.
    probe.StartRoutine(probe.TwoSteps());
    EXPECT_TRUE(reference);
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("step 1", "frame", "step 2", "disable", "destroy"));
    // The reference empties itself when its target goes, so holders can test it instead of keeping
    // a dangling pointer.
    EXPECT_FALSE(reference);
}

TEST_F(Lifecycle, HidingDropsAWaitingRoutineEvenIfShownAgain) {
    probe.StartRoutine(probe.TwoSteps());
    app->root.SetActive(false);
    app->root.SetActive(true);
    // A second frame gives a routine that was merely delayed the chance to show itself.
    RunFrames(2);
    EXPECT_THAT(Take(), testing::Not(testing::Contains("step 2")));
}

TEST_F(Lifecycle, AFailureIsLoggedAndTheFrameGoesOn) {
    auto& failing = app->root.AddChild("Failing").Add<Probe>([](const std::string& call) {
        if (call == "first" || call == "step 2") {
            throw std::runtime_error("broken " + call);
        }
    });
    // The second argument runs when the routine throws. It is called in the routine's turn, so
    // "recovered" comes before the probe's "step 2".
    failing.StartRoutine(failing.TwoSteps(), [this] { calls.emplace_back("recovered"); });
    probe.StartRoutine(probe.TwoSteps());
    // Drops the probe's "create", "enable" and "step 1", which came before the frame under test.
    Take();
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("first", "frame", "recovered", "step 2"));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("broken first"), HasSubstr("broken step 2")));
}

TEST_F(Lifecycle, MessagesWaitForTheNextFrameAndStraysAreReported) {
    Take();
    // Sent from another thread, the messages must not reach the component there. The join makes
    // sure that all three are waiting before the list is checked, and the next frame then delivers
    // them ahead of "first".
    std::thread([] {
        Engine::SendMessage({"Probe", "Known", "one"});
        Engine::SendMessage({"Nobody", "Known", "lost"});
        Engine::SendMessage({"Probe", "Unknown", "two"});
    }).join();
    EXPECT_THAT(calls, IsEmpty());
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("one", "two", "first", "frame"));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Nobody"), HasSubstr("Unknown")));
}

class Controls : public Fixtures::EngineTest {
protected:
    Controls() {
        canvas.transform.position.z = 1;
        canvas.Add<Engine::Raycaster>();
    }

    // All buttons have the same place and size, so a later one covers those added before it.
    Engine::Button& AddButton() {
        auto& object = canvas.AddChild("Button");
        object.size = {1, 1};
        object.Add<Engine::BoxCollider>();
        return object.Add<Engine::Button>();
    }

    void Click() {
        app->pointer.AimAt(canvas);
        app->pointer.Press();
        app->pointer.Release();
        RunFrames();
    }

    Object& canvas = app->root.AddChild("Canvas");
    TextField& field = canvas.AddChild("Field").Add<TextField>({.label = canvas.Add<Engine::Label>()});
};

TEST_F(Controls, OnlyTheTopButtonIsClickedAndItMayDestroyItself) {
    std::string clicks;
    AddButton().Clicked.Add([&] { clicks += "below "; });
    auto& top = AddButton();
    top.Clicked.Add([&] { top.Owner().DestroyNow(); });
    // Still runs after the handler before it has destroyed the button, and reads the owner's name.
    // Both must therefore last until the click has been handled. The second click then finds the
    // lower button, which gives "Button below ".
    top.Clicked.Add([&] { clicks += top.Owner().name + " "; });
    Click();
    EXPECT_EQ(app->selection.Current(), nullptr);
    Click();
    EXPECT_EQ(clicks, "Button below ");
}

TEST_F(Controls, NoClickAfterLeavingOrInAGroupThatIsOff) {
    AddButton().Clicked.Add([] { ADD_FAILURE(); });
    app->pointer.AimAt(canvas);
    app->pointer.Press();
    ASSERT_NE(app->selection.Current(), nullptr);
    // Aiming at nothing between press and release takes the pointer off the button, so the release
    // must not count as a click.
    app->pointer.Aim(std::nullopt);
    app->pointer.Release();

    canvas.Add<Engine::Group>().interactable = false;
    Click();
    EXPECT_EQ(app->selection.Current(), nullptr);
}

TEST_F(Controls, AFieldEditsAndMasksWholeCharacters) {
    field.Type("aé😀z");
    // The cursor steps over the z, and the backspace removes the whole emoji, which takes four
    // bytes in UTF-8, not just its last byte.
    field.Press(TextField::Key::Left);
    field.Press(TextField::Key::Backspace);
    EXPECT_EQ(field.Text(), "aéz");
    // With true the step to the left selects the é. The typed € replaces it and the line break is
    // dropped, which leaves "a€z".
    field.Press(TextField::Key::Left, true);
    field.Type("€\n");
    EXPECT_EQ(field.Text(), "a€z");
    field.SetContent(TextField::ContentType::Password);
    field.RedrawLabel();
    EXPECT_EQ(field.Displayed(), "•••");

    // The cursor stands behind the €, so the first Delete removes the z and the second finds
    // nothing. The Backspace after Home finds nothing either.
    field.Press(TextField::Key::Delete);
    field.Press(TextField::Key::Delete);
    field.Press(TextField::Key::Home);
    field.Press(TextField::Key::Backspace);
    EXPECT_EQ(field.Text(), "a€");
}

class Preferences : public Fixtures::EngineTest {
protected:
    const fs::path file = folder.Path() / "preferences.json";
};

TEST_F(Preferences, AreFlushedAfterTheComponentsAreDisabledForTheOwnerAlone) {
    app->preferences.SetInt("number", -5);
    app->preferences.SetText("empty", "");
    app->root.Add<Probe>([](const std::string& call) { Engine::App().preferences.SetText("last", call); });
    Restart();
    // The probe overwrites this entry with each call, so "destroy" shows that the file was written
    // after the last of them.
    EXPECT_EQ(app->preferences.GetText("last"), "destroy");
    EXPECT_EQ(app->preferences.GetInt("number"), -5);
    // A stored empty text counts as present and wins over the fallback, while a number asked for
    // as text does not.
    EXPECT_EQ(app->preferences.GetText("empty", "fallback"), "");
    EXPECT_EQ(app->preferences.GetText("number", "fallback"), "fallback");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Preferences, AreOnDiskAtTheEndOfTheFrameThatChangedThem) {
    app->root.Add<Probe>([](const std::string& call) { Engine::App().preferences.SetText("last", call); });
    RunFrames();
    // A second object reads the file while the application is still running, so the value must
    // really be on disk.
    EXPECT_EQ(Engine::Preferences(file).GetText("last"), "frame");
}

TEST_F(Preferences, EveryDamagedFileIsKept) {
    // The suffix counts up because the copies from earlier rounds stay. One bad value condemns the
    // whole file: 1.5 is no integer and 4294967296 is 2 to the power of 32, too large for 32 bits,
    // and so even the good "a" beside 1.5 is not taken over.
    const std::pair<const char*, const char*> cases[] = {{R"({"cut": )", ".damaged"},
                                                         {"", ".damaged.1"},
                                                         {"[]", ".damaged.2"},
                                                         {R"({"a": 1, "b": 1.5})", ".damaged.3"},
                                                         {R"({"a": 4294967296})", ".damaged.4"}};
    for (const auto& [text, suffix] : cases) {
        SCOPED_TRACE(text);
        log.Clear();
        std::ofstream(file) << text;
        Restart();
        EXPECT_EQ(log.Errors().size(), 1U);
        EXPECT_FALSE(app->preferences.Has("a"));
        EXPECT_EQ(Support::ReadFile(file.string() + suffix), text);
    }
}

TEST_F(Preferences, AFlushThatFailsHalfwayLeavesTheOldFileWhole) {
    app->preferences.SetText("text", "old");
    ASSERT_TRUE(app->preferences.Flush());
    const auto before = Support::ReadFile(file);

    // A limit on the size of files stands in for a full disk.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, to 100 bytes against a text of 1000. The hard limit stays, as an
    // ordinary process could not raise it again.
    const rlimit tight{.rlim_cur = 100, .rlim_max = usual.rlim_max};
    // By default this signal ends the process that exceeds the limit. Once it is ignored, the
    // write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    app->preferences.SetText("text", std::string(1000, 'x'));
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool flushed = app->preferences.Flush();
    // Lifted before the expectations, so that their own output is not cut off by the limit.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(flushed);
    EXPECT_EQ(Support::ReadFile(file), before);
}

TEST_F(Preferences, AFailedFlushIsReportedOnceAndMadeUpForLater) {
    // A folder in the file's place makes every attempt to save fail, for root as well.
    fs::create_directory(file);
    app->preferences.SetInt("number", 1);
    RunFrames(3);
    EXPECT_EQ(log.Errors().size(), 1U);
    app->preferences.SetInt("number", 1);
    EXPECT_FALSE(app->preferences.Flush());
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("could not be saved")));
    fs::remove(file);
    // With the blocking folder removed nothing is left over, so the failed attempts cleaned up
    // their partial files.
    EXPECT_TRUE(fs::is_empty(folder.Path()));
    Restart();
    // The value was never saved while the folder was in the way, so the change must have stayed
    // pending until the restart.
    EXPECT_EQ(app->preferences.GetInt("number"), 1);
}

}  // namespace
