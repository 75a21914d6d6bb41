/*
 * Runs a chapter's cutscene from its opening sound to the one hand-over that lets the story go on,
 * and drives the button that skips it. Start blocks Escape and plays music and voice-over; Skip
 * frees Escape, stops the voice and goes on to LoadScene, where a flag lets the hand-over through
 * once. The button turns input releases into animation triggers, and a press reaches Skip after a
 * delay, directly or through the video player.
 */
#include "cutscenes/chapter_cutscene.h"

#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "core/ui/ui_manager.h"
#include "cutscenes/cutscene_intro.h"
#include "cutscenes/cutscene_rules.h"
#include "cutscenes/video_cutscene_player.h"
#include "engine/base/log.h"
#include "engine/input/input_events.h"
#include "engine/ui/canvas.h"
#include "engine/world/world.h"

namespace cutscenes {
namespace {

void SetEscapeBlocked(bool blocked) {
  if (core::UIManager* ui = core::UIManager::Initiate()) ui->IsEscButtonBlocked = blocked;
}

}  // namespace

// ---- ChapterCutscene

void ChapterCutscene::Describe(engine::TypeBuilder<ChapterCutscene>& type) {
  using Self = ChapterCutscene;
  type.Field("_cutsceneMainAudioClip", &Self::_cutsceneMainAudioClip)
      .Field("_voiceoverAudioClip_Ru", &Self::_voiceoverAudioClip_Ru)
      .Field("_voiceoverAudioClip_En", &Self::_voiceoverAudioClip_En)
      .Method("Skip", &Self::Skip)
      .Method("LoadScene", &Self::LoadScene);
}

void ChapterCutscene::Start() {
  const core::GameManager* game = core::GameManager::Instance();
  auto* voice = GetObject().AddComponent<engine::AudioSource>();
  // Without a game manager the voice-over plays at volume 1 and English is passed as its language
  // below, so the cutscene still runs.
  voice->Volume = game != nullptr ? game->GameSettings.SoundVolume : 1.0F;
  _voiceOverAudioSource = voice;
  SetEscapeBlocked(true);
  if (core::SoundManager* sound = core::SoundManager::Instance()) {
    sound->PlaySituationMusicClip(core::ClipOf(_cutsceneMainAudioClip));
  }
  const core::Languages language = game != nullptr ? game->GameSettings.Language : core::Languages::Eng;
  voice->SetClip(core::ClipOf(ForLanguage(language, _voiceoverAudioClip_Ru, _voiceoverAudioClip_En)));
  voice->Play();
}

// May be called again: LoadScene then returns at its flag, and only the steps for Escape, the
// voice and the button repeat.
void ChapterCutscene::Skip() {
  SetEscapeBlocked(false);
  if (engine::AudioSource* voice = _voiceOverAudioSource.TryGet()) voice->Stop();
  LoadScene();
  if (auto* button = GetWorld().FindComponent<ChapterCutsceneSkipButton>()) button->HideButton();
}

void ChapterCutscene::LoadScene() {
  if (_handedOver) {
    engine::LogDebug("[ChapterCutscene] {} has handed over already", GetObject().GetScene().Name());
    return;
  }
  // Set before the calls below, so that a call coming back here while the scene is being marked is
  // already turned away.
  _handedOver = true;
  if (core::SoundManager* sound = core::SoundManager::Instance()) sound->PlaySituationMusicClip();
  if (core::GameManager* game = core::GameManager::Instance()) game->MarkSceneAsShown();
}

// ---- ChapterCutsceneSkipButton

void ChapterCutsceneSkipButton::Describe(engine::TypeBuilder<ChapterCutsceneSkipButton>& type) {
  using Self = ChapterCutsceneSkipButton;
  type.Field("skipButtonAnimator", &Self::skipButtonAnimator)
      .Field("cutsceneController", &Self::cutsceneController)
      .Field("videoCutscenePlayer", &Self::videoCutscenePlayer)
      .Field("introCutscene", &Self::introCutscene)
      .Method("SkipButtonPressed", &Self::SkipButtonPressed)
      .Method("InitiateSkip", &Self::InitiateSkip)
      .Method("ButtonAnimComplete", &Self::ButtonAnimComplete)
      .Method("HideButton", &Self::HideButton);
}

void ChapterCutsceneSkipButton::Update() {
  if (!_block && AnyButtonReleased(GetWorld().Statics<engine::InputState>())) Toggle();
}

// One trigger both shows and hides, so the block comes first and holds until ButtonAnimComplete; a
// release in between is ignored.
void ChapterCutsceneSkipButton::Toggle() {
  _block = true;
  if (engine::Animator* animator = skipButtonAnimator.TryGet()) {
    animator->SetTrigger("ToggleSkipButton");
  } else {
    // Without an animation nothing would ever free the button again.
    _block = false;
  }
}

void ChapterCutsceneSkipButton::SkipButtonPressed() {
  if (cutsceneController.TryGet() == nullptr) cutsceneController = GetWorld().FindComponent<ChapterCutscene>();
  // The call is made by name, so the string must stay the one that Describe registers for
  // InitiateSkip.
  Invoke("InitiateSkip", 0.5);
}

void ChapterCutsceneSkipButton::InitiateSkip() const {
  // A video cutscene hands over at the end of its hide animation, which ends in its own cutscene's skip; skipping
  // that cutscene here as well would hand over twice.
  VideoCutscenePlayer* video = videoCutscenePlayer.TryGet();
  if (ChapterCutscene* cutscene = cutsceneController.TryGet(); cutscene != nullptr && video == nullptr) {
    cutscene->Skip();
  }
  if (video != nullptr) video->VideoFinished();
  if (CutsceneIntro* intro = introCutscene.TryGet()) intro->Skip();
}

void ChapterCutsceneSkipButton::HideButton() {
  _block = true;
  const auto* group = GetObject().GetComponentInChildren<engine::CanvasGroup>(true);
  engine::Animator* animator = skipButtonAnimator.TryGet();
  // The trigger toggles, so firing it on a hidden button would show it. Only an alpha of exactly 1
  // counts as shown; at 0 or 0.5 nothing is triggered.
  if (group != nullptr && group->Alpha == 1.0F && animator != nullptr) animator->SetTrigger("ToggleSkipButton");
}

}  // namespace cutscenes
