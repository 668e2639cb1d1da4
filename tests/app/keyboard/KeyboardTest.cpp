#include "app/keyboard/InputFieldScript.h"
#include "app/keyboard/KeyboardManager.h"
#include "app/keyboard/ThemesChangerForTest.h"
#include "app/keyboard/ZOLTVirtualKeyboard.h"
#include "tests/fixtures/SceneTest.h"

namespace {

using namespace Quillmar::ZOLT::Systems::Keyboards;
using Quillmar::ZOLT::GlobalGUI::VirtualKeyboard::ZOLTVirtualKeyboard;

class Keyboard : public Fixtures::SceneTest {
protected:
    Keyboard() {
        hand.Click("Tabs/Cloud");
        user.EditEnded.Add([this] { ++editsEnded; });
        hand.Click("Cloud/User");
    }
    ~Keyboard() override { app.reset(); }

    /// Lets the animations finish first.
    bool IsOpen() {
        RunFrames(2, 1);
        return Hand::Find("Keyboard/Keys").IsShown();
    }

    Engine::TextField& user = Field("Cloud/User");
    InputFieldScript& script = user.Owner().Require<InputFieldScript>();
    KeyboardManager& keyboard = Hand::Find("Keyboard").Require<KeyboardManager>();
    int editsEnded = 0;
};

TEST_F(Keyboard, StaysOpenWhileTypingAndClosesOnAClickElsewhere) {
    hand.Type("ab");
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(user.IsSelected());
    EXPECT_EQ(Hand::Read("Keyboard/Preview"), "ab");
    EXPECT_EQ(editsEnded, 0);
    hand.Click("Cloud/ShowPassword");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(editsEnded, 1);
}

TEST_F(Keyboard, EnterEndsTheEditAndTheNextSelectionStartsAfresh) {
    hand.Press(KeyType::Enter);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(editsEnded, 1);
    hand.Click("Cloud/User");
    hand.Type("ab");
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(user.Text(), "ab");

    hand.Click("Tabs/About");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(editsEnded, 2);
}

TEST_F(Keyboard, EachTypingKeyRestartsTheClickButShiftIsSilent) {
    hand.Type("A");
    hand.Press(KeyType::Shift);
    hand.Press(KeyType::Backspace);
    EXPECT_THAT(platform.calls, testing::ElementsAre("play sound", "stop sound", "play sound"));
}

TEST_F(Keyboard, ClosingFromOutsideIsAnnouncedUnlessItIsAlwaysShown) {
    int announced = 0;
    keyboard.CloseKeyboard.Add([&] { ++announced; });
    keyboard.isNotHide = true;
    keyboard.DeselectKeyboard();
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Hand::Read("Keyboard/Preview"), "|");
    EXPECT_EQ(announced, 0);

    keyboard.isNotHide = false;
    hand.Press(KeyType::Enter);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(editsEnded, 0);
}

TEST_F(Keyboard, FollowsTheSelectionToAnotherFieldAndMasksItsPreview) {
    hand.Click("Cloud/Password");
    EXPECT_TRUE(IsOpen());
    hand.Type("pw");
    RunFrames();
    EXPECT_EQ(editsEnded, 1);
    EXPECT_EQ(user.Text(), "");
    EXPECT_EQ(Hand::Read("Keyboard/Preview"), "••");
}

TEST_F(Keyboard, ShiftIsOnForAnEmptyFieldAndOtherwiseForOneLetter) {
    EXPECT_TRUE(keyboard.IsShifted());
    hand.Type("A");
    EXPECT_FALSE(keyboard.IsShifted());
    hand.Press(KeyType::Shift);
    EXPECT_TRUE(keyboard.IsShifted());
    hand.Type("B");
    EXPECT_FALSE(keyboard.IsShifted());
    user.SetText("é");
    hand.Press(KeyType::Backspace);
    EXPECT_EQ(user.Text(), "");
    EXPECT_TRUE(keyboard.IsShifted());
}

