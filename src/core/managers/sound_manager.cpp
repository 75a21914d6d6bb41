/*
 * Plays effects at once and changes the story's music through queued fades. A scene component or
 * another part asks for a situation clip, PlaySituationMusicClip queues a MusicSwap for it, and
 * RunSwapQueue, started in OnCreate, awaits the swaps in turn. The main theme goes around the
 * queue and is set directly while the game is in PREGAME. The fades share _musicVolume as their
 * upper limit and _isGateOpen as the sign that one is running. SetMusic and SetVolume apply the
 * player's volumes to the sources and copy them into the game's settings.
 */
#include "core/managers/sound_manager.h"

#include <algorithm>

#include "core/events.h"
#include "core/managers/game_manager.h"
#include "engine/world/flow.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace core {

namespace {

// For callers that cannot work without the manager: a missing instance becomes an error here, so
// they need no null check of their own.
SoundManager& TheSoundManager() {
  SoundManager* manager = SoundManager::Instance();
  if (manager == nullptr) throw engine::NullReferenceError("There is no sound manager");
  return *manager;
}

}  // namespace

// Each operation looks the manager up when it is called, not when it is exposed, so the flow
// reaches the newest instance after a restart has replaced the manager. The empty Value says that
// there is no result.
void ExposeSoundOperations(engine::FlowOperations& flow) {
  flow.Expose("SoundManager.PlayClickSound", [](std::span<const engine::Value> /*arguments*/) {
    TheSoundManager().PlayClickSound();
    return engine::Value();
  });
  flow.Expose("SoundManager.PlayPageTurn", [](std::span<const engine::Value> /*arguments*/) {
    TheSoundManager().PlayPageTurn();
    return engine::Value();
  });
}

// An asset that is not set gives a default clip, which tests as false. PlaySituationMusicClip
// depends on that to fall back to the chapter's music.
engine::SoundClip ClipOf(const engine::Asset<engine::SoundClip>& asset) {
  return asset ? *asset.Get() : engine::SoundClip();
}

// The strings are the names that scene data uses, and some differ from the members, such as
// "efxSource" for EfxSource. Renaming a member leaves them as they are; changing a string breaks
// its tie to the data.
void SoundManager::Describe(engine::TypeBuilder<SoundManager>& type) {
  type.Field("efxSource", &SoundManager::EfxSource)
      .Field("musicSource", &SoundManager::MusicSource)
      .Field("clickSound", &SoundManager::ClickSound)
      .Field("PageTurnSource", &SoundManager::PageTurnSource)
      .Field("PopupSource", &SoundManager::PopupSource)
      .Field("ParameterSource", &SoundManager::ParameterSource)
      .Field("SituationMusicSource", &SoundManager::SituationMusicSource)
      .Field("SFXMusicSource", &SoundManager::SFXMusicSource)
      .Field("SFXPointerEnter", &SoundManager::SFXPointerEnter)
      .Field("SFXPointerExit", &SoundManager::SFXPointerExit)
      .Field("_musicFadeTime", &SoundManager::_musicFadeTime)
      .Field("HUDButtonsClickSoundSFX", &SoundManager::HUDButtonsClickSoundSFX)
      .Field("HudButtonsPointEnterSoundSFX", &SoundManager::HudButtonsPointEnterSoundSFX)
      .Field("ChoiseButtonClickSFX", &SoundManager::ChoiseButtonClickSFX)
      .Field("UIElementsSoundSFX", &SoundManager::UIElementsSoundSFX)
      .Field("InterludeSoundSFX", &SoundManager::InterludeSoundSFX)
      .Field("BlokedButtonSFX", &SoundManager::BlokedButtonSFX)
      .Field("TriggerSoundSFX", &SoundManager::TriggerSoundSFX)
      .Field("TextClickSFX", &SoundManager::TextClickSFX)
      .Field("ParametersChangeSoundSFX", &SoundManager::ParametersChangeSoundSFX)
      .Field("TooltipShowSFX", &SoundManager::TooltipShowSFX)
      .Field("EventTooltipShowSFX", &SoundManager::EventTooltipShowSFX)
      .Field("MainThemeClip", &SoundManager::MainThemeClip)
      .Field("ChildhoodMusicPlaylist", &SoundManager::ChildhoodMusicPlaylist)
      .Field("TeenMusicPlaylist", &SoundManager::TeenMusicPlaylist)
      .Field("YouthMusicPlaylist", &SoundManager::YouthMusicPlaylist)
      .Field("PeaceMusicPlaylist", &SoundManager::PeaceMusicPlaylist)
      .Field("WarMusicPlaylist", &SoundManager::WarMusicPlaylist)
      // Scene data calls these without a clip: each plays its default sound.
      .Method("PlayClickSound", &SoundManager::PlayDefaultClick)
      .Method("PlayPageTurn", &SoundManager::PlayPageTurn)
      .Method("PlayParameterChangeSound", &SoundManager::PlayParameterChangeSound)
      .Method("PlayMusic", &SoundManager::PlayMusic)
      .Method("StopMusicSource", &SoundManager::StopMusicSource)
      .Method("PlayMainTheme", &SoundManager::PlayMainTheme)
      .Method("SetMusic", &SoundManager::SetMusic)
      .Method("SetVolume", &SoundManager::SetVolume);
}

