/*
 * Runs the intro from its first frame to one of its ways out. Start sets the stage: it hides the
 * pointer, blocks Esc, starts the music, picks logos and voice by language. Skip then undoes the
 * block, stops the voice and marks the scene as shown, guarded by _handedOver. LoadSceneRoutine
 * instead brings in the main menu beside the intro and leaves the clean-up to
 * OnLoadOperationComplete. Managers and scene objects are looked up at each use and checked for
 * null, so a scene with some of them missing still runs the rest.
 */
#include "cutscenes/cutscene_intro.h"

#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "core/ui/ui_manager.h"
#include "cutscenes/chapter_cutscene.h"
#include "cutscenes/cutscene_rules.h"
#include "engine/base/log.h"

namespace cutscenes {
namespace {

core::Screen& TheScreen(engine::World& world) { return core::GameServices::Of(world).GetScreen(); }

}  // namespace

void CutsceneIntro::Describe(engine::TypeBuilder<CutsceneIntro>& type) {
  using Self = CutsceneIntro;
  // The quoted names are the ones scene data binds to, so renaming one cuts its binding.
  // "LoadSceneRoutine" leads to StartLoading, because calling the coroutine itself would only
  // create a routine and not hand it to StartRoutine.
  type.Field("_topLogoImage", &Self::_topLogoImage)
      .Field("_midLogoImage", &Self::_midLogoImage)
      .Field("_botLogoImage", &Self::_botLogoImage)
      .Field("_voiceover", &Self::_voiceover)
      .Field("_mainAudioClip", &Self::_mainAudioClip)
      .Field("_rusVoiceover", &Self::_rusVoiceover)
      .Field("_engVoiceover", &Self::_engVoiceover)
      .Field("_topEngLogo", &Self::_topEngLogo)
      .Field("_midEngLogo", &Self::_midEngLogo)
      .Field("_botEngLogo", &Self::_botEngLogo)
      .Field("_topRusLogo", &Self::_topRusLogo)
      .Field("_midRusLogo", &Self::_midRusLogo)
      .Field("_botRusLogo", &Self::_botRusLogo)
      .Method("Skip", &Self::Skip)
      .Method("LoadSceneRoutine", &Self::StartLoading)
      .Method("LoadScene_DebugMode", &Self::LoadScene_DebugMode)
      .Method("SetEngLogo", &Self::SetEngLogo)
      .Method("SetRusLogo", &Self::SetRusLogo);
}

void CutsceneIntro::Start() {
  engine::World& world = GetWorld();
  TheScreen(world).HideCursor();
  core::UIManager* ui = core::UIManager::Initiate();
  if (ui != nullptr) ui->IsEscButtonBlocked = true;
  const core::GameManager* game = core::GameManager::Instance();
  engine::AudioSource* voice = _voiceover.TryGet();
  if (voice != nullptr && game != nullptr) voice->Volume = game->GameSettings.SoundVolume;
  if (core::SoundManager* sound = core::SoundManager::Instance()) {
    sound->PlaySituationMusicClip(core::ClipOf(_mainAudioClip));
  }
  // A popup left open from before would lie over the intro, so it is destroyed.
  if (engine::Object* popup = ui != nullptr ? ui->OpenedPopup() : nullptr) world.Destroy(*popup);
  const core::Languages language = game != nullptr ? game->GameSettings.Language : core::Languages::Eng;
  // ForLanguage returns a reference to one of its arguments. Here these are temporaries, which
  // live until the condition has been read, so the result must not be kept by reference.
  if (ForLanguage(language, true, false)) {
    SetRusLogo();
  } else {
    SetEngLogo();
  }
  if (voice != nullptr) {
    voice->SetClip(core::ClipOf(ForLanguage(language, _rusVoiceover, _engVoiceover)));
    voice->Play();
  }
}

// Each image is checked on its own, so a missing one does not keep the others from getting their
// picture.
void CutsceneIntro::SetEngLogo() const {
  if (engine::Image* top = _topLogoImage.TryGet()) top->SetPicture(_topEngLogo);
  if (engine::Image* mid = _midLogoImage.TryGet()) mid->SetPicture(_midEngLogo);
  if (engine::Image* bottom = _botLogoImage.TryGet()) bottom->SetPicture(_botEngLogo);
}

void CutsceneIntro::SetRusLogo() const {
  if (engine::Image* top = _topLogoImage.TryGet()) top->SetPicture(_topRusLogo);
  if (engine::Image* mid = _midLogoImage.TryGet()) mid->SetPicture(_midRusLogo);
  if (engine::Image* bottom = _botLogoImage.TryGet()) bottom->SetPicture(_botRusLogo);
}

void CutsceneIntro::Skip() {
  // The skip button and the scene's own end may both ask; the flow hears one "Click".
  if (_handedOver) return;
  // Set before the calls below, so that a call back into Skip from any of them returns at once.
  _handedOver = true;
  if (core::UIManager* ui = core::UIManager::Initiate()) ui->IsEscButtonBlocked = false;
  if (engine::AudioSource* voice = _voiceover.TryGet()) voice->Stop();
  TheScreen(GetWorld()).ShowCursor();
  if (core::GameManager* game = core::GameManager::Instance()) game->MarkSceneAsShown();
  if (auto* button = GetWorld().FindComponent<ChapterCutsceneSkipButton>()) button->HideButton();
}

engine::Routine CutsceneIntro::LoadSceneRoutine() {
  co_await engine::Seconds(1);
  // Additive keeps the intro's scene in place while the menu loads; it is unloaded only in the
  // completion callback.
  const std::shared_ptr<engine::SceneLoad> load = GetWorld().LoadSceneAsync("MainMenu", engine::LoadMode::Additive);
  if (load == nullptr) throw engine::Error("There is no scene MainMenu to open");
  if (!load->IsDone()) co_await engine::NextFrame();
  // The callback holds a handle and not a bare pointer, since the intro may be gone by the time
  // the load completes; the handle then gives null and nothing is called.
  load->OnCompleted([self = engine::Handle<CutsceneIntro>(this)](engine::SceneLoad& done) {
    if (CutsceneIntro* intro = self.TryGet()) intro->OnLoadOperationComplete(done);
  });
}

void CutsceneIntro::OnLoadOperationComplete(engine::SceneLoad& /*load*/) {
  if (core::UIManager* ui = core::UIManager::Initiate()) ui->CloseLoadingSplashScreen();
  GetWorld().UnloadSceneAsync(kSceneName);
  TheScreen(GetWorld()).ShowCursor();
}

void CutsceneIntro::LoadScene_DebugMode() {
  if (core::SoundManager* sound = core::SoundManager::Instance()) sound->PlaySituationMusicClip();
  if (core::UIManager* ui = core::UIManager::Initiate()) ui->CloseLoadingSplashScreen();
  TheScreen(GetWorld()).ShowCursor();
  // Single replaces what is loaded, so no separate unload of the intro is needed here.
  GetWorld().LoadSceneAsync("MainMenu", engine::LoadMode::Single);
}

}  // namespace cutscenes