TEST_F(Keyboard, TypesEveryPrintableAsciiCharacterEvenAfterClosingOnTheSymbols) {
    std::string all;
    for (char character = ' '; character <= '~'; ++character) {
        all += character;
    }
    for (const auto& text : {all, std::string("a!"), std::string("!"), std::string("aB")}) {
        hand.Fill("Cloud/User", text);
        EXPECT_EQ(user.Text(), text);
    }
}

TEST_F(Keyboard, TextReplacesASelectionWhileBackspaceActsAtTheEnd) {
    user.SetText("abcd");
    user.Select(1, 3);
    hand.Type("x");
    EXPECT_EQ(user.Text(), "axd");
    user.SetCaretPosition(0);
    hand.Type("y");
    user.Select(0, 2);
    hand.Press(KeyType::Backspace);
    EXPECT_EQ(user.Text(), "axd");
}

TEST_F(Keyboard, AMultiLineFieldGrowsAndShrinksByLines) {
    user.lineType = Engine::TextField::LineType::MultiLine;
    const float height = user.Owner().size.y;
    hand.Press(KeyType::Enter);
    hand.Press(KeyType::Enter);
    EXPECT_EQ(user.Owner().size.y, height + 30);
    hand.Press(KeyType::Backspace);
    EXPECT_EQ(user.Owner().size.y, height + 15);
    EXPECT_EQ(user.Text(), "\n");
}

TEST_F(Keyboard, FileNameModeHidesTheSlashUntilAnotherFieldIsSelected) {
    keyboard.DeselectKeyboard();
    keyboard.SelectInput(script, true);
    RunFrames();
    EXPECT_ANY_THROW(hand.Type("/"));
    hand.Fill("Cloud/Password", "/");
    EXPECT_EQ(Field("Cloud/Password").Text(), "/");
}

TEST_F(Keyboard, WithoutAFixedPlaceItStandsHalfAMetreFromTheField) {
    ZOLTVirtualKeyboard::Instance()->KeyboardSpawnPosition = nullptr;
    user.Owner().transform.rotation = glm::angleAxis(glm::radians(90.0F), glm::vec3(0, 1, 0));
    script.OnSelected();
    const auto place = keyboard.Owner().World();
    EXPECT_NEAR(glm::distance(place.position, user.Owner().World().position + glm::vec3(0.5, 0, 0)), 0, 1e-4);
    EXPECT_NEAR(place.Forward().x, 1, 1e-4);
}

TEST_F(Keyboard, AThemeChangeMarksOneThemeAndKeysStillTypeOnce) {
    auto& themes = app->root.AddChild("Themes");
    for (auto* theme : {&themes.AddChild("Light"), &themes.AddChild("Dark")}) {
        while (theme->Children().size() < 5) {
            theme->AddChild("Piece");
        }
    }
    themes.Add<ThemesChangerForTest>({keyboard}).SelectTheme(1);
    EXPECT_FALSE(themes.Child(0).Child(4).IsActive());
    EXPECT_TRUE(themes.Child(1).Child(4).IsActive());
    hand.Type("a");
    EXPECT_EQ(user.Text(), "a");
}

using Singleton = Fixtures::EngineTest;

TEST_F(Singleton, IsCreatedWhenNoneIsActiveAndEndsWithAnyInstance) {
    auto& hidden = app->root.AddChild("Hidden", false).Add<ZOLTVirtualKeyboard>();
    const auto* created = ZOLTVirtualKeyboard::Instance();
    EXPECT_NE(created, &hidden);
    EXPECT_EQ(ZOLTVirtualKeyboard::Instance(), created);

    app->UnloadScene();
    EXPECT_EQ(app->root.Child(0).name,
              "Quillmar.ZOLT.GlobalGUI.VirtualKeyboard.ZOLTVirtualKeyboard (Singleton)");
    EXPECT_EQ(ZOLTVirtualKeyboard::Instance(), nullptr);
    EXPECT_EQ(log.Count("already destroyed. Returning null."), 1);
}

}  // namespace
