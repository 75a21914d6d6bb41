/*
 * Lets scene content open popups through the window manager, either directly after a delay or by
 * way of a broadcast. ShowPopupEvent sends the message and each ShowPopupEventHandler listening
 * for it answers with its own popup. The triggers with an authored key turn it into content
 * through PopupContentSource at the moment of showing. The window manager is required throughout,
 * and its absence raises an exception.
 */
#include "ui/popups/popup_triggers.h"

#include <algorithm>

#include "core/managers/game_manager.h"
#include "core/managers/resource_loader.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "engine/world/world.h"
#include "ui/popups/popup_events.h"

namespace ui {

namespace {

core::UIManager& TheUIManager() {
  core::UIManager* windows = core::UIManager::Initiate();
  if (windows == nullptr) throw engine::NullReferenceError("There is no window manager");
  return *windows;
}

// The registered game events answer to the keys of their assets.
core::GameEvent* RegisteredGameEvent(const std::string& key) {
  // Searches the story's own list by reference, so the result points at the registered event
  // itself and not at a copy. Without a story controller, or with an unknown key, the result is
  // null.
  core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
  if (story == nullptr) return nullptr;
  auto& events = story->AllGameEvents();
  const auto found = std::ranges::find(events, key, &core::GameEvent::AssetName);
  return found != events.end() ? &*found : nullptr;
}

}  // namespace

// An empty result is the variant's std::monostate, which ShowPopupEventHandler tests for. The
// other results are pointers, so what they point at must outlive their use by the popup.
core::PopupContent PopupContentSource::Resolve(engine::World& world, core::PopupsEnum kind, const std::string& key) {
  if (key.empty()) return {};
  core::ResourceLoader& loader = core::ResourceLoader::Of(world);
  switch (kind) {
    case core::PopupsEnum::ObjectivePopup:
      if (core::Objective* objective = loader.LoadObjective(world, key)) return objective;
      return {};
    case core::PopupsEnum::EventPopup:
      if (core::GameEvent* gameEvent = RegisteredGameEvent(key)) return gameEvent;
      return {};
    case core::PopupsEnum::InterludePopup: {
      const auto interlude = loader.LoadAsset<core::Interlude>(world, key);
      if (!interlude) return {};
      // The returned pointer leads into this source, so it holds only while the trigger lives, and
      // the next interlude resolved here replaces the contents.
      _interlude = *interlude.Get();
      return &*_interlude;
    }
    // Any other kind, the trigger popup included, reads its key as information content.
    default: {
      const auto content = loader.LoadAsset<core::InformationPopupContentKeeper>(world, key);
      if (!content) return {};
      return content.Get();
    }
  }
}

// ---- PopupShowerOnEnable

void PopupShowerOnEnable::Describe(engine::TypeBuilder<PopupShowerOnEnable>& type) {
  type.Field("PopupType", &PopupShowerOnEnable::PopupType)
      .Field("ScriptableObjectComponent", &PopupShowerOnEnable::ScriptableObjectComponent)
      .Field("IsTutorial", &PopupShowerOnEnable::IsTutorial)
      .Field("Delay", &PopupShowerOnEnable::Delay)
      .Method("ShowPopup", &PopupShowerOnEnable::ShowPopup);
}

void PopupShowerOnEnable::OnEnable() {
  // Only the call is scheduled here; the content is looked up when the delay ends.
  CallLater(
      Delay, [this] { ShowPopup(); }, "ShowPopup");
}

void PopupShowerOnEnable::ShowPopup() {
  // Shows the popup even when no content was found, unlike ShowPopupEventHandler.
  TheUIManager().ShowPopup(PopupType, IsTutorial, _content.Resolve(GetWorld(), PopupType, ScriptableObjectComponent));
}

// ---- ShowPopupEvent

void ShowPopupEvent::Describe(engine::TypeBuilder<ShowPopupEvent>& type) {
  type.Field("EventDelay", &ShowPopupEvent::EventDelay).Method("SendEvent", &ShowPopupEvent::SendEvent);
}

void ShowPopupEvent::OnEnable() {
  CallLater(
      EventDelay, [this] { SendEvent(); }, "SendEvent");
}

void ShowPopupEvent::SendEvent() { GetWorld().GetMessenger().Broadcast(kShowPopupEvent); }

// ---- ShowPopupEventHandler

void ShowPopupEventHandler::Describe(engine::TypeBuilder<ShowPopupEventHandler>& type) {
  type.Field("PopupType", &ShowPopupEventHandler::PopupType)
      .Field("ScriptableObjectComponent", &ShowPopupEventHandler::ScriptableObjectComponent)
      .Field("IsTutorial", &ShowPopupEventHandler::IsTutorial);
}

void ShowPopupEventHandler::Start() {
  // Listening begins in Start, so a message broadcast earlier is missed.
  Listen(kShowPopupEvent, [this] { ShowPopupEventHandlerCallback(); });
}

void ShowPopupEventHandler::ShowPopupEventHandlerCallback() {
  const core::PopupContent content = _content.Resolve(GetWorld(), PopupType, ScriptableObjectComponent);
  const bool hasContent = !std::holds_alternative<std::monostate>(content);
  // An objective popup whose key finds nothing stops here, while a TriggerPopoup with the same
  // empty content goes on.
  if (!hasContent && PopupType != core::PopupsEnum::TriggerPopoup) return;
  TheUIManager().ShowPopup(PopupType, IsTutorial, content);
}

// ---- CaseOfYearPopupInvoker

void CaseOfYearPopupInvoker::Describe(engine::TypeBuilder<CaseOfYearPopupInvoker>& type) {
  type.Field("CaseOfYearPopup", &CaseOfYearPopupInvoker::CaseOfYearPopup)
      .Method("InvokePopup", &CaseOfYearPopupInvoker::InvokePopup);
}

void CaseOfYearPopupInvoker::InvokePopup() const {
  // Where other triggers pass IsTutorial, this passes whether CaseOfYearPopup is set; the object
  // itself is not handed over.
  TheUIManager().ShowPopup(core::PopupsEnum::CaseOfYearMainPopup, CaseOfYearPopup.TryGet() != nullptr, {});
}

// ---- ShowInformationPopup

void ShowInformationPopup::Describe(engine::TypeBuilder<ShowInformationPopup>& type) {
  type.Field("_forceShow", &ShowInformationPopup::_forceShow);
}

void ShowInformationPopup::Start() {
  // Marked as open before the event below is raised, so its listeners already find that state.
  TheUIManager().SetIsPopupOpened(true);
  if (!_forceShow) return;
  core::GameManager* manager = core::GameManager::Instance();
  if (manager == nullptr) throw engine::NullReferenceError("There is no game manager");
  manager->OnFinishPageTurnEvent.Invoke();
}

}  // namespace ui