// The base registers this instance first, which also retires an older one. The music source starts
// as the active one, so that SetMusic has a source to act on, and the situation source starts
// silent.
void SoundManager::OnCreate() {
  Singleton::OnCreate();
  _activeAudioSource = MusicSource;
  StartRoutine(RunSwapQueue());
  if (engine::AudioSource* situation = SituationMusicSource.TryGet()) situation->Volume = 0;
}

void SoundManager::Update() {
  if (const GameManager* game = GameManager::Instance();
      game != nullptr && game->CurrentGameState() == GameState::PREGAME) {
    // Runs on every frame of PREGAME; PlayMainTheme returns early once the theme is set, so the
    // repeated call does not start it again.
    PlayMainTheme();
  }
}

// The only consumer of the queue. Because it awaits each swap to its end before taking the next,
// two queued swaps never fade the music source at the same time.
engine::Routine SoundManager::RunSwapQueue() {
  while (true) {
    if (_musicSwapQueue.empty()) {
      // An empty queue has to yield here; without the wait the loop would spin forever inside one
      // frame.
      co_await engine::NextFrame();
      continue;
    }
    // The swap leaves the queue before it runs, so QueuedSwaps counts the waiting ones and not the
    // one in progress.
    engine::Routine swap = std::move(_musicSwapQueue.front());
    _musicSwapQueue.pop_front();
    co_await std::move(swap);
  }
}

// The source has to be assigned, as the handle is used without a check. A second clip on the same
// source replaces the first, while clips on different sources overlap.
void SoundManager::PlayOn(const engine::Handle<engine::AudioSource>& source, const engine::SoundClip& clip) const {
  engine::AudioSource& audio = *source;
  audio.SetClip(clip);
  audio.Play();
}

void SoundManager::PlaySingle(const engine::SoundClip& clip) { PlayOn(EfxSource, clip); }
void SoundManager::PlayPointerEnterClip(const engine::SoundClip& clip) { PlayOn(SFXPointerEnter, clip); }
void SoundManager::PlayPointerExitClip(const engine::SoundClip& clip) { PlayOn(SFXPointerExit, clip); }
void SoundManager::PlayParameterChangeSound() { PlayOn(ParameterSource, ClipOf(ParametersChangeSoundSFX)); }
void SoundManager::PlaySceneSFX(const engine::SoundClip& clip) { PlayOn(SFXMusicSource, clip); }
void SoundManager::PlayPopupSound(const engine::SoundClip& clip) {
  PlayOn(PopupSource, clip ? clip : ClipOf(TriggerSoundSFX));
}
void SoundManager::PlayClickSound(const engine::SoundClip& clip) {
  PlayOn(ClickSound, clip ? clip : ClipOf(HUDButtonsClickSoundSFX));
}
void SoundManager::PlayPageTurn() { PlayOn(PageTurnSource, ClipOf(TextClickSFX)); }

void SoundManager::PlayMusic() const { MusicSource->Play(); }

void SoundManager::StopMusicSource() const { MusicSource->Stop(); }

void SoundManager::PlayMainTheme() {
  engine::AudioSource& music = *MusicSource;
  const engine::SoundClip theme = ClipOf(MainThemeClip);
  // Compares clips rather than asking whether the source plays, so a theme stopped through
  // StopMusicSource is not started again from here.
  if (music.Clip() == theme) return;
  if (engine::AudioSource* situation = SituationMusicSource.TryGet()) {
    situation->Stop();
    situation->Volume = 0;
  }
  // Sets the full music volume directly, since a fade may have left the source quieter.
  music.Volume = _musicVolume;
  music.SetClip(theme);
  music.Play();
  _activeAudioSource = MusicSource;
}

