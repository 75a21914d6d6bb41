/*
 * Plays the river cutscene in the whole game, following film, voice, music and subtitles from
 * opening to hand-over. Open starts each run, the helpers find the live components anew at each
 * call, and ArrivedOnce closes the runs that end the cutscene. Other tests cover the languages,
 * the skip button's timing and films that cannot be played. The checks are tied to the length of
 * the film, so a change to its cues moves the waits.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "core/ui/ui_manager.h"
#include "cutscene_fixture.h"
#include "cutscenes/chapter_cutscene.h"
#include "cutscenes/video_cutscene_player.h"
#include "engine/content/content_files.h"
#include "engine/text/label.h"
#include "engine/world/world.h"
#include "support/folders.h"

namespace cutscenes::testing {
namespace {

using ::testing::HasSubstr;

const std::string kRiver = "Ch1_TheRiver";

class TheRiverTest : public CutsceneTest {
 protected:
  VideoCutscenePlayer& Film() const { return *game->World().FindComponent<VideoCutscenePlayer>(); }
  ChapterCutscene& Cutscene() const { return *game->World().FindComponent<ChapterCutscene>(true); }
  // Reads the label's text whether or not it is visible; SubtitlesShown answers that separately.
  std::string Subtitle() const { return player->Find("RiverCanvas/Subtitles")->GetComponent<engine::Label>()->Text; }
  bool SubtitlesShown() const { return player->Find("RiverCanvas/Subtitles")->IsActiveInHierarchy(); }
  // A key let go shows the skip button; its show takes a third of a second.
  void ShowSkipButton() {
    ASSERT_TRUE(player->PressKey("Space"));
    player->Wait(0.5);
  }
};

TEST_F(TheRiverTest, WatchedToItsEndItPlaysFilmMusicVoiceAndSubtitlesInTurnThenHandsOverOnce) {
  Open(kRiver, core::Languages::Eng, true);
  player->Frame(3);
  EXPECT_TRUE(EscapeBlocked());
  EXPECT_THAT(Cutscene().VoiceOver()->Clip().Name(), HasSubstr("river_en"));
  EXPECT_TRUE(Cutscene().VoiceOver()->IsPlaying());
  EXPECT_TRUE(Film().videoPlayer->IsPlaying());
  EXPECT_TRUE(player->Sees("The Sallen is slow and brown"));
  // The waits add up: the music is checked about 3 seconds in, the second line at about 8, and the
  // later two at about 14 and 20. The film must outlast them all, since no hand-over may have come
  // by then.
  player->Wait(3);
  EXPECT_THAT(Music(), HasSubstr("cutscene_river"));
  ASSERT_TRUE(player->PressKey("Escape"));
  EXPECT_FALSE(core::UIManager::Initiate()->PauseWindow->IsActiveSelf()) << "Escape opens no pause window";
  player->Wait(5);
  EXPECT_TRUE(player->Sees("At Vostel it falls white"));
  Shot("cutscene_river_en");
  player->Wait(6);
  EXPECT_THAT(Subtitle(), HasSubstr("You were born beside it"));
  player->Wait(6);
  EXPECT_THAT(Subtitle(), HasSubstr("froze from bank to bank"));
  // This also empties the counter, so an early hand-over fails here and ArrivedOnce counts just
  // the click that comes at the end.
  EXPECT_EQ(TakeClicks(), 0) << "nothing hands over before the film ends";
  ASSERT_TRUE(ArrivedOnce(kRiver));
  EXPECT_FALSE(EscapeBlocked());
  player->Wait(3);
  EXPECT_THAT(Music(), HasSubstr("childhood_river")) << "the chapter's music comes back";
  EXPECT_TRUE(player->NoErrors());
}

TEST_F(TheRiverTest, SpeaksRussianOnlyToARussianPlayerAndSubtitlesInEachLanguage) {
  struct Case {
    core::Languages language;
    const char* voice;
    const char* line;
    const char* shot;
  };
  // The Japanese case pairs the English voice with Japanese subtitles, showing that the two are
  // chosen separately.
  for (const Case& c : {Case{core::Languages::Rus, "river_ru", "Саллен течёт медленно", "cutscene_river_ru"},
                        Case{core::Languages::Jap, "river_en", "サレン川は遅く", "cutscene_river_ja"}}) {
    SCOPED_TRACE(c.voice);
    Open(kRiver, c.language, true);
    player->Wait(4);
    EXPECT_THAT(Cutscene().VoiceOver()->Clip().Name(), HasSubstr(c.voice));
    EXPECT_TRUE(player->Sees(c.line));
    Shot(c.shot);
  }
}

TEST_F(TheRiverTest, SkippedWithSubtitlesOffItShowsNoLineAndHandsOverOnceHoweverOftenSkipIsPressed) {
  Open(kRiver, core::Languages::Eng, false);
  player->Frame(3);
  EXPECT_FALSE(SubtitlesShown());
  EXPECT_FALSE(player->Sees("The Sallen"));
  const std::string skip = "RiverCanvas/SkipButton/Group/Skip";
  EXPECT_FALSE(player->Click(skip)) << "the skip button is hidden at first";
  ShowSkipButton();
  Shot("cutscene_river_skip");
  ASSERT_TRUE(player->Click(skip));
  // The button still takes a second press, and ArrivedOnce below checks that it causes no second
  // hand-over.
  ASSERT_TRUE(player->Click(skip));
  player->Wait(1);
  EXPECT_FALSE(SubtitlesShown()) << "subtitles stay off to the end";
  ASSERT_TRUE(ArrivedOnce(kRiver));
  EXPECT_TRUE(player->NoErrors());
}

TEST_F(TheRiverTest, EachReleaseTogglesTheSkipButtonButOnesDuringItsAnimationAreIgnored) {
  Open(kRiver, core::Languages::Eng, false);
  player->Frame(3);
  auto& button = *game->World().FindComponent<ChapterCutsceneSkipButton>();
  ASSERT_TRUE(player->PressKey("Space"));
  // No wait lies between the two presses, so this one falls within the third of a second the show
  // takes. Had it counted, the button would be hidden at the first check. The third press comes
  // after the animation and does hide it.
  ASSERT_TRUE(player->PressKey("Space"));
  player->Wait(0.5);
  EXPECT_TRUE(player->Pressable(*player->Find("RiverCanvas/SkipButton/Group/Skip")))
      << "the second release came mid-show";
  EXPECT_FALSE(button.IsBlocked());
  ASSERT_TRUE(player->PressKey("Space"));
  player->Wait(0.5);
  EXPECT_FALSE(player->Pressable(*player->Find("RiverCanvas/SkipButton/Group/Skip")));
}

TEST_F(TheRiverTest, AFilmThatIsMissingOrDamagedStillHandsOverOnce) {
  testing_support::TempFolder media;
  std::filesystem::create_directories(media.Path() / "video");
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the folder is mounted. The missing film is simply never written.
  std::ofstream(media.Path() / "video" / "damaged.webm") << "not a film at all";
  // The damaged film is laid over the game's own content, where a film of the content would lie.
  auto& files = const_cast<engine::ContentFiles&>(game->Files());
  files.Mount(media.Path());
  for (const char* path : {"video/missing.webm", "video/damaged.webm"}) {
    SCOPED_TRACE(path);
    Open(kRiver, core::Languages::Eng, true);
    // Swapped in straight after Open, without the frames other tests run first, so that the
    // scene's own film isn't stepped before the bad one replaces it.
    Film().videoPlayer->Clip = engine::VideoClip::At(files, path);
    ASSERT_TRUE(ArrivedOnce(kRiver));
    // Each pass must report one error naming its own path. Taking the errors here keeps the first
    // film's out of the second's count.
    const std::vector<std::string> errors = player->TakeErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_THAT(errors.front(), HasSubstr(path));
  }
}

}  // namespace
}  // namespace cutscenes::testing
