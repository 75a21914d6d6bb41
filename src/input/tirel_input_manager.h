#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/assets.h"
#include "engine/input/input_player.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "input/context_settings.h"
#include "input/control_items.h"
#include "input/input_package.h"
#include "input/tirel_context.h"
#include "input/tirel_event_manager.h"

namespace input {

// NOLINTBEGIN(readability-identifier-naming): the names of the requests' fields as scene data knows them

// A request to make a context the one the player works in.
struct SwitchContext {
  // Lower runs first; equal ones run in the order asked.
  int priority = 0;
  std::string contextName;
  SelectOnSwitch select = SelectOnSwitch::Default;
  // A position in the context's items, for Specify.
  int orderIndexToSelect = 0;
  bool savePreviousContext = false;
  // The screen that asked, when one did: a request whose screen has been destroyed since is not carried out.
  engine::Handle<engine::Component> opener;
  bool hasOpener = false;
};

// A request to add an item to its context, or to take it out.
struct ItemInContext {
  engine::Handle<TirelControlItem> item;
  bool toAdd = false;
  bool toRemove = false;
  bool selectNewOnRemove = false;
};

// A request to link items of a context: direction 1 is horizontal, 2 vertical.
struct BuildNavigation {
  std::string contextName;
  int direction = 0;
  int fromOrderIndex = 0;
  int toOrderIndex = 0;
  TirelNavigationConnection connection = TirelNavigationConnection::All;
};

// A request to select the items of an order index in the context on top.
struct SelectItem {
  std::string contextName;
  int orderIndex = 0;
  engine::Handle<TirelControlItem> item;
};

// NOLINTEND(readability-identifier-naming)

// The hub of keyboard and gamepad navigation, one for the whole run: it holds every context by name, the stack of
// contexts that are open (the top one is where the player is working), the event manager that hears the player's
// input, and four queues of requests that anyone may fill at any moment and that it carries out once a frame, always
// in the same order: items joining or leaving contexts, links between items, changes of context, and selections.
// So the stack, the items and their links change at one point of the frame, whatever asked for it and when.
//
// The components of this layer are its callers: control items, hotkeys and scroll items, builders and activators,
// and the calls that scene data binds. Windows do not call it; they carry those components.
//
// In pointer mode (see InputModeSetup) contexts keep their current items but leave the interface's selection alone,
// so that no control is highlighted under a finger; back in navigation mode the selection returns where it was.
class TirelInputManager : public engine::Component {
 public:
  // The contexts made at set-up.
  engine::Asset<TirelContextSettings> conSettings;  // NOLINT(readability-identifier-naming): the authored name
  // The player's authored input map, handed to the input mapping at set-up when given.
  engine::Asset<InputMapAsset> inputMap;  // NOLINT(readability-identifier-naming): in line with conSettings

  static void Describe(engine::TypeBuilder<TirelInputManager>& type);

  // The manager in use: the first one made that still exists, or nullptr.
  static TirelInputManager* Instance();

  // ---- Forwarded to the event manager
  void SubscribeToButton(int actionId, Callback<> callback);
  void SubscribeToButtonUp(int actionId, Callback<> callback);
  void SubscribeToAxis(int actionId, Callback<float> callback);
  void UnsubscribeFromButton(int actionId, const Callback<>& callback);
  void UnsubscribeFromButtonUp(int actionId, const Callback<>& callback);
  void UnsubscribeFromAxis(int actionId, const Callback<float>& callback);
  void EnableGuiControl();
  void DisableGuiControl();
  engine::InputPlayer& InputPlayer() const;
  TirelEventManager& EventManager() const { return *_eventManager; }