// Without a game manager the chapter counts as 0 and the main theme is the answer. The error below
// can therefore read game->Chapter(): a playlist is chosen only for chapters 1 to 5, which need a
// manager.
engine::SoundClip SoundManager::GetChapterMusic() const {
  const GameManager* game = GameManager::Instance();
  const std::vector<Clip>* playlist = nullptr;
  switch (game != nullptr ? game->Chapter() : 0) {
    case 1:
      playlist = &ChildhoodMusicPlaylist;
      break;
    case 2:
      playlist = &TeenMusicPlaylist;
      break;
    case 3:
      playlist = &YouthMusicPlaylist;
      break;
    case 4:
      playlist = &PeaceMusicPlaylist;
      break;
    case 5:
      playlist = &WarMusicPlaylist;
      break;
    default:
      return ClipOf(MainThemeClip);
  }
  if (playlist->empty()) throw engine::Error("[SoundManager] The music of chapter {} is empty", game->Chapter());
  return ClipOf(playlist->front());
}

// The check looks at the clip the source holds now, not at those still queued. Two quick requests
// for the same new clip thus both enter the queue, and the second ends at MusicSwap's first line.
// An empty chapter playlist throws before anything is queued.
void SoundManager::PlaySituationMusicClip(const engine::SoundClip& clip) {
  const engine::AudioSource& music = *MusicSource;
  if (clip) {
    if (music.Clip() != clip) _musicSwapQueue.push_back(MusicSwap(MusicSource, clip));
    return;
  }
  engine::SoundClip chapter = GetChapterMusic();
  if (music.Clip() != chapter) _musicSwapQueue.push_back(MusicSwap(MusicSource, std::move(chapter)));
}

// The handle and the clip are taken by value because the routine outlives the call that queued it;
// a reference could dangle by the time its turn comes.
engine::Routine SoundManager::MusicSwap(engine::Handle<engine::AudioSource> source, engine::SoundClip clip) {
  // Checked again because an earlier swap may have brought in the same clip while this one waited.
  if (source->Clip() == clip) co_return;
  const float start = source->Volume;
  _isGateOpen = false;
  // Each frame takes off a share of the starting volume, so the pace does not depend on how loud
  // the music was. With a start of 0.8, a fade time of 1 and frames of 0.1 seconds, each step is
  // 0.08 and the ninth reaches 0.08, which ends the loop. A source already at 0.1 or below
  // switches at once.
  while (source->Volume > 0.1F) {
    source->Volume -= start * static_cast<float>(GetWorld().DeltaTime()) / _musicFadeTime;
    co_await engine::EndOfFrame();
  }
  source->SetClip(clip);
  source->Play();
  // The limit is read anew on each pass, so a volume set during the fade moves its end. At a music
  // volume of 0 the loop does not run.
  while (source->Volume < _musicVolume) {
    // The fade ends on the music volume itself, never above what the player chose.
    source->Volume =
        std::min(_musicVolume, source->Volume + static_cast<float>(GetWorld().DeltaTime()) * _musicFadeTime);
    co_await engine::EndOfFrame();
  }
  _isGateOpen = true;
}

engine::Routine SoundManager::SmoothTrackSwapper(engine::Handle<engine::AudioSource> first,
                                                 engine::Handle<engine::AudioSource> second, engine::SoundClip clip) {
  const float start = first->Volume;
  // Silenced before the first source fades, so that the new clip starts from nothing. The first
  // source ends at volume 0 but is not stopped.
  second->Volume = 0;
  _isGateOpen = false;
  while (first->Volume > 0) {
    first->Volume = std::max(0.0F, first->Volume - start * static_cast<float>(GetWorld().DeltaTime()) / _musicFadeTime);
    co_await engine::NextFrame();
  }
  second->SetClip(clip);
  second->Play();
  while (second->Volume < _musicVolume) {
    second->Volume =
        std::min(_musicVolume, second->Volume + static_cast<float>(GetWorld().DeltaTime()) * _musicFadeTime);
    co_await engine::NextFrame();
  }
  _isGateOpen = true;
}

// Falls in a straight line to exactly 0 over fadeTime seconds. From 0.5 with a fade time of 2 and
// frames of 0.5 seconds, each step is 0.125 and the fourth reaches 0. The clamp keeps a long frame
// from giving a negative volume.
engine::Routine SoundManager::DecreaseVolumeRoutine(engine::Handle<engine::AudioSource> source, float fadeTime) {
  const float start = source->Volume;
  _isGateOpen = false;
  while (source->Volume > 0) {
    source->Volume = std::max(0.0F, source->Volume - start * static_cast<float>(GetWorld().DeltaTime()) / fadeTime);
    co_await engine::NextFrame();
  }
  _isGateOpen = true;
}

