#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/managers/game_manager.h"
#include "core/ui/popup_contracts.h"
#include "engine/ui/canvas.h"
#include "engine/world/component.h"
#include "engine/world/routine.h"

namespace core {

VOSTEL_ENUM(PopupsEnum, TriggerPopoup, ObjectivePopup, InterludePopup, CaseOfYearPopup, CaseOfYearMainPopup, InfoPopup,
            EventPopup, ConditionHelpPopup, GameFinalsRemindPopup, InsurrectionSidePopup)
VOSTEL_ENUM(WindowsList, MainMenu, ChapterWindow, DestinyWindow, GameScene, CharacterWindow, FamilyWindow,
            RelationWindow, WindowEmpire, WorkWindow, HomeWindow, WarWindow, SoulWindow, MapWindow, InsurrectionWindow)

// Gives the story's flow the case-of-the-year window.
void ExposeUIManagerOperations(engine::FlowOperations& flow);

// A registry of named scene objects in which the tooltip handler finds the tooltip views by name, since a hidden
// object cannot be found among the shown ones. It lasts the whole run (the World) and does not test for
// duplicates: the first registered live object of a name is found. Entries whose object has gone stay until a
// lookup passes them.
struct RegisterGO {
  static void Register(engine::World& world, engine::Object* object);
  // Removes the first entry of the object.
  static void Unregister(engine::World& world, const engine::Object* object);
  // The first live registered object of the name, pruning the gone ones it passes; else a shown object of the name
  // in the loaded scenes, which is registered from then on; else nullptr.
  static engine::Object* Find(engine::World& world, std::string_view name);
  static const std::vector<engine::Handle<engine::Object>>& Entries(engine::World& world);
};

// What a popup is given to show. The kind of popup says which of these it takes; another is passed as nothing.
using PopupContent =
    std::variant<std::monostate, Objective*, Interlude*, const InformationPopupContentKeeper*, GameEvent*>;

// The content if it is of that kind, else nullptr.
template <class T>
T* ContentAs(const PopupContent& content) {
  if (const auto* held = std::get_if<T*>(&content)) return *held;
  return nullptr;
}

// The one component that puts windows and popups on the screen above the story. It keeps at most one HUD window
// open, in place of the story page; makes popups from their templates under its dialog canvas and remembers the last
// one; holds the popups waiting their turn; toggles the pause window on escape and the developer window on F12; and
// clears windows and popups when the game goes back from a story to the title screens. It also passes the page's
// turn on to the scene: when no popup holds the scene back, a finished page turn starts the scene's animation.
class UIManager : public engine::Component {
 public:
  // The current instance; the newest one wins.
  static UIManager* Initiate();

  engine::Handle<engine::Canvas> DialogCanvas;
  // Templates, by content path.
  std::string LoadingSplashScreen;
  std::string InDevDialog;
  std::string NameRequestPopup;
  engine::Handle<engine::Object> PauseWindow;
  engine::Handle<engine::Object> BigConsequenceTooltip;
  engine::Handle<engine::Object> ConditionTooltip;
  engine::Handle<engine::Object> NewGameConfirm;
  engine::Handle<engine::Object> TooltipWithTitle;
  engine::Handle<engine::Object> ObjectiveTooltip;
  engine::Handle<engine::Object> EventTooltip;
  engine::Handle<engine::Object> InsurrectionSideTooltip;
  engine::Handle<engine::Object> DevWindow;
  engine::Handle<engine::Object> RelationTooltip;
  engine::Handle<engine::Object> ParameterValueTooltip;
  engine::Handle<engine::Object> SimpleTooltip;
  // Story pages stay transparent until it is true, so it starts so.
  bool SlotEmpty = true;
  // The root of the page on screen; scene controllers and chapter books set it to themselves.
  engine::Handle<engine::Object> CurrentScenePrefab;
  bool IsEscButtonBlocked = true;

  static void Describe(engine::TypeBuilder<UIManager>& type);

  engine::Object* OpenedWindow() const { return _openedWindow.TryGet(); }
  engine::Object* OpenedPopup() const { return _openedPopup.TryGet(); }
  engine::Object* OpenedTooltip() const { return _openedTooltip.TryGet(); }
  void SetOpenedTooltip(engine::Object* tooltip) { _openedTooltip = tooltip; }
  bool IsButtonsBlocked() const { return _isButtonsBlocked; }
  bool IsPopupOpened() const { return _isPopupOpened; }
  void SetIsPopupOpened(bool opened) { _isPopupOpened = opened; }

  // ---- Windows
  void ShowWindow(WindowsList window, engine::Object* button);
  // Opens the window of a template, or closes it when it is the one open.
  void Show(engine::Object* currentWindow, const std::string& newWindow, engine::Object* button);
  void CloseAllTooltips();
  void Hide(GameState current, GameState previous);

  // ---- Toggles and flags
  void ShowPauseMenu() const;
  void CallNewGameConfirm() const;
  void BlockHudButtons(bool blocked) { _isButtonsBlocked = blocked; }
  void CloseLoadingSplashScreen();