  // ---- Requests, carried out in the next pass
  void AddItemToContext(TirelControlItem* item);
  void RemoveItemFromContext(TirelControlItem* item, bool selectNewOnRemove = false, bool removeImmediately = false);
  TirelControlItem* CreateTirelControlItemForButton(engine::Object& button, const std::string& contextName,
                                                    int orderIndex, int actionId, bool allowScaleAnimation = true);
  void ActivateContext(const std::string& contextName, SelectOnSwitch select, int priority = 0,
                       bool savePreviousContext = false);
  // The order index reaches the context as a position in its items, lowest order index first.
  void ActivateContext(const std::string& contextName, int orderIndexToSelect, int priority = 0,
                       bool savePreviousContext = false);
  // Back to the context under the top, at the item it had.
  void PressedCancelButton();
  // Takes back the requests not yet carried out to open a context, as when its screen went before they were.
  void DropSwitchesTo(std::string_view contextName);
  // Marks the request made last as asked for by a screen's component.
  void SetOpenerOfLastSwitch(engine::Component& opener);
  void ReturnToSavedContext();
  void SelectItemInContext(const std::string& contextName, int orderIndex);
  void BuildVerticalNavigationForContext(const std::string& contextName, int fromOrderIndex, int toOrderIndex);
  void BuildHorizontalNavigationForContext(const std::string& contextName, int fromOrderIndex, int toOrderIndex);
  void BuildVerticalNavigationFromTo(const std::string& contextName, int fromOrderIndex, int toOrderIndex,
                                     TirelNavigationConnection connection);
  void BuildHorizontalNavigationFromTo(const std::string& contextName, int fromOrderIndex, int toOrderIndex,
                                       TirelNavigationConnection connection);
  // Links of a grid of rows `width` wide from one order index to another; `height` is not needed.
  void BuildGridNavigation(const std::string& contextName, int width, int height, int fromOrderIndex, int toOrderIndex);

  // ---- At once
  void AddContext(const ContextStruct& settings);
  void AddContextIfNotExist(const std::string& contextName);
  void AddHotkeyToContext(TirelHotkeyItem* hotkey);
  void RemoveHotkeyFromContext(TirelHotkeyItem* hotkey) const;
  void AddScrollRectToContext(TirelScrollRectItem* item);
  void DeactivateSubContext(const std::string& contextName);
  void ForceSetNewSelectedOrderIndex(const std::string& contextName, int orderIndex);
  void UpdateLastSelected(const std::string& contextName);
  std::string SaveCurrentContext(const std::string& defaultContextName = "GameMainContext");
  void ClearAllContexts();
  // Takes an item out of every context that holds it, as it goes.
  void ForgetItem(TirelControlItem* item);

  // ---- Queries. Naming a context that does not exist logs an error and answers false (or -1).
  std::string GetTopContext() const;
  bool ContextInStack(std::string_view contextName) const;
  bool ContextInStackAndReachable(std::string_view contextName) const;
  bool ContextIsActive(std::string_view contextName) const;
  bool ContextIsClickOnSelect(std::string_view contextName) const;
  bool ContextIsButtonControlled(std::string_view targetContext) const;
  int GetSelectedOrderIndexInContext(std::string_view contextName) const;
  // The context of the name, or nullptr, quietly.
  TirelContext* FindContext(std::string_view contextName) const;
  const std::vector<std::string>& ContextStack() const { return _contextStack; }
  const std::string& SavedContext() const { return _savedContext; }

  // ---- Pointer and navigation modes
  void SetPointerMode(bool pointer);
  bool IsPointerMode() const { return _pointerMode; }
  // The control that the selection goes back to when navigation resumes: the current item of the context the
  // player works in, or nullptr.
  engine::Object* SelectionToRestore() const;

 protected:
  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetUp();
  void ProceedAddItems();
  void ProceedBuildNavigations();
  void ProceedSwitchContexts();
  void ProceedSelectItem();
  void UpdateContexts();
  // The context that gives the selection back: the topmost active one of the stack.
  TirelContext* WorkingContext() const;
  TirelContext* Named(std::string_view contextName) const;
  TirelContext& MakeContext(const ContextStruct& settings);
  // Wrappers for the calls that scene data binds, whose C++ forms are overloaded or take defaults.
  void ActivateContextAt(const std::string& contextName, int orderIndexToSelect);
  void ActivateContextWith(const std::string& contextName, SelectOnSwitch select);
  void SelectItemIn(const std::string& contextName, int orderIndex) { SelectItemInContext(contextName, orderIndex); }
  std::string SaveCurrent(const std::string& defaultContextName) { return SaveCurrentContext(defaultContextName); }

  bool _isSetUp = false;
  std::unique_ptr<TirelEventManager> _eventManager;
  std::map<std::string, std::unique_ptr<TirelContext>, std::less<>> _contexts;
  std::vector<std::string> _contextStack;
  std::vector<SwitchContext> _queueSwitchContext;
  std::vector<ItemInContext> _queueItemInContext;
  std::vector<BuildNavigation> _queueBuildNavigation;
  std::vector<SelectItem> _queueSelectItem;
  std::string _savedContext;
  bool _pointerMode = false;
};

}  // namespace input
