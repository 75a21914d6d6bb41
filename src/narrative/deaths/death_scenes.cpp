/*
 * Plays the windows of a hero's death in order and lets the story go on afterwards. The death
 * events reach the handler, which passes them to the live loader; the loader picks a list by the
 * hero's death count and has the window manager show its entries one by one. A first-scene call
 * must come before a next-scene call, because it sets the list that the next one walks. The loader
 * and handler in force are kept per World, so a newer one can take over from an older.
 */
#include "narrative/deaths/death_scenes.h"

#include <algorithm>
#include <array>

#include "core/hero/parameters_manager.h"
#include "core/managers/game_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/world/world.h"
#include "narrative/events.h"

namespace narrative {
namespace {

// The live loader and handler of a World; a newer one replaces an older.
struct LiveDeaths {
  // Handles, not raw pointers: once the component is destroyed, TryGet gives null and callers fall
  // back or do nothing.
  engine::Handle<DeathScenesLoader> Loader;
  engine::Handle<DeathEventHandler> Handler;
};

LiveDeaths& Live(engine::World& world) { return world.Statics<LiveDeaths>(); }

}  // namespace

void DeathEventInfo::Describe(engine::TypeBuilder<DeathEventInfo>& type) {
  type.Field("DeathEventPrefab", &DeathEventInfo::DeathEventPrefab)
      .Field("WasTriggered", &DeathEventInfo::WasTriggered);
}

// Count 1 gives index 0 and count 4 gives index 3, while 0 or 5 throws. The check keeps the result
// inside the four-element array that GetCurrentSceneList indexes with it.
std::size_t DeathSequenceIndex(const std::string& parameterName, int deathCount) {
  if (deathCount < 1 || deathCount > 4) {
    throw engine::NullReferenceError("[DeathScenesLoader] Неверное значение параметра {} = {}!", parameterName,
                                     deathCount);
  }
  return static_cast<std::size_t>(deathCount - 1);
}

// Looks for the first entry whose flag is still false: flags true, false, false give index 1. An
// empty list gives none, as does one with every flag set.
std::optional<std::size_t> NextUntriggered(const std::vector<DeathEventInfo>& sequence) {
  const auto found = std::ranges::find(sequence, false, &DeathEventInfo::WasTriggered);
  if (found == sequence.end()) return std::nullopt;
  return static_cast<std::size_t>(found - sequence.begin());
}

// ---- DeathScenesLoader

void DeathScenesLoader::Describe(engine::TypeBuilder<DeathScenesLoader>& type) {
  using T = DeathScenesLoader;
  type.Field("_deathParameter", &T::_deathParameter)
      .Field("_firstDeathScenes", &T::_firstDeathScenes)
      .Field("_secondDeathScenes", &T::_secondDeathScenes)
      .Field("_thirdDeathScenes", &T::_thirdDeathScenes)
      .Field("_fourthDeathScenes", &T::_fourthDeathScenes)
      .Method("LoadFirstDeathScene", &T::LoadFirstDeathScene)
      .Method("LoadNextScene", &T::LoadNextScene);
}

DeathScenesLoader* DeathScenesLoader::Singletonish(engine::World& world) { return Live(world).Loader.TryGet(); }

void DeathScenesLoader::OnCreate() {
  engine::World& world = GetWorld();
  DeathScenesLoader* older = Live(world).Loader.TryGet();
  // The whole object of the older loader goes, and its OnDestroy closes the window it held.
  if (older != nullptr && older != this) world.Destroy(older->GetObject());
  Live(world).Loader = this;
  // A game that goes back to the menu leaves no death window behind.
  if (core::GameManager* manager = core::GameManager::Instance()) {
    _gameState = manager->OnGameStateChanged.AddListener([this](core::GameState state, core::GameState /*before*/) {
      if (state == core::GameState::PREGAME) CloseDeathPopup(_openedPopup.TryGet());
    });
  }
}

void DeathScenesLoader::OnDestroy() {
  // The listener captures this loader, so it must be cut here; a later state change would
  // otherwise call into a destroyed component.
  _gameState.Disconnect();
  CloseDeathPopup(_openedPopup.TryGet());
}

// Returns a reference to one of this loader's own lists. LoadFirstDeathScene keeps its address, so
// a death count that changes midway does not switch the running sequence.
std::vector<DeathEventInfo>& DeathScenesLoader::GetCurrentSceneList() {
  const core::ParametersManager* hero = core::ParametersManager::Instance();
  if (hero == nullptr) throw engine::NullReferenceError("[DeathScenesLoader] There is no parameters manager");
  const core::Parameter& parameter = *_deathParameter.Get();
  const int count = hero->GetParameterValue(parameter.ParameterName);
  const std::array<std::vector<DeathEventInfo>*, 4> lists{&_firstDeathScenes, &_secondDeathScenes, &_thirdDeathScenes,
                                                          &_fourthDeathScenes};
  return *lists[DeathSequenceIndex(std::string(engine::EnumName(parameter.ParameterName)), count)];
}

void DeathScenesLoader::Show(DeathEventInfo& entry) {
  // Marked before the window is made, so an entry whose window could not be shown still counts as
  // shown and the next call moves past it.
  entry.WasTriggered = true;
  CloseDeathPopup(_openedPopup.TryGet());
  core::UIManager* windows = core::UIManager::Initiate();
  if (windows == nullptr) throw engine::NullReferenceError("[DeathScenesLoader] There is no window manager");
  _openedPopup = windows->ShowDeathPopup(entry.DeathEventPrefab);
}

void DeathScenesLoader::LoadFirstDeathScene() {
  _currentSceneList = &GetCurrentSceneList();
  // Each death is a sequence of its own, also the same death met again after an older game is loaded.
  for (DeathEventInfo& entry : *_currentSceneList) entry.WasTriggered = false;
  engine::LogDebug("[DeathScenesLoader] A death of {} windows", _currentSceneList->size());
  // A death may have no windows; front() on an empty list would be undefined behaviour.
  if (_currentSceneList->empty()) return;
  Show(_currentSceneList->front());
}

void DeathScenesLoader::LoadNextScene() {
  if (_currentSceneList == nullptr) throw engine::NullReferenceError("[DeathScenesLoader] No death has begun");
  const std::optional<std::size_t> next = NextUntriggered(*_currentSceneList);
  if (!next) {
    CloseDeathPopup(_openedPopup.TryGet());
    return;
  }
  GetWorld().GetMessenger().Broadcast(kBlockTextPanelEvent);
  Show((*_currentSceneList)[*next]);
}

void DeathScenesLoader::CloseDeathPopup(engine::Object* deathPopup) {
  if (deathPopup == nullptr) return;
  // Only the held window clears the handle. Destroying some other object leaves the loader still
  // tracking its own window.
  if (deathPopup == _openedPopup.TryGet()) _openedPopup = nullptr;
  GetWorld().Destroy(*deathPopup);
}

// ---- DeathEventHandler

void DeathEventHandler::Describe(engine::TypeBuilder<DeathEventHandler>& /*type*/) {}

void DeathEventHandler::OnCreate() {
  engine::World& world = GetWorld();
  world.DontDestroyOnLoad(GetObject());
  _scenesLoader = world.FindComponent<DeathScenesLoader>(/*includeHidden=*/true);
  Live(world).Handler = this;
  Listen(kDeathEvent, [this] { DeathEventCallback(); });
  Listen(kNextDeathSceneEvent, [this] { NextDeathSceneCallback(); });
}

void DeathEventHandler::OnDestroy() {
  // An older handler destroyed after its replacement was created must not wipe the newer one's
  // entry.
  if (Live(GetWorld()).Handler.TryGet() == this) Live(GetWorld()).Handler = nullptr;
}

// A replaced handler may still be listening, so both callbacks ask this first and stay silent
// unless they belong to the latest handler.
bool DeathEventHandler::IsLive() const { return Live(GetWorld()).Handler.TryGet() == this; }

DeathScenesLoader& DeathEventHandler::Loader() const {
  // The loader found at creation may have been replaced by a newer one since; the live one handles the death.
  if (DeathScenesLoader* live = DeathScenesLoader::Singletonish(GetWorld())) return *live;
  return *_scenesLoader;
}

void DeathEventHandler::DeathEventCallback() {
  if (IsLive()) Loader().LoadFirstDeathScene();
}

void DeathEventHandler::NextDeathSceneCallback() {
  if (IsLive()) Loader().LoadNextScene();
}

// ---- UnlockTextController

void UnlockTextController::Describe(engine::TypeBuilder<UnlockTextController>& type) {
  type.Method("UnlockTextControllerEvent", &UnlockTextController::UnlockTextControllerEvent);
}

void UnlockTextController::UnlockTextControllerEvent() {
  // Sent before the destruction, while this object is still there to give its World and messenger.
  GetWorld().GetMessenger().Broadcast(kOnDeathWindowClosed);
  GetWorld().Destroy(GetObject());
}

}  // namespace narrative
