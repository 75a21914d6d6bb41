/*
 * Plays the intro scene in the whole game and checks each way out of it. Watching to the end and
 * skipping must hand over to the flow once, which ArrivedOnce confirms. The loader routine and the
 * shortcut instead lead to the main menu and send the flow no click. Every test begins with Open,
 * and the pointer must be visible again once the scene is left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cutscene_fixture.h"
#include "cutscenes/cutscene_intro.h"
#include "engine/ui/image.h"

namespace cutscenes::testing {
namespace {

using ::testing::HasSubstr;

const std::string kIntro = "Cutscene_1";

class IntroCutsceneTest : public CutsceneTest {
 protected:
  // Dereferences without a check, so the intro must be loaded when this is called; it cannot be
  // used after the hand-over.
  CutsceneIntro& Intro() const { return *game->World().FindComponent<CutsceneIntro>(); }
  std::string Mark(const char* name) const {
    return player->Find(std::string("IntroCutsceneCanvas/Marks/") + name)->GetComponent<engine::Image>()->Source.Key();
  }
};

TEST_F(IntroCutsceneTest, WatchedItShowsTheMarksAndVoiceOfTheLanguageHidesThePointerAndHandsOverOnceAtItsEnd) {
  struct Case {
    core::Languages language;
    const char* marks;
    const char* voice;
    const char* line;
    const char* shot;
  };
  // Japanese and Korean keep the English marks and voice but have subtitles of their own. An empty
  // shot name means that no picture is taken.
  const Case cases[] = {
      {core::Languages::Eng, "en", "intro_en", "This is the chronicle of one life", "cutscene_intro_en"},
      {core::Languages::Rus, "ru", "intro_ru", "Это летопись одной жизни", "cutscene_intro_ru"},
      {core::Languages::Jap, "en", "intro_en", "ヴォステルに生きた", "cutscene_intro_ja"},
      {core::Languages::Ko, "en", "intro_en", "보스텔에서", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.voice);
    Open(kIntro, c.language, true);
    player->Wait(5);
    EXPECT_FALSE(screen.CursorShown);
    EXPECT_TRUE(EscapeBlocked());
    // The underscore ties the match to the language suffix, as a bare "en" could turn up elsewhere
    // in a key.
    for (const char* mark : {"Top", "Title", "Tagline"}) EXPECT_THAT(Mark(mark), HasSubstr(std::string("_") + c.marks));
    EXPECT_THAT(Intro()._voiceover->Clip().Name(), HasSubstr(c.voice));
    EXPECT_THAT(Music(), HasSubstr("intro_theme"));
    EXPECT_TRUE(player->Sees(c.line));
    if (*c.shot != 0) Shot(c.shot);
    ASSERT_TRUE(ArrivedOnce(kIntro));
    EXPECT_TRUE(screen.CursorShown);
    EXPECT_FALSE(EscapeBlocked());
  }
  EXPECT_TRUE(player->NoErrors());
}

TEST_F(IntroCutsceneTest, SkippedTwiceWithSubtitlesOffItHandsOverOnce) {
  Open(kIntro, core::Languages::Eng, false);
  player->Wait(2);
  EXPECT_FALSE(player->Sees("This is the chronicle"));
  ASSERT_TRUE(player->PressKey("Return"));
  player->Wait(0.5);
  const std::string skip = "IntroCutsceneCanvas/SkipButton/Group/Skip";
  ASSERT_TRUE(player->Click(skip));
  // The second click has to land as well, so the button is still there to be pressed, yet
  // ArrivedOnce allows one click to reach the flow.
  ASSERT_TRUE(player->Click(skip));
  player->Wait(0.6);
  EXPECT_TRUE(screen.CursorShown);
  ASSERT_TRUE(ArrivedOnce(kIntro));
  EXPECT_TRUE(player->NoErrors());
}

TEST_F(IntroCutsceneTest, ItsLoaderBringsTheMainMenuBesideItAndThenGoes) {
  Open(kIntro, core::Languages::Eng, true);
  player->Frame();
  Intro().StartRoutine(Intro().LoadSceneRoutine());
  // Just short of the routine's one-second delay, so a menu loaded without the delay would be
  // caught here.
  player->Wait(0.9);
  EXPECT_EQ(Loaded("MainMenu"), 0) << "it waits a second first";
  ASSERT_TRUE(WaitForScene("MainMenu"));
  ASSERT_TRUE(WaitForScene(kIntro, false));
  EXPECT_TRUE(screen.CursorShown);
  EXPECT_EQ(TakeClicks(), 0) << "the menu is not the story";
}

TEST_F(IntroCutsceneTest, ItsDevelopersShortcutOpensTheMainMenuAlone) {
  Open(kIntro, core::Languages::Eng, true);
  player->Frame();
  Intro().LoadScene_DebugMode();
  ASSERT_TRUE(WaitForScene(kIntro, false));
  ASSERT_TRUE(WaitForScene("MainMenu"));
  EXPECT_TRUE(screen.CursorShown);
  EXPECT_EQ(TakeClicks(), 0);
}

}  // namespace
}  // namespace cutscenes::testing