  // ---- Popups: each returns the popup it made, or nullptr when it showed none.
  engine::Handle<engine::Object> ShowPopup(PopupsEnum popupType, bool isTutorial, const PopupContent& popup);
  // As ShowPopup, for a step of a scene's state machine: when nothing is shown, the step ends in the next frame,
  // as the popup's closing would have ended it.
  engine::Handle<engine::Object> ShowPopupForStep(PopupsEnum popupType, const PopupContent& popup);
  engine::Handle<engine::Object> ShowTriggerScenePopupEvent();
  engine::Handle<engine::Object> ShowObjectivePopupEvent(const Objective& objective);
  engine::Handle<engine::Object> ShowObjective(const Objective& objective) {
    return ShowObjectivePopupEvent(objective);
  }
  // Destroys the popup that is open first, and marks the interlude opened.
  engine::Handle<engine::Object> ShowInterludePopupEvent(Interlude* interlude);
  engine::Handle<engine::Object> ShowEventPopupEvent(GameEvent& gameEvent, bool choiceEvent);
  engine::Handle<engine::Object> ShowCaseOfYearPopup(const Case& yearCase);
  engine::Handle<engine::Object> ShowPopup(const Case& yearCase) { return ShowCaseOfYearPopup(yearCase); }
  engine::Handle<engine::Object> ShowConfirmPopup(const std::string& titleKey, const std::string& mainTextKey,
                                                  const Case* yearCase);
  engine::Handle<engine::Object> ShowInfoPopupEvent(const InformationPopupContentKeeper* content, bool tutorial);
  engine::Handle<engine::Object> ShowConditionHelpPopup(const InformationPopupContentKeeper* content, bool tutorial);
  engine::Handle<engine::Object> ShowCaseOfYearPopupEvent();
  engine::Handle<engine::Object> ShowGameFinalsRemindPopup();
  engine::Handle<engine::Object> ShowInsurrectionSidePopup();
  engine::Handle<engine::Object> ShowSaveDeleteConfirmPopup(int slotId, engine::Object* saveSlot);
  engine::Handle<engine::Object> ShowGameRestartPopup();
  engine::Handle<engine::Object> LoadPreviousChapterConfirmPopup(int chapter);
  engine::Handle<engine::Object> ShowRestartOrContinuePopup(int chapter);
  engine::Handle<engine::Object> ShowExitConfirmationPopup();
  engine::Handle<engine::Object> ShowYearIncrementPopup();
  engine::Handle<engine::Object> ShowInsurrectionDayStagePopup();
  engine::Handle<engine::Object> OpenCaseOfYearWindow();
  // The death sequence's windows, by template path.
  engine::Handle<engine::Object> ShowDeathPopup(const std::string& templatePath);
  engine::Handle<engine::Object> ShowNameRequestPopup();
  engine::Handle<engine::Object> ShowInDevDialog();
  engine::Handle<engine::Object> ShowLoadingSplashScreen();
  void EarnAchievePopupEvent() {}

  // ---- Pending popups
  // Throws when the kind is already pending.
  void CreateActions(PopupsEnum popupType, const PopupContent& popup);
  std::size_t PendingPopups() const { return _showPopupAction.size(); }
  // Shows the first pending popup.
  void ShowPopup();
  void CheckPopupActions();
  void HidePopupEventCallback();
  void PageFinishEventHandler();
  // Waits a tenth of a second, then lets the consequence animation finish.
  engine::Routine SkipShowPopup();

 protected:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct PendingPopup {
    PopupsEnum Kind;
    PopupContent Content;
    std::function<void()> Action;
  };

  // Makes a copy of a template under the dialog canvas; nullptr, with an error logged, when there is none.
  engine::Object* Create(std::string_view resourcePath);
  engine::Object* Record(engine::Object* popup);
  engine::Object* ShowOnceOnly(std::string_view resourcePath, const InformationPopupContentKeeper* content,
                               bool tutorial);
  engine::Routine EndStepNextFrame();
  // In chapter 5 once the hero has taken a side; throws when a side's objective is not registered.
  bool InsurrectionSideApplies() const;
  void RunFirstPendingAction();
  void StartSkipShowPopup() { StartRoutine(SkipShowPopup()); }
  void ShowWindowByName(WindowsList window) { ShowWindow(window, nullptr); }

  // The label of the application's version.
  engine::Handle<engine::Object> _buildVersion;
  // The HUD windows' templates, by content path.
  std::string _characterWindow;
  std::string _relationsWindow;
  std::string _familyWindow;
  std::string _insurrectionWindow;
  std::string _empireWindow;
  std::string _workWindow;
  std::string _mapWindow;
  std::string _soulWindow;
  std::string _homeWindow;
  std::string _destinyWindow;
  engine::Handle<engine::Object> _openedWindow;
  bool _isButtonsBlocked = false;
  engine::Handle<engine::Object> _openedPopup;
  engine::Handle<engine::Object> _openedTooltip;
  bool _isPopupOpened = false;
  std::vector<PendingPopup> _showPopupAction;
  engine::Handle<engine::Object> _splashScreen;
  engine::Connection _hidePopupListener;
};

// The interface of a popup's configuring component, or an error naming the popup when it has none.
template <class Contract>
Contract& ContractOf(engine::Object& popup, std::string_view contract) {
  if (auto* found = popup.GetComponentInChildren<Contract>(/*includeHidden=*/true)) return *found;
  throw engine::Error("{} has no component that is a {}", popup.Path(), contract);
}

}  // namespace core