// Rises from the volume the source already has, so a caller wanting a fade from silence sets it to
// 0 first. A source at or above the music volume is left as it is, and the flags are set without a
// wait.
engine::Routine SoundManager::IncreaseVolumeRoutine(engine::Handle<engine::AudioSource> source, float fadeTime) {
  _isGateOpen = false;
  while (source->Volume < _musicVolume) {
    source->Volume = std::min(_musicVolume, source->Volume + static_cast<float>(GetWorld().DeltaTime()) * fadeTime);
    co_await engine::NextFrame();
  }
  _crossFadeEnded = true;
  _isGateOpen = true;
}

// Moves the active role without touching the volume. While a window's own source has that role,
// SetMusic changes no source's volume.
void SoundManager::SmoothVolumeIncrease(engine::AudioSource& source) { _activeAudioSource = &source; }

void SoundManager::SmoothVolumeDecrease(engine::AudioSource& /*source*/) {}

bool SoundManager::CheckCurrentSituationClip(const engine::AudioSource& source, const engine::SoundClip& clip) const {
  return source.Clip() == clip;
}

void SoundManager::PlayChapterPlaylist(const std::vector<Clip>& /*clips*/) {
  const engine::AudioSource& music = *MusicSource;
  if (!music.IsPlaying() || music.Clip() == ClipOf(MainThemeClip)) _crossFadeEnded = false;
}

// The value is kept even when no source takes it, because later fades and PlayMainTheme read
// _musicVolume.
void SoundManager::SetMusic(float volume) {
  _musicVolume = volume;
  if (GameManager* game = GameManager::Instance()) game->GameSettings.MusicVolume = volume;
  engine::AudioSource* active = _activeAudioSource.TryGet();
  if (active != nullptr && (active == MusicSource.TryGet() || active == SituationMusicSource.TryGet())) {
    active->Volume = volume;
  }
}

void SoundManager::SetVolume(float volume) {
  // The music and situation sources are left out, as their volume belongs to SetMusic. Sources
  // that are not assigned are passed over.
  for (const auto* source : {&ClickSound, &EfxSource, &PageTurnSource, &PopupSource, &ParameterSource, &SFXMusicSource,
                             &SFXPointerEnter, &SFXPointerExit}) {
    if (engine::AudioSource* audio = source->TryGet()) audio->Volume = volume;
  }
  if (GameManager* game = GameManager::Instance()) game->GameSettings.SoundVolume = volume;
}

// ---- Scene components

void ChangeMusicSource::Describe(engine::TypeBuilder<ChangeMusicSource>& type) {
  type.Field("_situationAudioClip", &ChangeMusicSource::_situationAudioClip);
}

void ChangeMusicSource::Start() {
  // Without a clip the event leaves the music alone, unlike ChangeMusicSourceWithoutStateMachine,
  // which passes the empty clip on and so brings back the chapter's music.
  _listening = engine::TheMessenger(*this).Listen(kStartGameSetupStateEvent, std::function<void()>([this] {
                                                    _isInitialized = true;
                                                    _listening.Disconnect();
                                                    if (_situationAudioClip)
                                                      TurnSituationMusicSoure(*_situationAudioClip.Get());
                                                  }));
}

// The listener captures this, so the connection must not outlive the component, even when the
// event never came.
void ChangeMusicSource::OnDestroy() { _listening.Disconnect(); }

void ChangeMusicSource::TurnSituationMusicSoure(const engine::SoundClip& situationClip) {
  TheSoundManager().PlaySituationMusicClip(situationClip);
}

void ChangeMusicSourceWithoutStateMachine::Describe(engine::TypeBuilder<ChangeMusicSourceWithoutStateMachine>& type) {
  type.Field("_situationAudioClip", &ChangeMusicSourceWithoutStateMachine::_situationAudioClip)
      .Method("InitializationScene", &ChangeMusicSourceWithoutStateMachine::InitializationScene);
}

void ChangeMusicSourceWithoutStateMachine::InitializationScene() {
  // Start and scene data may both call this; exchange sets the flag and returns its old value, so
  // the first call wins. The flag is set before the request, so a request that throws is not
  // repeated.
  if (std::exchange(_isInitialized, true)) return;
  TurnSituationMusicSoure(ClipOf(_situationAudioClip));
}

void ChangeMusicSourceWithoutStateMachine::TurnSituationMusicSoure(const engine::SoundClip& situationClip) {
  TheSoundManager().PlaySituationMusicClip(situationClip);
}

}  // namespace core
