/*
 * Builds single cutscene components on objects made in code and drives them in the running game,
 * without the scenes they normally live in. Make holds back the hooks while a test fills in the
 * fields, and the test then steps frames and reads the result from the component, the log, the
 * music or the flow. MainMenu stands in as the open cutscene, so hand-over tests look for its
 * mark. Loops destroy their object and run a frame before the next pass, which keeps one pass from
 * disturbing another. The last test needs no game, as it checks a plain function.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/hero/translation.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "cutscene_fixture.h"
#include "cutscenes/chapter_cutscene.h"
#include "cutscenes/cutscene_components.h"
#include "cutscenes/cutscene_rules.h"
#include "cutscenes/subtitles.h"
#include "cutscenes/video_cutscene_player.h"
#include "engine/content/assets.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/world/content_access.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "support/folders.h"
#include "support/log_capture.h"

namespace cutscenes::testing {
namespace {

using ::testing::HasSubstr;

// The cutscenes' pieces on objects made in code, in the running game past its menu.
class CutscenePartsTest : public CutsceneTest {
 protected:
  void SetUp() override {
    Open("MainMenu", core::Languages::Eng, true);
    player->Frame();
    // The menu has started and put the game on its title screens; a cutscene plays inside a game.
    core::GameManager::Instance()->UpdateGameState(core::GameState::RUNNING);
  }

  engine::Assets& Store() const { return *engine::ContentAccess::Of(game->World()).AssetStore; }
  // An object of the open scene whose components are set up by `build` before any of them is created.
  template <class Build>
  engine::Object& Make(const std::string& name, Build build) {
    engine::World& world = game->World();
    engine::Object* made = nullptr;
    {
      // The inner block bounds the hold: it ends before the object is returned, so callers get an
      // object whose hooks are no longer held back. Fields that a component reads in its first
      // hooks must be set inside `build`, not afterwards.
      const engine::World::HookHold hold(world);
      made = &world.CreateObject(name, nullptr, world.ActiveScene());
      build(*made);
    }
    return *made;
  }
  // Sets both voices whatever the language, so the choice between them is left to the cutscene.
  // The language has to be set before this call, because the frame run here lets the component
  // start. The reference is good only until the object is destroyed.
  ChapterCutscene& MakeCutscene() {
    ChapterCutscene* cutscene = nullptr;
    Make("Cutscene", [&](engine::Object& object) {
      cutscene = object.AddComponent<ChapterCutscene>();
      cutscene->_cutsceneMainAudioClip = Store().Load<engine::SoundClip>("cutscene_river");
      cutscene->_voiceoverAudioClip_Ru = Store().Load<engine::SoundClip>("river_ru");
      cutscene->_voiceoverAudioClip_En = Store().Load<engine::SoundClip>("river_en");
    });
    player->Frame();
    return *cutscene;
  }
  engine::Asset<core::Objective> Objective(const std::string& key, bool unlocked) const {
    engine::Asset<core::Objective> asset = Store().Load<core::Objective>(key);
    // The flag is set on the controller's own entry, matched through IsSameAs, and not on the
    // asset just loaded. The loop variable must stay a reference, or only a copy would change. A
    // key the controller doesn't know changes nothing and raises no error here.
    for (core::Objective& known : core::KeyChapterParametersController::Initiate()->AllGameObjectives()) {
      if (known.IsSameAs(*asset.Get())) known.SetUnlocked(unlocked);
    }
    return asset;
  }
};

TEST_F(CutscenePartsTest, AChapterCutsceneSpeaksRussianOnlyInRussian) {
  const std::pair<core::Languages, const char*> table[] = {
      {core::Languages::Eng, "river_en"},   {core::Languages::Rus, "river_ru"}, {core::Languages::Ko, "river_en"},
      {core::Languages::Pt_Br, "river_en"}, {core::Languages::Jap, "river_en"}, {core::Languages::Chin, "river_en"},
  };
  for (const auto& [language, voice] : table) {
    SetLanguage(language);
    ChapterCutscene& cutscene = MakeCutscene();
    EXPECT_THAT(cutscene.VoiceOver()->Clip().Name(), HasSubstr(voice)) << engine::EnumName(language);
    // Without this the cutscenes of earlier languages would still be in the world while the next
    // one starts.
    game->World().Destroy(cutscene.GetObject());
    player->Frame();
  }
}

TEST_F(CutscenePartsTest, AChapterCutsceneWithoutASkipButtonStillHandsOverOnceWithTheChaptersMusic) {
  core::GameManager::Instance()->SetChapter(1);
  // MainMenu is the open scene, so it is the entry the hand-over has to mark. The road's scenes
  // are listed as read so that the flow goes on to the first chapter's book.
  core::GameManager::Instance()->SetShowedScenesList(
      {{"Disclaimer", true}, {"Cutscene_1", true}, {"Intro", true}, {"Ch1_TheRiver", true}, {"MainMenu", false}});
  ChapterCutscene& cutscene = MakeCutscene();
  EXPECT_TRUE(EscapeBlocked());
  player->Wait(3);
  EXPECT_THAT(Music(), HasSubstr("cutscene_river"));
  cutscene.Skip();
  // Three requests to end arrive in a row, two skips and one direct load. ArrivedOnce below
  // accepts exactly one click from all of them.
  cutscene.Skip();
  cutscene.LoadScene();
  EXPECT_FALSE(EscapeBlocked());
  EXPECT_FALSE(cutscene.VoiceOver()->IsPlaying());
  ASSERT_TRUE(ArrivedOnce("MainMenu"));
  player->Wait(3);
  EXPECT_THAT(Music(), HasSubstr("childhood_river"));
}

TEST_F(CutscenePartsTest, SubtitlesStepThroughTheirTermsOnCuesAndKeepTheLastOrStayHiddenWhenOff) {
  const std::vector<std::string> keys = {"Cutscene.River.Line1", "Cutscene.River.Line2", "Cutscene.River.Line3"};
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "on" : "off");
    core::GameManager::Instance()->GameSettings.ShowSubtitlesInCutscenes = on;
    SubtitlesTextChanger* subtitles = nullptr;
    engine::Object& line = Make("Subtitles", [&](engine::Object& object) {
      auto* label = object.AddComponent<engine::Label>();
      subtitles = object.AddComponent<SubtitlesTextChanger>();
      subtitles->Keys = keys;
      subtitles->TextComponent = label;
    });
    // Four cues meet three keys, one cue more than there are lines. The extra one must leave the
    // third line standing instead of running past the end of the list.
    for (int cue = 0; cue < 4; ++cue) subtitles->OnSubtitleTextChange();
    EXPECT_EQ(subtitles->TextComponent->Text, on ? core::Translate(game->World(), keys[2]) : "");
    EXPECT_EQ(line.IsActiveSelf(), on);
    // With subtitles off the line has already hidden itself. Activating it from outside checks
    // that the setting is applied at each showing and not just at the first.
    line.SetActive(true);
    EXPECT_EQ(line.IsActiveSelf(), on) << "shown again, it hides itself again while subtitles are off";
    game->World().Destroy(line);
    player->Frame();
  }
}

TEST_F(CutscenePartsTest, AVideoCutscenePlaysTheFirstVariantWhoseObjectiveIsEarnedOrElseTheFirst) {
  testing_support::LogCapture lines{engine::LogLevel::Debug};
  const auto variant = [&](const char* objective, bool unlocked, const char* voice) {
    VideoCutsceneData data;
    data.requirement = Objective(objective, unlocked);
    // The variants share one film, so the film's name cannot tell which was picked. The test
    // relies on the entry's address and the logged requirement instead.
    data.clip = Store().Load<engine::VideoClip>("ch1_the_river");
    data.voice_en = Store().Load<engine::SoundClip>(voice);
    return data;
  };
  struct Case {
    std::vector<bool> unlocked;
    std::size_t chosen;
    const char* line;
  };
  // In the first case entries 1 and 2 are both earned, so index 1 shows that the earliest match
  // wins. In the second none is earned, and index 0 is taken although its own objective is locked.
  for (const Case& c :
       {Case{{false, true, true}, 1, "Select video for requirement Objective.Savior"},
        Case{{false, false, false}, 0, "Select default video for requirement video name ch1_the_river"}}) {
    VideoCutscenePlayer* film = nullptr;
    engine::Object& made = Make("Film", [&](engine::Object& object) {
      film = object.AddComponent<VideoCutscenePlayer>();
      // Building a variant also locks or unlocks its objective. This happens inside `build`, so
      // all three flags are in place before the player's hooks can read them.
      film->dataEntries = {variant("Objective.Friend", c.unlocked[0], "river_en"),
                           variant("Objective.Savior", c.unlocked[1], "river_ru"),
                           variant("Objective.CuriosityObjective", c.unlocked[2], "intro_en")};
    });
    // Addresses are compared, so Chosen has to point into dataEntries itself; a copy with equal
    // fields would fail.
    EXPECT_EQ(film->Chosen(), &film->dataEntries[c.chosen]);
    const std::vector<std::string> logged = lines.Take();
    EXPECT_TRUE(std::ranges::any_of(logged, [&](const std::string& l) { return l.find(c.line) != std::string::npos; }))
        << c.line;
    game->World().Destroy(made);
    player->Frame();
  }
}

TEST_F(CutscenePartsTest, TheEndOfACutsceneEitherOpensASceneByNameQuietlyOrHandsOverOnce) {
  CutsceneSceneLoader* byName = nullptr;
  Make("ToCredits", [&](engine::Object& object) {
    byName = object.AddComponent<CutsceneSceneLoader>();
    byName->LoadBySceneName = true;
    byName->SceneName = "Credits";
  });
  core::GameManager::Instance()->SetShowedScenesList({{"MainMenu", false}});
  // Loading by name goes round the flow: the two checks after the wait expect no click and leave
  // MainMenu unmarked in the list.
  byName->LoadScene();
  ASSERT_TRUE(WaitForScene("Credits"));
  EXPECT_EQ(TakeClicks(), 0);
  EXPECT_FALSE(MarkedShown("MainMenu"));

  CutsceneSceneLoader* toFlow = nullptr;
  Make("ToFlow", [&](engine::Object& object) { toFlow = object.AddComponent<CutsceneSceneLoader>(); });
  core::GameManager::Instance()->SetShowedScenesList(
      {{"Disclaimer", true}, {"Cutscene_1", true}, {"Intro", true}, {"Ch1_TheRiver", true}, {"Credits", false}});
  // Credits was opened by name, so the list and the opened scene's name are set to it by hand.
  // Otherwise the hand-over would have no entry for Credits to mark as shown.
  core::GameManager::Instance()->SetOpenedSceneName("Credits");
  toFlow->LoadScene();
  toFlow->LoadScene();
  EXPECT_FALSE(EscapeBlocked());
  ASSERT_TRUE(ArrivedOnce("Credits"));
}

TEST_F(CutscenePartsTest, AStreamedClipPlaysIntoItsPictureAndTheInkPopupRestsOnItsReverseClip) {
  // The test film is laid over the game's own content, where a film of the content would lie.
  testing_support::TempFolder media;
  std::filesystem::create_directories(media.Path() / "video");
  std::filesystem::copy_file(testing_support::Fixture("video/clip.webm"), media.Path() / "video" / "clip.webm");
  // Files() gives read-only access, and mounting needs more than that. The film is copied in first
  // and the folder mounted before `clip` is first called, since `clip` looks its path up through
  // these files.
  const_cast<engine::ContentFiles&>(game->Files()).Mount(media.Path());
  const auto clip = [&] { return engine::VideoClip::At(game->Files(), "video/clip.webm"); };
  testing_support::LogCapture lines{engine::LogLevel::Debug};

  CutsceneVideoStreamer* streamer = nullptr;
  Make("Streamer", [&](engine::Object& object) {
    streamer = object.AddComponent<CutsceneVideoStreamer>();
    streamer->image = object.AddComponent<engine::Image>();
    streamer->videoToPlay = clip();
  });
  InkPopupStreamVideo* ink = nullptr;
  Make("Ink", [&](engine::Object& object) {
    // Alpha starts at 0 and the card starts inactive, so the later checks for 1 and for an active
    // card can pass only if something changed them.
    object.AddComponent<engine::CanvasGroup>()->Alpha = 0;
    ink = object.AddComponent<InkPopupStreamVideo>();
    ink->Image = object.AddComponent<engine::Image>();
    engine::Object& main = game->World().CreateObject("Main", &object);
    ink->VideoPlayer = main.AddComponent<engine::VideoPlayer>();
    ink->VideoPlayer->Clip = clip();
    engine::Object& reverse = game->World().CreateObject("Reverse", &object);
    ink->ReverseVideo = reverse.AddComponent<engine::VideoPlayer>();
    // Switched on deliberately: the check at the end that Loop is off then proves that the popup
    // turned it off.
    ink->ReverseVideo->Loop = true;
    ink->ReverseClip = clip();
    engine::Object& card = game->World().CreateObject("Card", &object);
    card.SetActive(false);
    ink->PopupContainer = &card;
  });
  // The decoder prepares on a thread of its own, in however many frames the machine takes.
  ASSERT_TRUE(player->WaitUntil(
      [&] {
        return streamer->Player() != nullptr && streamer->Player()->IsPrepared() && ink->VideoPlayer->IsPrepared();
      },
      100'000, "both films prepared"));
  // The wait must pass the half second after which the card shows, yet end before the film does,
  // because the next check expects it to be still playing.
  player->Wait(0.6);
  EXPECT_TRUE(streamer->Player()->IsPlaying());
  EXPECT_EQ(streamer->Player()->TargetImage.TryGet(), streamer->image.TryGet());
  EXPECT_TRUE(ink->PopupContainer->IsActiveSelf());
  EXPECT_EQ(ink->GetObject().GetComponent<engine::CanvasGroup>()->Alpha, 1) << "the card shows half a second in";
  EXPECT_EQ(ink->VideoPlayer->TargetImage.TryGet(), ink->Image.TryGet());
  ASSERT_TRUE(player->WaitUntil([&] { return !streamer->Player()->IsPlaying() && !ink->VideoPlayer->IsPlaying(); },
                                100'000, "both films at their end"));
  // Gives the components frames in which to react to the end of their films before the log and the
  // picture are read.
  player->Frame(2);
  const std::vector<std::string> logged = lines.Take();
  EXPECT_TRUE(std::ranges::any_of(
      logged, [](const std::string& l) { return l.find("Done Playing Video") != std::string::npos; }));
  EXPECT_EQ(ink->ReverseVideo->TargetImage.TryGet(), ink->Image.TryGet()) << "the picture rests on the reverse clip";
  EXPECT_FALSE(ink->ReverseVideo->Loop);
  EXPECT_TRUE(player->NoErrors());
}

TEST(PostDecalsTest, ThePeaceTableShowsTheMarksOfThePostAndAJudgesBeforeOneIsChosen) {
  // The match is exact and respects case: "rebel" gets the Judge's marks, as does an empty post,
  // while "Rebel" gets its own.
  const std::pair<const char*, PostDecals> table[] = {
      {"Inquisitor", {Decal::InquisitorDecal_1, Decal::InquisitorDecal_2, Decal::Unchanged}},
      {"Rebel", {Decal::Table, Decal::RebelDecal_2, Decal::RebelDecal_1}},
      {"Judge", {Decal::JudgeDecal_1, Decal::JudgeDecal_2, Decal::Unchanged}},
      {"", {Decal::JudgeDecal_1, Decal::JudgeDecal_2, Decal::Unchanged}},
      {"rebel", {Decal::JudgeDecal_1, Decal::JudgeDecal_2, Decal::Unchanged}},
  };
  for (const auto& [post, decals] : table) EXPECT_EQ(DecalsForPost(post), decals) << '"' << post << '"';
}

}  // namespace
}  // namespace cutscenes::testing
