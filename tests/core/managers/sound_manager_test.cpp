/*
 * Checks which clip each audio source gets and how loud it is, mainly through the queue of music
 * swaps in SoundManager. A swap fades the playing clip out, switches, and fades the new one in,
 * and the next swap waits for that to end. The chapter, the game state and the stored volumes come
 * from a GameManager in the same world. Tests of the queue call Begin() first, since the title
 * state puts the main theme on again in every frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/core_fixture.h"
#include "core/events.h"
#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"

namespace core {
namespace {

engine::SoundClip Tune(const char* name) {
  // Ten seconds, so that nothing ends while a test listens.
  return engine::SoundClip::FromSamples(std::vector<float>(48000 * 10, 0.1F), 1, 48000, name);
}

engine::Asset<engine::SoundClip> AssetOf(const engine::SoundClip& clip) {
  // The asset holds a copy, while the tests compare what is playing with the original clip, so
  // equality has to survive copying.
  return {clip.Name(), std::make_shared<const engine::SoundClip>(clip)};
}

class SoundManagerTest : public testing::CoreTest {
 protected:
  SoundManagerTest() {
    game = world.CreateObject("GameManager").AddComponent<GameManager>();
    engine::Object& object = world.CreateObject("SoundManager");
    // Lives until the constructor ends, so all sources and clips are assigned while the hold is in
    // force.
    const engine::World::HookHold hold(world);
    sound = object.AddComponent<SoundManager>();
    for (engine::Handle<engine::AudioSource>* source :
         {&sound->EfxSource, &sound->MusicSource, &sound->ClickSound, &sound->PageTurnSource, &sound->PopupSource,
          &sound->ParameterSource, &sound->SituationMusicSource, &sound->SFXMusicSource, &sound->SFXPointerEnter,
          &sound->SFXPointerExit}) {
      *source = world.CreateObject("Source", &object).AddComponent<engine::AudioSource>();
    }
    sound->MainThemeClip = AssetOf(theme);
    sound->ChildhoodMusicPlaylist = {AssetOf(childhood)};
    // Only the playlists of chapters 1 and 2 are filled; the check for an empty playlist relies on
    // chapter 3 having none.
    sound->TeenMusicPlaylist = {AssetOf(teen)};
    sound->HUDButtonsClickSoundSFX = AssetOf(click);
    sound->TriggerSoundSFX = AssetOf(trigger);
  }

  // Leaves the title screens, whose main theme would otherwise take over every frame.
  void Begin() {
    // The game manager moves to PAUSE by itself in its first frame, so RUNNING is set after that
    // frame. Calling this again later changes nothing in the state.
    Frames();
    game->UpdateGameState(GameState::RUNNING);
  }

  engine::AudioSource& Music() const { return *sound->MusicSource; }

  // Writes to the source directly, past the queue, to give a test a known clip and volume to start
  // from.
  void Playing(const engine::SoundClip& clip, float volume) const {
    Music().SetClip(clip);
    Music().Volume = volume;
    Music().Play();
  }

  engine::SoundClip theme = Tune("theme");
  engine::SoundClip childhood = Tune("childhood");
  engine::SoundClip teen = Tune("teen");
  engine::SoundClip click = Tune("click");
  engine::SoundClip trigger = Tune("trigger");
  GameManager* game = nullptr;
  SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, ChangesOfMusicRequestedTogetherPlayOneAfterTheOther) {
  Begin();
  sound->SetMusic(1.0F);
  Playing(theme, 1.0F);
  const engine::SoundClip mill = Tune("mill");
  const engine::SoundClip river = Tune("river");
  sound->PlaySituationMusicClip(mill);
  sound->PlaySituationMusicClip(river);
  EXPECT_EQ(sound->QueuedSwaps(), 2U);

  float loudestMill = 0;
  int frames = 0;
  // The limit ends the loop if river never arrives; the assertion below then reports it.
  while (Music().Clip() != river && frames < 600) {
    Frames();
    ++frames;
    if (Music().Clip() == mill) loudestMill = std::max(loudestMill, Music().Volume);
  }
  ASSERT_EQ(Music().Clip(), river);
  EXPECT_FLOAT_EQ(loudestMill, 1.0F) << "the second swap waited for the first to fade in whole";
  // River starts only after three fades: theme out, mill in, mill out.
  EXPECT_GT(frames, 100) << "each fade takes about a second";
  // Time for river's own fade-in; the gate is open again once the last swap is complete.
  Frames(120);
  EXPECT_FLOAT_EQ(Music().Volume, 1.0F);
  EXPECT_TRUE(sound->IsGateOpen());
}

TEST_F(SoundManagerTest, MusicThatIsAlreadyPlayingIsNotQueued) {
  Begin();
  Playing(childhood, 1.0F);
  sound->PlaySituationMusicClip(childhood);
  // Without an argument the chapter decides, and chapter 1 leads to the childhood clip that is
  // already playing.
  game->SetChapter(1);
  sound->PlaySituationMusicClip();
  EXPECT_EQ(sound->QueuedSwaps(), 0U);
}

TEST_F(SoundManagerTest, AQuietSwapSwitchesAtOnceAndASilentOneKeepsTheFadedVolume) {
  struct Case {
    float Start;
    float MusicVolume;
    // Frames after which the new clip must be on the source: one when there is nothing to fade,
    // sixty when the old clip starts at full volume.
    int FramesToSwitch;
    float Final;
  };
  // From 0.1 nothing needs fading out; with the music at 0 nothing fades in, and the clip keeps what the fade left.
  const Case cases[] = {{0.1F, 0.6F, 1, 0.6F}, {1.0F, 0.0F, 60, 0.1F}};
  for (const Case& c : cases) {
    Begin();
    sound->SetMusic(c.MusicVolume);
    Playing(theme, c.Start);
    sound->PlaySituationMusicClip(teen);
    Frames(c.FramesToSwitch);
    EXPECT_EQ(Music().Clip(), teen) << c.Start;
    Frames(120);
    // The 120 frames also finish the swap, so the next pass starts with an empty queue. The
    // tolerance allows for a fade that moves in steps per frame.
    EXPECT_NEAR(Music().Volume, c.Final, 0.02F) << c.Start;
  }
}

TEST_F(SoundManagerTest, VolumesGoToTheirOwnSourcesAndIntoTheSettings) {
  Begin();
  Music().Volume = 0.7F;
  engine::AudioSource& death = *world.CreateObject("DeathWindow").AddComponent<engine::AudioSource>();
  death.Volume = 0.9F;
  // With another source active, SetMusic stores the new volume but leaves both that source at 0.9
  // and the usual music source at 0.7.
  sound->SetActiveMusicSource(&death);
  sound->SetMusic(0.2F);
  sound->SetVolume(0.4F);
  EXPECT_FLOAT_EQ(sound->MusicVolume(), 0.2F);
  EXPECT_FLOAT_EQ(game->GameSettings.MusicVolume, 0.2F);
  EXPECT_FLOAT_EQ(game->GameSettings.SoundVolume, 0.4F);
  EXPECT_FLOAT_EQ(death.Volume, 0.9F);
  EXPECT_FLOAT_EQ(Music().Volume, 0.7F);
  EXPECT_FLOAT_EQ(sound->SituationMusicSource->Volume, 0.0F);
  EXPECT_FLOAT_EQ(sound->ClickSound->Volume, 0.4F);
  EXPECT_FLOAT_EQ(sound->SFXPointerExit->Volume, 0.4F);
}

TEST_F(SoundManagerTest, TheTitleScreensPlayTheMainThemeAtOnce) {
  Begin();
  sound->SetMusic(0.5F);
  Playing(teen, 0.2F);
  // Set above zero so that its silencing by the title screen can be seen.
  sound->SituationMusicSource->Volume = 0.8F;
  game->UpdateGameState(GameState::PREGAME);
  // One frame is enough: the theme replaces the other clip without a fade and starts at the stored
  // music volume.
  Frames();
  EXPECT_EQ(Music().Clip(), theme);
  EXPECT_FLOAT_EQ(Music().Volume, 0.5F);
  EXPECT_FLOAT_EQ(sound->SituationMusicSource->Volume, 0.0F);
}

TEST_F(SoundManagerTest, EachChapterHasItsMusicAndAnEmptyPlaylistIsAnError) {
  // Chapters 0 and 6 use the main theme; 1 and 2 take theirs from a playlist.
  const std::pair<int, engine::SoundClip> cases[] = {{0, theme}, {1, childhood}, {2, teen}, {6, theme}};
  for (const auto& [chapter, music] : cases) {
    game->SetChapter(chapter);
    EXPECT_EQ(sound->GetChapterMusic(), music) << chapter;
  }
  game->SetChapter(3);
  EXPECT_THROW(sound->GetChapterMusic(), engine::Error);
}

TEST_F(SoundManagerTest, EffectsFallBackToTheirDefaultClips) {
  sound->PlayClickSound();
  EXPECT_EQ(sound->ClickSound->Clip(), click);
  sound->PlayClickSound(teen);
  EXPECT_EQ(sound->ClickSound->Clip(), teen);
  // Shares its default with the trigger effect, not with the button click.
  sound->PlayPopupSound();
  EXPECT_EQ(sound->PopupSource->Clip(), trigger);
  sound->PlaySceneSFX(childhood);
  EXPECT_EQ(sound->SFXMusicSource->Clip(), childhood);
}

TEST_F(SoundManagerTest, SceneComponentsAskForTheirSituationMusic) {
  Begin();
  game->SetChapter(2);
  Playing(theme, 1.0F);
  ChangeMusicSource* silent = world.CreateObject("Scene").AddComponent<ChangeMusicSource>();
  Frames();
  // This component acts on the setup message, so the frame before it is not enough to initialize
  // it.
  world.GetMessenger().Broadcast(kStartGameSetupStateEvent);
  EXPECT_TRUE(silent->IsInitialized());
  EXPECT_EQ(sound->QueuedSwaps(), 0U) << "no clip of its own: the music goes on";

  world.CreateObject("Scene").AddComponent<ChangeMusicSourceWithoutStateMachine>();
  // Unlike the other component, this one needs no message. The frames cover the fade-out of the
  // theme, after which chapter 2 supplies teen.
  Frames(200);
  EXPECT_EQ(Music().Clip(), teen) << "no clip of its own: back to the chapter's music";
}

}  // namespace
}  // namespace core
