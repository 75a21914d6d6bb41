/*
 * Opens, replaces and closes the game's windows, popups and tooltips, and keeps a queue of popups
 * that wait their turn. A HUD window goes through ShowWindow and Show, which swap it with the
 * story page; a popup is made by Create, filled through its small interface and usually noted by
 * Record. Queued popups enter by CreateActions and leave one at a time as page turns, hide events
 * and explicit checks run the first action. The current manager is kept in the world's statics,
 * where the story links and the flow find it, so OnCreate must have run before either is used.
 */
#include "core/ui/ui_manager.h"

#include <algorithm>

#include "core/events.h"
#include "core/hero/story_links.h"
#include "core/hero/translation.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/ui/template_paths.h"
#include "engine/base/log.h"
#include "engine/input/input_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/content_access.h"
#include "engine/world/flow.h"
#include "engine/world/templates.h"

namespace core {

namespace {

// SDL's key codes of the two keys the window manager answers.
constexpr int kEscapeKey = 27;
// SDL forms the code of a key that has no character from its scancode, 0x45 for F12, with bit 30
// set: 0x40000000 + 0x45.
constexpr int kF12Key = 0x40000045;
// The object of the page-curl book is found by this tag, hidden or not.
constexpr std::string_view kPageCurlBookTag = "PageCurlBook";

// Kept in the world's statics rather than in a global, so the manager is looked up per world.
// OnCreate fills it and OnDestroy empties it.
struct Instance {
  engine::Handle<UIManager> Manager;
};

// The objects that RegisterGO can find by name, in the order they were registered. Handles may
// outlive their objects, so readers must expect empty ones.
struct Registry {
  std::vector<engine::Handle<engine::Object>> Objects;
};

// For callers that cannot go on without a manager; Initiate is the variant that may return
// nullptr.
UIManager& TheUIManager() {
  UIManager* manager = UIManager::Initiate();
  if (manager == nullptr) throw engine::NullReferenceError("There is no window manager");
  return *manager;
}

// Takes what follows the last slash: "Prefabs/Windows/Popup/EventPopup" gives "EventPopup". A path
// without a slash is returned whole.
std::string NameOfTemplate(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

void ExposeUIManagerOperations(engine::FlowOperations& flow) {
  flow.Expose("UIManager.OpenCaseOfYearWindow", [](std::span<const engine::Value> /*arguments*/) {
    TheUIManager().OpenCaseOfYearWindow();
    return engine::Value();
  });
}

// ---- RegisterGO

void RegisterGO::Register(engine::World& world, engine::Object* object) {
  // Duplicates are not checked for, so an object registered twice holds two entries. A null object
  // adds an empty handle, which Find drops when it reaches it.
  world.Statics<Registry>().Objects.emplace_back(object);
}

// Removes the first matching entry and leaves further ones in place. An object that is not
// registered changes nothing.
void RegisterGO::Unregister(engine::World& world, const engine::Object* object) {
  std::vector<engine::Handle<engine::Object>>& entries = world.Statics<Registry>().Objects;
  const auto found =
      std::ranges::find_if(entries, [object](const engine::Handle<engine::Object>& h) { return h.TryGet() == object; });
  if (found != entries.end()) entries.erase(found);
}

// Searches the registered objects first and the world second. The search also cleans the list,
// dropping dead entries it passes before the match; those behind a match stay until a later search
// reaches them.
engine::Object* RegisterGO::Find(engine::World& world, std::string_view name) {
  std::vector<engine::Handle<engine::Object>>& entries = world.Statics<Registry>().Objects;
  for (std::size_t i = 0; i < entries.size();) {
    engine::Object* object = entries[i].TryGet();
    if (object == nullptr || object->IsDestroyed()) {
      // The index stays put after an erase, because the next entry has moved into this position;
      // advancing would skip it.
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (object->Name() == name) return object;
    ++i;
  }
  engine::Object* shown = world.FindObject(name);
  // Registering the object found lets later searches answer from the list, as long as it lives and
  // keeps its name.
  if (shown != nullptr) Register(world, shown);
  return shown;
}

// Gives the list as it stands, without the cleaning that Find does, so a caller must check each
// handle before using it.
const std::vector<engine::Handle<engine::Object>>& RegisterGO::Entries(engine::World& world) {
  return world.Statics<Registry>().Objects;
}

// ---- UIManager

UIManager* UIManager::Initiate() {
  // Nothing is created here despite the name: without a current world, or before a manager has
  // registered itself, the answer is nullptr.
  if (!engine::World::HasCurrent()) return nullptr;
  return engine::World::Current().Statics<Instance>().Manager.TryGet();
}

// Two described methods lead to members of another name: ShowWindow calls ShowWindowByName, and
// SkipShowPopup calls StartSkipShowPopup. The strings are what a caller by name uses, so they must
// survive a renaming of the members.
void UIManager::Describe(engine::TypeBuilder<UIManager>& type) {
  type.Field("_buildVersion", &UIManager::_buildVersion)
      .Field("DialogCanvas", &UIManager::DialogCanvas)
      .Field("LoadingSplashScreen", &UIManager::LoadingSplashScreen)
      .Field("InDevDialog", &UIManager::InDevDialog)
      .Field("PauseWindow", &UIManager::PauseWindow)
      .Field("BigConsequenceTooltip", &UIManager::BigConsequenceTooltip)
      .Field("ConditionTooltip", &UIManager::ConditionTooltip)
      .Field("NewGameConfirm", &UIManager::NewGameConfirm)
      .Field("TooltipWithTitle", &UIManager::TooltipWithTitle)
      .Field("ObjectiveTooltip", &UIManager::ObjectiveTooltip)
      .Field("EventTooltip", &UIManager::EventTooltip)
      .Field("InsurrectionSideTooltip", &UIManager::InsurrectionSideTooltip)
      .Field("DevWindow", &UIManager::DevWindow)
      .Field("NameRequestPopup", &UIManager::NameRequestPopup)
      .Field("RelationTooltip", &UIManager::RelationTooltip)
      .Field("ParameterValueTooltip", &UIManager::ParameterValueTooltip)
      .Field("SimpleTooltip", &UIManager::SimpleTooltip)
      .Field("SlotEmpty", &UIManager::SlotEmpty)
      .Field("CurrentScenePrefab", &UIManager::CurrentScenePrefab)
      .Field("_characterWindow", &UIManager::_characterWindow)
      .Field("_relationsWindow", &UIManager::_relationsWindow)
      .Field("_familyWindow", &UIManager::_familyWindow)
      .Field("_insurrectionWindow", &UIManager::_insurrectionWindow)
      .Field("_empireWindow", &UIManager::_empireWindow)
      .Field("_workWindow", &UIManager::_workWindow)
      .Field("_mapWindow", &UIManager::_mapWindow)
      .Field("_soulWindow", &UIManager::_soulWindow)
      .Field("_homeWindow", &UIManager::_homeWindow)
      .Field("_destinyWindow", &UIManager::_destinyWindow)
      .Field("IsEscButtonBlocked", &UIManager::IsEscButtonBlocked)
      .Method("ShowWindow", &UIManager::ShowWindowByName)
      .Method("CloseAllTooltips", &UIManager::CloseAllTooltips)
      .Method("ShowPauseMenu", &UIManager::ShowPauseMenu)
      .Method("CallNewGameConfirm", &UIManager::CallNewGameConfirm)
      .Method("BlockHudButtons", &UIManager::BlockHudButtons)
      .Method("CloseLoadingSplashScreen", &UIManager::CloseLoadingSplashScreen)
      .Method("ShowTriggerScenePopupEvent", &UIManager::ShowTriggerScenePopupEvent)
      .Method("ShowCaseOfYearPopupEvent", &UIManager::ShowCaseOfYearPopupEvent)
      .Method("ShowGameFinalsRemindPopup", &UIManager::ShowGameFinalsRemindPopup)
      .Method("ShowInsurrectionSidePopup", &UIManager::ShowInsurrectionSidePopup)
      .Method("ShowGameRestartPopup", &UIManager::ShowGameRestartPopup)
      .Method("LoadPreviousChapterConfirmPopup", &UIManager::LoadPreviousChapterConfirmPopup)
      .Method("ShowRestartOrContinuePopup", &UIManager::ShowRestartOrContinuePopup)
      .Method("ShowExitConfirmationPopup", &UIManager::ShowExitConfirmationPopup)
      .Method("ShowYearIncrementPopup", &UIManager::ShowYearIncrementPopup)
      .Method("ShowInsurrectionDayStagePopup", &UIManager::ShowInsurrectionDayStagePopup)
      .Method("OpenCaseOfYearWindow", &UIManager::OpenCaseOfYearWindow)
      .Method("ShowDeathPopup", &UIManager::ShowDeathPopup)
      .Method("ShowNameRequestPopup", &UIManager::ShowNameRequestPopup)
      .Method("ShowInDevDialog", &UIManager::ShowInDevDialog)
      .Method("ShowLoadingSplashScreen", &UIManager::ShowLoadingSplashScreen)
      .Method("EarnAchievePopupEvent", &UIManager::EarnAchievePopupEvent)
      .Method("CheckPopupActions", &UIManager::CheckPopupActions)
      .Method("HidePopupEventCallback", &UIManager::HidePopupEventCallback)
      .Method("PageFinishEventHandler", &UIManager::PageFinishEventHandler)
      .Method("SkipShowPopup", &UIManager::StartSkipShowPopup);
}

void UIManager::OnCreate() {
  engine::World& world = GetWorld();
  // A manager created later takes the place of an earlier one here. OnDestroy compares against
  // this handle before it clears anything shared.
  world.Statics<Instance>().Manager = this;
  StoryLinks& links = StoryLinks::Of(world);
  // The links look the manager up at each call instead of capturing this one, so they reach
  // whichever manager is current at that moment.
  links.ShowObjective = [](const Objective& objective) { TheUIManager().ShowObjectivePopupEvent(objective); };
  links.SlotEmpty = [] { return TheUIManager().SlotEmpty; };
  for (const engine::Handle<engine::Object>* tooltip :
       {&ParameterValueTooltip, &PauseWindow, &BigConsequenceTooltip, &TooltipWithTitle, &ObjectiveTooltip,
        &RelationTooltip, &ConditionTooltip, &EventTooltip, &SimpleTooltip, &InsurrectionSideTooltip}) {
    // Registered by handle, these objects can be found by name through RegisterGO whether or not
    // they are showing. The pause window is among them, and it is hidden a few lines below.
    RegisterGO::Register(world, tooltip->TryGet());
  }
  // The listener captures this manager, so the connection is stored and OnDestroy must cut it
  // before the manager goes away.
  _hidePopupListener = Events::Of(world).OnHidePopupEvent.AddListener([this] { HidePopupEventCallback(); });
  if (engine::Object* pause = PauseWindow.TryGet()) pause->SetActive(false);
  // Escape starts out blocked whatever value the field was authored with, and Update ignores the
  // key for as long as the flag is set.
  IsEscButtonBlocked = true;
  // The whole reference layout stays in view whatever the shape of the screen.
  if (engine::Canvas* canvas = DialogCanvas.TryGet()) canvas->ScaleMode = engine::CanvasScaleMode::Expand;
}

void UIManager::Start() {
  GameManager* game = GameManager::Instance();
  if (game == nullptr) throw engine::NullReferenceError("[UIManager] There is no game manager to listen to");
  // The label shows the version, which its own text carries; without the developer console it is hidden.
  if (engine::Object* version = _buildVersion.TryGet()) version->SetActive(game->UseDevConsole);
  // Hide receives every state change and picks out the one it acts on. These two connections are
  // handed to Keep, unlike the hide-popup one, which has a member of its own.
  Keep(game->OnGameStateChanged.AddListener(
      [this](const GameState& current, const GameState& previous) { Hide(current, previous); }));
  Keep(game->OnFinishPageTurnEvent.AddListener([this] { PageFinishEventHandler(); }));
}

void UIManager::OnDestroy() {
  _hidePopupListener.Disconnect();
  // If another manager has taken over, the shared handle and the story links belong to it and must
  // stay. The listener above is this manager's own, so it is disconnected in either case.
  if (Initiate() != this) return;
  GetWorld().Statics<Instance>().Manager.Reset();
  StoryLinks& links = StoryLinks::Of(GetWorld());
  links.ShowObjective = nullptr;
  links.SlotEmpty = nullptr;
}

void UIManager::Update() {
  const engine::InputState& input = GetWorld().Statics<engine::InputState>();
  if (input.WasKeyPressed(kEscapeKey) && !IsEscButtonBlocked) ShowPauseMenu();
  // F12 toggles the developer window and does not depend on the Escape block.
  if (input.WasKeyPressed(kF12Key)) {
    if (engine::Object* dev = DevWindow.TryGet()) dev->SetActive(!dev->IsActiveSelf());
  }
}

// ---- Windows

void UIManager::ShowWindow(WindowsList window, engine::Object* button) {
  // Runs before the kind of window is looked at, so tooltips close even for the kinds that open
  // nothing.
  CloseAllTooltips();
  const std::string* chosen = nullptr;
  switch (window) {
    // The chapter has no template of its own: it is the story page that lies under the HUD
    // windows. Showing it means closing the open window, if there is one, and then revealing the
    // page.
    case WindowsList::ChapterWindow: {
      if (engine::Object* open = _openedWindow.TryGet()) {
        ContractOf<IButtonEvents>(*open, "window").OnDeselect();
        GetWorld().Destroy(*open);
        _openedWindow.Reset();
      }
      engine::Object* page = CurrentScenePrefab.TryGet();
      // A page that is already visible is left alone, so the show animation is not played a second
      // time.
      if (page == nullptr || page->IsActiveSelf()) return;
      GetWorld().GetMessenger().Broadcast(kPlayShowAnimationEvent);
      page->SetActive(true);
      return;
    }
    case WindowsList::DestinyWindow:
      chosen = &_destinyWindow;
      break;
    case WindowsList::CharacterWindow:
      chosen = &_characterWindow;
      break;
    case WindowsList::FamilyWindow:
      chosen = &_familyWindow;
      break;
    case WindowsList::RelationWindow:
      chosen = &_relationsWindow;
      break;
    case WindowsList::WindowEmpire:
      chosen = &_empireWindow;
      break;
    case WindowsList::WorkWindow:
      chosen = &_workWindow;
      break;
    case WindowsList::HomeWindow:
      chosen = &_homeWindow;
      break;
    case WindowsList::SoulWindow:
      chosen = &_soulWindow;
      break;
    case WindowsList::MapWindow:
      chosen = &_mapWindow;
      break;
    case WindowsList::InsurrectionWindow:
      chosen = &_insurrectionWindow;
      break;
    // These kinds are not HUD windows and have no template here; the open window stays as it is.
    case WindowsList::MainMenu:
    case WindowsList::GameScene:
    case WindowsList::WarWindow:
      return;
  }
  if (chosen != nullptr) Show(_openedWindow.TryGet(), *chosen, button);
}

// Swaps the open HUD window for another, or closes it when the same one is asked for again. With
// the family window open, a second request for it destroys the window and brings the page back,
// while a request for the map destroys it and opens the map with the page still hidden.
void UIManager::Show(engine::Object* currentWindow, const std::string& newWindow, engine::Object* button) {
  engine::World& world = GetWorld();
  engine::Messenger& messenger = world.GetMessenger();
  messenger.Broadcast(kPlayHideAnimationEventHandler);
  const std::string name = NameOfTemplate(newWindow);
  if (currentWindow != nullptr) {
    // Compared before the window is destroyed, as its name is needed. The match relies on the
    // SetName below, which gives every window opened here the last part of its template path.
    const bool same = currentWindow->Name() == name;
    ContractOf<IButtonEvents>(*currentWindow, "window").OnDeselect();
    world.Destroy(*currentWindow);
    _openedWindow.Reset();
    if (same) {
      if (engine::Object* page = CurrentScenePrefab.TryGet()) page->SetActive(true);
      messenger.Broadcast(kShowBackButtonEvent, false);
      messenger.Broadcast(kPlayShowAnimationEvent);
      // The book may be inactive at this point, so the search by tag has to include hidden
      // objects.
      if (engine::Object* book = world.FindWithTag(kPageCurlBookTag, /*includeHidden=*/true)) book->SetActive(false);
      return;
    }
  }
  if (engine::Object* page = CurrentScenePrefab.TryGet()) page->SetActive(false);
  engine::Object* window = Create(newWindow);
  if (window == nullptr) return;
  window->SetName(name);
  // Recorded before OnSelect runs, so anything that call reaches already finds the new window as
  // the open one.
  _openedWindow = window;
  ContractOf<IButtonEvents>(*window, "window").OnSelect(button);
  messenger.Broadcast(kShowBackButtonEvent, true);
}

// Finds the views by interface, so a new kind of tooltip needs no entry here. ITooltip does not
// tell whether a view is showing; the cast to Component does, and views that are inactive or
// disabled are skipped.
void UIManager::CloseAllTooltips() {
  for (ITooltip* tooltip : GetWorld().FindComponents<ITooltip>()) {
    const auto* component = dynamic_cast<const engine::Component*>(tooltip);
    if (component != nullptr && component->IsActiveAndEnabled()) tooltip->CloseTooltip();
  }
}

void UIManager::Hide(GameState current, GameState previous) {
  // Acts on one transition alone, from RUNNING to PREGAME; a change from any other state into
  // PREGAME leaves the interface untouched. The window and popup are destroyed, but the tooltip is
  // merely hidden and can be shown again.
  if (current != GameState::PREGAME || previous != GameState::RUNNING) return;
  if (engine::Object* window = _openedWindow.TryGet()) GetWorld().Destroy(*window);
  if (engine::Object* popup = _openedPopup.TryGet()) GetWorld().Destroy(*popup);
  if (engine::Object* tooltip = _openedTooltip.TryGet()) tooltip->SetActive(false);
}

// ---- Toggles

void UIManager::ShowPauseMenu() const {
  engine::Object* pause = PauseWindow.TryGet();
  if (pause == nullptr) return;
  // It opens in front of whatever window the story has open, a death's too.
  if (!pause->IsActiveSelf() && pause->Parent() != nullptr) pause->SetSiblingIndex(pause->Parent()->ChildCount() - 1);
  // One call both opens and closes the menu, so a second press of Escape hides it. The move to the
  // front above applies to opening alone.
  pause->SetActive(!pause->IsActiveSelf());
}

void UIManager::CallNewGameConfirm() const {
  if (engine::Object* confirm = NewGameConfirm.TryGet()) confirm->SetActive(!confirm->IsActiveSelf());
}

void UIManager::CloseLoadingSplashScreen() {
  // Works on the splash that ShowLoadingSplashScreen recorded, and does nothing when there is
  // none.
  if (engine::Object* splash = _splashScreen.TryGet()) GetWorld().Destroy(*splash);
}

// ---- Popups

engine::Object* UIManager::Create(std::string_view resourcePath) {
  // Makes an object from a template under the dialog canvas, or at no parent when there is no
  // canvas. The result may be nullptr, so callers must check it before configuring the popup.
  engine::World& world = GetWorld();
  // Accepts both kinds of path: a resource path found in the table is translated, and one not
  // listed is used unchanged as a content path.
  const std::string_view path = ContentPathOf(resourcePath);
  engine::ContentTrees* trees = engine::ContentAccess::Of(world).Trees;
  if (trees == nullptr || !trees->HasTemplate(path)) {
    engine::LogError("[UIManager] There is no template {} to show", path);
    return nullptr;
  }
  engine::Object* parent = DialogCanvas ? &DialogCanvas->GetObject() : nullptr;
  engine::Object* made = nullptr;
  // The pointer is set once Instantiate has returned, so a failure while making the object leaves
  // it null and the caller sees the same result as for an unknown template.
  world.Guard(Path(), fmt::format("making {}", path), [&] { made = &trees->Instantiate(world, path, parent); });
  return made;
}

engine::Object* UIManager::Record(engine::Object* popup) {
  // A failed creation keeps the earlier record. Passing the popup back lets a caller wrap Create
  // and return in one line. One handle is kept, so a newer popup replaces the older one as the
  // popup that Hide would destroy.
  if (popup != nullptr) _openedPopup = popup;
  return popup;
}

// Chooses the method for a kind of popup and unpacks its content. An empty handle means that
// nothing was shown, which ShowPopupForStep uses to keep its step from waiting. Missing content
// gives an empty handle for objectives and events, but an error for interludes and information
// popups.
engine::Handle<engine::Object> UIManager::ShowPopup(PopupsEnum popupType, bool isTutorial, const PopupContent& popup) {
  switch (popupType) {
    case PopupsEnum::TriggerPopoup:
      return ShowTriggerScenePopupEvent();
    case PopupsEnum::CaseOfYearPopup:
      return nullptr;
    case PopupsEnum::CaseOfYearMainPopup:
      return ShowCaseOfYearPopupEvent();
    case PopupsEnum::ObjectivePopup: {
      const Objective* objective = ContentAs<Objective>(popup);
      return objective != nullptr ? ShowObjectivePopupEvent(*objective) : nullptr;
    }
    case PopupsEnum::InterludePopup:
      return ShowInterludePopupEvent(ContentAs<Interlude>(popup));
    case PopupsEnum::InfoPopup:
      return ShowInfoPopupEvent(ContentAs<const InformationPopupContentKeeper>(popup), isTutorial);
    case PopupsEnum::EventPopup: {
      GameEvent* gameEvent = ContentAs<GameEvent>(popup);
      return gameEvent != nullptr ? ShowEventPopupEvent(*gameEvent, /*choiceEvent=*/false) : nullptr;
    }
    case PopupsEnum::ConditionHelpPopup:
      return ShowConditionHelpPopup(ContentAs<const InformationPopupContentKeeper>(popup), isTutorial);
    case PopupsEnum::GameFinalsRemindPopup:
      return ShowGameFinalsRemindPopup();
    case PopupsEnum::InsurrectionSidePopup: {
      if (InsurrectionSideApplies()) return ShowInsurrectionSidePopup();
      // When the choice of side does not apply, no popup will ever close to end the waiting state,
      // so the end is announced here at once.
      GetWorld().GetMessenger().Broadcast(kFinishHideAnimationStateEvents);
      return nullptr;
    }
  }
  return nullptr;
}

// Shows a popup on behalf of a step that waits for it to finish. If none appears, the step would
// have nothing to wait for, so its end is scheduled instead.
engine::Handle<engine::Object> UIManager::ShowPopupForStep(PopupsEnum popupType, const PopupContent& popup) {
  engine::Handle<engine::Object> shown = ShowPopup(popupType, /*isTutorial=*/false, popup);
  // The side popup that does not apply ends its own state instead.
  if (!shown && popupType != PopupsEnum::InsurrectionSidePopup) StartRoutine(EndStepNextFrame());
  return shown;
}

engine::Routine UIManager::EndStepNextFrame() {
  // The frame's delay lets the caller finish the current step before the events of the state are
  // checked.
  co_await engine::NextFrame();
  GetWorld().GetMessenger().Broadcast(kCheckEventsInState);
}

bool UIManager::InsurrectionSideApplies() const {
  const GameManager* game = GameManager::Instance();
  // Both the missing game manager and any chapter other than 5 answer false before the story
  // controller is needed, so its absence is an error in chapter 5 alone.
  if (game == nullptr || game->Chapter() != 5) return false;
  const KeyChapterParametersController* story = KeyChapterParametersController::Initiate();
  if (story == nullptr) throw engine::NullReferenceError("[UIManager] There is no key chapter parameters controller");
  // One unlocked objective is enough. The loop stops there, so if the first is unlocked the second
  // is not looked up, and an unregistered second one raises no error.
  for (const ObjectiveEnum side : {ObjectiveEnum::Мятежник, ObjectiveEnum::ЗащитникИмперии}) {
    const Objective* objective = story->GetObjectiveByName(side);
    if (objective == nullptr) {
      throw engine::NullReferenceError("[UIManager] The objective {} is not registered", engine::EnumName(side));
    }
    if (objective->Unlocked()) return true;
  }
  return false;
}

engine::Handle<engine::Object> UIManager::ShowObjectivePopupEvent(const Objective& objective) {
  engine::Object* popup = Create("Prefabs/Windows/Popup/AchievementPopup");
  if (popup == nullptr) return nullptr;
  engine::World& world = GetWorld();
  ContractOf<IObjectivePopup>(*popup, "objective popup")
      .SetAchievementInfo(objective, Translate(world, objective.TitleTerm()), objective.Icon(), objective.Picture(),
                          Translate(world, objective.DescriptionTerm()));
  return Record(popup);
}

engine::Handle<engine::Object> UIManager::ShowInterludePopupEvent(Interlude* interlude) {
  if (interlude == nullptr) throw engine::NullReferenceError("[UIManager] The interlude popup has no interlude");
  // The interlude replaces the popup on record instead of lying over it. This happens before the
  // new one is made, so the old popup is gone even if the template is missing.
  if (engine::Object* open = _openedPopup.TryGet()) GetWorld().Destroy(*open);
  engine::Object* popup = Create("Prefabs/Windows/Popup/InterludePopup");
  if (popup == nullptr) return nullptr;
  ContractOf<IInterludePopup>(*popup, "interlude popup").ConfigureInterludePopupHandler(*interlude);
  // Marked once the popup has been made and configured; an interlude whose template is missing
  // stays unopened.
  interlude->IsOpened = true;
  return Record(popup);
}

engine::Handle<engine::Object> UIManager::ShowEventPopupEvent(GameEvent& gameEvent, bool choiceEvent) {
  engine::Object* popup = Create("Prefabs/Windows/Popup/EventPopup");
  if (popup == nullptr) return nullptr;
  ContractOf<IEventPopup>(*popup, "event popup").SetContent(gameEvent, choiceEvent);
  return Record(popup);
}

engine::Handle<engine::Object> UIManager::ShowCaseOfYearPopup(const Case& yearCase) {
  engine::Object* popup = Create("Prefabs/Windows/Popup/CaseOfYearPopup");
  if (popup == nullptr) return nullptr;
  ContractOf<ICaseOfYearPopup>(*popup, "case of the year popup").ConfigureCaseOfYearPopupHandler(yearCase);
  return Record(popup);
}

engine::Handle<engine::Object> UIManager::ShowConfirmPopup(const std::string& titleKey, const std::string& mainTextKey,
                                                           const Case* yearCase) {
  engine::Object* popup = Create("Prefabs/Windows/Popup/ConfirmationPopup");
  if (popup == nullptr) return nullptr;
  ContractOf<IConfirmationPopup>(*popup, "confirmation popup").ConfigurePopupHandler(titleKey, mainTextKey, yearCase);
  return Record(popup);
}

engine::Handle<engine::Object> UIManager::ShowTriggerScenePopupEvent() {
  return Record(Create("Prefabs/Windows/Popup/TriggerScenePopup"));
}

// Shows an information popup unless the store already holds a flag under its first title's key. A
// tutorial popup sets the flag: the first call reads 0, shows it and stores 1, and the next reads
// 1 and returns nullptr. A call that is not a tutorial stores 0 and can repeat, but it too is held
// back by a 1. Popups that share a first title share the flag.
engine::Object* UIManager::ShowOnceOnly(std::string_view resourcePath, const InformationPopupContentKeeper* content,
                                        bool tutorial) {
  if (content == nullptr) throw engine::NullReferenceError("[UIManager] The information popup has no content");
  engine::PrefsStore& store = GameServices::Of(GetWorld()).Prefs();
  if (store.GetInt(content->FirstTitleKey, 0) != 0) return nullptr;
  engine::Object* popup = Create(resourcePath);
  if (popup == nullptr) return nullptr;
  ContractOf<IInformationPopup>(*popup, "information popup").SetContentKeeper(*content);
  Record(popup);
  // Written last, so a popup that could not be made or filled does not use up its one showing.
  store.SetInt(content->FirstTitleKey, tutorial ? 1 : 0);
  return popup;
}

engine::Handle<engine::Object> UIManager::ShowInfoPopupEvent(const InformationPopupContentKeeper* content,
                                                             bool tutorial) {
  return ShowOnceOnly("Prefabs/Windows/Popup/InformationPopup", content, tutorial);
}

engine::Handle<engine::Object> UIManager::ShowConditionHelpPopup(const InformationPopupContentKeeper* content,
                                                                 bool tutorial) {
  return ShowOnceOnly("Prefabs/Windows/Popup/ConditionInformationPopup", content, tutorial);
}

engine::Handle<engine::Object> UIManager::ShowCaseOfYearPopupEvent() {
  return Record(Create("Prefabs/Windows/Popup/InformationPopup"));
}

engine::Handle<engine::Object> UIManager::ShowGameFinalsRemindPopup() {
  return Record(Create("Prefabs/Windows/Popup/GameFinalsRemindPopup"));
}

engine::Handle<engine::Object> UIManager::ShowInsurrectionSidePopup() {
  GameManager* game = GameManager::Instance();
  if (game == nullptr) throw engine::NullReferenceError("[UIManager] There is no game manager");
  // The flag means that the popup has been shown before. The waiting state is then ended by the
  // broadcast, as no popup will close to do it.
  if (game->ShowInsurrectionSide) {
    GetWorld().GetMessenger().Broadcast(kFinishHideAnimationStateEvents);
    return nullptr;
  }
  engine::Object* popup = Create("Prefabs/Windows/Popup/InsurrectionSidePopup");
  if (popup == nullptr) return nullptr;
  Record(popup);
  ContractOf<IInsurrectionSidePopup>(*popup, "insurrection side popup").ConfigureToolltip(GetObject());
  // Set after the popup is configured, so a missing template leaves the flag down and a later call
  // can try again.
  game->ShowInsurrectionSide = true;
  return popup;
}

engine::Handle<engine::Object> UIManager::ShowSaveDeleteConfirmPopup(int slotId, engine::Object* saveSlot) {
  engine::Object* popup = Create("Prefabs/Windows/Popup/DeleteSaveSlotConfirmPopup");
  if (popup == nullptr) return nullptr;
  ContractOf<IDeletePopupConfirmation>(*popup, "delete confirmation").ConfigurePopup(slotId, saveSlot);
  return Record(popup);
}

engine::Handle<engine::Object> UIManager::ShowGameRestartPopup() {
  engine::Object* popup = Create("Prefabs/Windows/Popup/GameOverGameRestartPopup");
  if (popup == nullptr) return nullptr;
  ContractOf<IGameOverGameRestartPopup>(*popup, "game restart popup").ConfigurePopup();
  return Record(popup);
}

engine::Handle<engine::Object> UIManager::LoadPreviousChapterConfirmPopup(int chapter) {
  engine::Object* popup = Create("Prefabs/Windows/Popup/LoadPreviousChapterConfirmPopup");
  if (popup == nullptr) return nullptr;
  ContractOf<ILoadPreviousChapterConfirmPopup>(*popup, "previous chapter confirmation").ConfigurePopup(chapter);
  return Record(popup);
}

engine::Handle<engine::Object> UIManager::ShowRestartOrContinuePopup(int chapter) {
  engine::Object* popup = Create("Prefabs/Windows/Popup/RestartOrContinuePopup");
  if (popup == nullptr) return nullptr;
  ContractOf<IRestartOrContinuePopup>(*popup, "restart or continue popup").ConfigurePopup(chapter);
  return Record(popup);
}

// The dialog is returned without being recorded, so it does not replace the popup on record and
// Hide does not destroy it.
engine::Handle<engine::Object> UIManager::ShowExitConfirmationPopup() {
  engine::Object* popup = Create("Prefabs/Windows/Popup/ExitConfirmationPopup");
  if (popup != nullptr) ContractOf<IExitConfirmationPopup>(*popup, "exit confirmation").ConfigurePopup();
  return popup;
}

engine::Handle<engine::Object> UIManager::ShowYearIncrementPopup() {
  return Record(Create("Prefabs/Windows/Popup/YearIncrementPopup"));
}

engine::Handle<engine::Object> UIManager::ShowInsurrectionDayStagePopup() {
  return Record(Create("Prefabs/Windows/Popup/DayTimePopup"));
}

engine::Handle<engine::Object> UIManager::OpenCaseOfYearWindow() {
  // Recorded neither as the open window nor as the open popup, so ShowWindow and Hide leave it
  // alone; the returned handle is the caller's way to it.
  return Create("Prefabs/Windows/HUD_Windows/Window_CaseForYear");
}

engine::Handle<engine::Object> UIManager::ShowDeathPopup(const std::string& templatePath) {
  return Record(Create(templatePath));
}

// The member is a template path and not a live object, so each call makes a new popup, and it is
// not recorded.
engine::Handle<engine::Object> UIManager::ShowNameRequestPopup() { return Create(NameRequestPopup); }

engine::Handle<engine::Object> UIManager::ShowInDevDialog() {
  engine::Object* dialog = Create(InDevDialog);
  if (dialog != nullptr) {
    // Resets the scale the template came with, if the dialog has a rectangle to scale.
    if (auto* rect = dialog->GetComponent<engine::RectTransform>()) rect->Scale = {1, 1};
  }
  return dialog;
}

engine::Handle<engine::Object> UIManager::ShowLoadingSplashScreen() {
  engine::Object* splash = Create(LoadingSplashScreen);
  // Kept apart from the open popup, so a popup shown during loading does not take its place. A
  // failed creation leaves the earlier splash on record for CloseLoadingSplashScreen.
  if (splash != nullptr) _splashScreen = splash;
  return splash;
}

// ---- Pending popups

void UIManager::CreateActions(PopupsEnum popupType, const PopupContent& popup) {
  // At most one popup of each kind may wait, so a second is an error rather than a replacement.
  // Once the first has been taken off the queue, its kind can be added again.
  if (std::ranges::any_of(_showPopupAction, [&](const PendingPopup& p) { return p.Kind == popupType; })) {
    throw engine::Error("[UIManager] A popup of the kind {} is already waiting", engine::EnumName(popupType));
  }
  // The action does not name its own entry: it calls ShowPopup, which takes whatever is first.
  // Popups therefore appear in the order they were added.
  _showPopupAction.push_back({popupType, popup, [this] { ShowPopup(); }});
}

void UIManager::ShowPopup() {
  if (_showPopupAction.empty()) return;
  // A copy, because the entry is erased below before its kind and content are used; a reference
  // would dangle.
  const PendingPopup first = _showPopupAction.front();
  switch (first.Kind) {
    case PopupsEnum::TriggerPopoup:
    case PopupsEnum::ObjectivePopup:
    case PopupsEnum::InterludePopup:
    case PopupsEnum::CaseOfYearMainPopup:
    case PopupsEnum::InfoPopup:
    case PopupsEnum::EventPopup:
    case PopupsEnum::ConditionHelpPopup:
      // Taken off the table first, so that a popup that fails to show does not stay in the way of the others.
      _showPopupAction.erase(_showPopupAction.begin());
      ShowPopup(first.Kind, /*isTutorial=*/false, first.Content);
      return;
    case PopupsEnum::CaseOfYearPopup:
    case PopupsEnum::GameFinalsRemindPopup:
    case PopupsEnum::InsurrectionSidePopup:
      return;
  }
}

void UIManager::RunFirstPendingAction() {
  if (_showPopupAction.empty()) return;
  // Copied before the call, because the action leads to ShowPopup, which may erase the entry that
  // holds it. Running the stored function in place would destroy it while it runs.
  const std::function<void()> action = _showPopupAction.front().Action;
  action();
}

void UIManager::CheckPopupActions() {
  if (_showPopupAction.empty()) {
    // An empty queue means the turn has nothing left to show, so the flow is told to move on.
    // Otherwise one popup is shown and the event waits for a later check.
    engine::TriggerFlowEvent(GetWorld(), FlowMachineBehavior::kFlowTag, "EndOfTurn");
    return;
  }
  RunFirstPendingAction();
}

// Chains the queue: each popup that hides brings up the next. With two waiting, the first hide
// shows one, the second hide shows the other, and the third finds the queue empty and starts the
// scene's animation.
void UIManager::HidePopupEventCallback() {
  if (_showPopupAction.empty()) {
    if (GameManager* game = GameManager::Instance()) game->OnSceneAnimationStart.Invoke();
    return;
  }
  RunFirstPendingAction();
}

void UIManager::PageFinishEventHandler() {
  // With no popup waiting, nothing holds the scene back any longer.
  if (!_isPopupOpened || _showPopupAction.empty()) {
    _isPopupOpened = false;
    if (GameManager* game = GameManager::Instance()) game->OnSceneAnimationStart.Invoke();
    return;
  }
  RunFirstPendingAction();
  // Lowered after the popup is shown, so another page turn takes the branch above and starts the
  // scene even if popups still wait; the hide events carry on with those.
  _isPopupOpened = false;
}

engine::Routine UIManager::SkipShowPopup() {
  // Takes no popup off the queue; after a tenth of a second it just reports the consequence
  // animation as finished, so that whoever waits for it can go on.
  co_await engine::Seconds(0.1);
  GetWorld().GetMessenger().Broadcast(kFinishConsequenceAnimationEvent);
}

}  // namespace core
