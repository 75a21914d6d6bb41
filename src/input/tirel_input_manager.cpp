/*
 * Keeps the navigation contexts by name, and a stack of the names that are open, the last being on
 * top. Requests to join or leave a context, build links, switch context or select an item wait in
 * queues, and Update works through them once per frame in a fixed order before the contexts do
 * their own upkeep. Hotkeys, scroll views, deactivation and clearing take effect at once. SetUp
 * creates the event manager, so the forwarded subscriptions and every new context depend on it
 * having run.
 */
#include "input/tirel_input_manager.h"

#include <algorithm>
#include <exception>

#include "engine/base/log.h"
#include "engine/world/world.h"

namespace input {
namespace {

// Kept in the world's statics, so the first manager is remembered per world and not in a global.
// The handle lets a lookup notice that the manager has gone.
struct ManagerSlot {
  engine::Handle<TirelInputManager> Instance;
};

ContextStruct NamedOnly(const std::string& contextName) {
  ContextStruct settings;
  settings.contextName = contextName;
  return settings;
}

}  // namespace

void TirelInputManager::Describe(engine::TypeBuilder<TirelInputManager>& type) {
  // The quoted names are the ones used from outside and need not match the methods.
  // "ActivateContext" leads to ActivateContextAt, because ActivateContext itself is overloaded and
  // a bare member pointer to it would be ambiguous.
  type.Field("conSettings", &TirelInputManager::conSettings)
      .Field("inputMap", &TirelInputManager::inputMap)
      .Method("ActivateContext", &TirelInputManager::ActivateContextAt)
      .Method("ActivateContextWith", &TirelInputManager::ActivateContextWith)
      .Method("PressedCancelButton", &TirelInputManager::PressedCancelButton)
      .Method("ReturnToSavedContext", &TirelInputManager::ReturnToSavedContext)
      .Method("SaveCurrentContext", &TirelInputManager::SaveCurrent)
      .Method("SelectItemInContext", &TirelInputManager::SelectItemIn)
      .Method("BuildVerticalNavigationForContext", &TirelInputManager::BuildVerticalNavigationForContext)
      .Method("BuildHorizontalNavigationForContext", &TirelInputManager::BuildHorizontalNavigationForContext)
      .Method("BuildVerticalNavigationFromTo", &TirelInputManager::BuildVerticalNavigationFromTo)
      .Method("BuildHorizontalNavigationFromTo", &TirelInputManager::BuildHorizontalNavigationFromTo)
      .Method("BuildGridNavigation", &TirelInputManager::BuildGridNavigation)
      .Method("DeactivateSubContext", &TirelInputManager::DeactivateSubContext)
      .Method("ForceSetNewSelectedOrderIndex", &TirelInputManager::ForceSetNewSelectedOrderIndex)
      .Method("UpdateLastSelected", &TirelInputManager::UpdateLastSelected)
      .Method("ClearAllContexts", &TirelInputManager::ClearAllContexts)
      .Method("EnableGuiControl", &TirelInputManager::EnableGuiControl)
      .Method("DisableGuiControl", &TirelInputManager::DisableGuiControl)
      .Method("GetTopContext", &TirelInputManager::GetTopContext);
}

TirelInputManager* TirelInputManager::Instance() {
  // Gives nullptr when there is no current world or no manager has registered in it, so callers
  // have to check the result.
  if (!engine::World::HasCurrent()) return nullptr;
  return engine::World::Current().Statics<ManagerSlot>().Instance.TryGet();
}

// ---- Life

void TirelInputManager::OnCreate() {
  engine::Handle<TirelInputManager>& slot = GetWorld().Statics<ManagerSlot>().Instance;
  // A first manager that is already marked destroyed does not count: the new one then takes over
  // the slot.
  if (TirelInputManager* first = slot.TryGet(); first != nullptr && first != this && !first->IsDestroyed()) {
    // The first manager goes on for the whole run; a later scene's copy takes itself away.
    GetWorld().Destroy(GetObject());
    // Leaving before SetUp keeps the copy without an event manager and without _isSetUp, so its
    // Update does nothing until it is gone.
    return;
  }
  slot = this;
  GetWorld().DontDestroyOnLoad(GetObject());
  SetUp();
}

void TirelInputManager::SetUp() {
  if (const InputMapAsset* map = inputMap.Get()) InputPackage::UseMap(GetWorld(), map->Map);
  // Has to exist before the first AddContext, since MakeContext hands a reference to it to each
  // context.
  _eventManager = std::make_unique<TirelEventManager>(GetWorld());
  if (const TirelContextSettings* settings = conSettings.Get()) {
    for (const ContextStruct& each : settings->contextSettings) AddContext(each);
  }
  _isSetUp = true;
}

void TirelInputManager::OnDestroy() {
  engine::Handle<TirelInputManager>& slot = GetWorld().Statics<ManagerSlot>().Instance;
  // Only the registered manager empties the slot. A later scene's copy also passes through here
  // when it is destroyed and must not unregister the first one.
  if (slot == this) slot.Reset();
}

void TirelInputManager::Update() {
  if (!_isSetUp) return;
  // The order matters: links are built between order indexes, so the items must have joined first;
  // a switch then finds its items and links in place; a selection is only accepted in the context
  // that the switches left on top. All of these can therefore be requested in one frame and still
  // work together.
  ProceedAddItems();
  ProceedBuildNavigations();
  ProceedSwitchContexts();
  ProceedSelectItem();
  UpdateContexts();
}

// ---- Forwarded

void TirelInputManager::SubscribeToButton(int actionId, Callback<> callback) {
  _eventManager->SubscribeToButton(actionId, std::move(callback));
}
void TirelInputManager::SubscribeToButtonUp(int actionId, Callback<> callback) {
  _eventManager->SubscribeToButtonUp(actionId, std::move(callback));
}
void TirelInputManager::SubscribeToAxis(int actionId, Callback<float> callback) {
  _eventManager->SubscribeToAxis(actionId, std::move(callback));
}
void TirelInputManager::UnsubscribeFromButton(int actionId, const Callback<>& callback) {
  _eventManager->UnsubscribeFromButton(actionId, callback);
}
void TirelInputManager::UnsubscribeFromButtonUp(int actionId, const Callback<>& callback) {
  _eventManager->UnsubscribeFromButtonUp(actionId, callback);
}
void TirelInputManager::UnsubscribeFromAxis(int actionId, const Callback<float>& callback) {
  _eventManager->UnsubscribeFromAxis(actionId, callback);
}
void TirelInputManager::EnableGuiControl() { _eventManager->EnableGuiControl(); }
void TirelInputManager::DisableGuiControl() { _eventManager->DisableGuiControl(); }
engine::InputPlayer& TirelInputManager::InputPlayer() const { return _eventManager->player(); }

// ---- Requests

void TirelInputManager::AddItemToContext(TirelControlItem* item) {
  if (item == nullptr || item->IsDestroyed()) return;
  // The context exists from now on, so that the item can ask after it before it joins.
  if (!item->targetContext.empty()) AddContextIfNotExist(item->targetContext);
  _queueItemInContext.push_back({.item = item, .toAdd = true, .toRemove = false, .selectNewOnRemove = false});
}

// Removing an item from its context also destroys the item. By default this waits for the next
// pass; with removeImmediately it happens inside the call.
void TirelInputManager::RemoveItemFromContext(TirelControlItem* item, bool selectNewOnRemove, bool removeImmediately) {
  if (item == nullptr || item->IsDestroyed()) return;
  if (removeImmediately) {
    // The item leaves the context before it is destroyed, so that RemoveItem still works on a
    // living item. If the context does not exist, the item is destroyed all the same.
    if (TirelContext* context = FindContext(item->targetContext)) context->RemoveItem(item, selectNewOnRemove);
    GetWorld().Destroy(*item);
    return;
  }
  // Item requests are carried out in the order they were made: an item added and then removed in
  // the same frame joins, leaves and is destroyed.
  _queueItemInContext.push_back(
      {.item = item, .toAdd = false, .toRemove = true, .selectNewOnRemove = selectNewOnRemove});
}

TirelControlItem* TirelInputManager::CreateTirelControlItemForButton(engine::Object& button,
                                                                     const std::string& contextName, int orderIndex,
                                                                     int actionId, bool allowScaleAnimation) {
  auto* item = button.AddComponent<TirelControlItem>();
  item->targetContext = contextName;
  item->orderIndex = orderIndex;
  item->inputAction = actionId;
  item->allowScaleAnimation = allowScaleAnimation;
  // Called once the fields are set, because it reads targetContext at once to create the context.
  AddItemToContext(item);
  return item;
}

void TirelInputManager::ActivateContext(const std::string& contextName, SelectOnSwitch select, int priority,
                                        bool savePreviousContext) {
  // Only queued: the stack and the active context stay as they are until the next pass. The order
  // index of 0 is a filler here, as select says what to choose.
  _queueSwitchContext.push_back({.priority = priority,
                                 .contextName = contextName,
                                 .select = select,
                                 .orderIndexToSelect = 0,
                                 .savePreviousContext = savePreviousContext});
}

void TirelInputManager::ActivateContext(const std::string& contextName, int orderIndexToSelect, int priority,
                                        bool savePreviousContext) {
  _queueSwitchContext.push_back({.priority = priority,
                                 .contextName = contextName,
                                 .select = SelectOnSwitch::Specify,
                                 .orderIndexToSelect = orderIndexToSelect,
                                 .savePreviousContext = savePreviousContext});
}

void TirelInputManager::ActivateContextAt(const std::string& contextName, int orderIndexToSelect) {
  ActivateContext(contextName, orderIndexToSelect);
}

void TirelInputManager::ActivateContextWith(const std::string& contextName, SelectOnSwitch select) {
  ActivateContext(contextName, select);
}

void TirelInputManager::PressedCancelButton() {
  // The switch goes to the name just below the top: with Main, Shop and Details on the stack, the
  // size is 3 and index 1 is Shop. Shop is already in the stack, so the pass takes Details off and
  // does not push anything. A single open context is never cancelled away.
  if (_contextStack.size() > 1) ActivateContext(_contextStack[_contextStack.size() - 2], SelectOnSwitch::Last);
}

void TirelInputManager::DropSwitchesTo(std::string_view contextName) {
  // Affects waiting requests only; a context that is already open stays in the stack.
  std::erase_if(_queueSwitchContext,
                [contextName](const SwitchContext& each) { return each.contextName == contextName; });
}

void TirelInputManager::SetOpenerOfLastSwitch(engine::Component& opener) {
  // Applies to the newest request in the queue, so it has to follow its ActivateContext call
  // directly, before anything else asks for a switch.
  if (_queueSwitchContext.empty()) return;
  _queueSwitchContext.back().opener = &opener;
  // The flag separates a request that never had an opener, which always goes ahead, from one whose
  // opener has since gone, which is skipped. The empty handle alone would look the same in both
  // cases.
  _queueSwitchContext.back().hasOpener = true;
}

void TirelInputManager::ReturnToSavedContext() {
  // The saved name is kept, so it can be returned to more than once. If that context is still in
  // the stack, those above it are taken off; otherwise it is pushed again.
  if (!_savedContext.empty()) ActivateContext(_savedContext, SelectOnSwitch::Last);
}

void TirelInputManager::SelectItemInContext(const std::string& contextName, int orderIndex) {
  engine::LogDebug("I want select in {} item with orderIndex: {}", contextName, orderIndex);
  // Checked against the top of the stack only after the switches, so an item can be selected in a
  // context whose activation was requested in the same frame.
  _queueSelectItem.push_back({.contextName = contextName, .orderIndex = orderIndex, .item = {}});
}

void TirelInputManager::BuildVerticalNavigationForContext(const std::string& contextName, int fromOrderIndex,
                                                          int toOrderIndex) {
  BuildVerticalNavigationFromTo(contextName, fromOrderIndex, toOrderIndex, TirelNavigationConnection::All);
}

void TirelInputManager::BuildHorizontalNavigationForContext(const std::string& contextName, int fromOrderIndex,
                                                            int toOrderIndex) {
  BuildHorizontalNavigationFromTo(contextName, fromOrderIndex, toOrderIndex, TirelNavigationConnection::All);
}

void TirelInputManager::BuildVerticalNavigationFromTo(const std::string& contextName, int fromOrderIndex,
                                                      int toOrderIndex, TirelNavigationConnection connection) {
  // Direction 2 stands for vertical and 1 for horizontal; ProceedBuildNavigations reads the same
  // numbers and passes over any other.
  _queueBuildNavigation.push_back({.contextName = contextName,
                                   .direction = 2,
                                   .fromOrderIndex = fromOrderIndex,
                                   .toOrderIndex = toOrderIndex,
                                   .connection = connection});
}

void TirelInputManager::BuildHorizontalNavigationFromTo(const std::string& contextName, int fromOrderIndex,
                                                        int toOrderIndex, TirelNavigationConnection connection) {
  _queueBuildNavigation.push_back({.contextName = contextName,
                                   .direction = 1,
                                   .fromOrderIndex = fromOrderIndex,
                                   .toOrderIndex = toOrderIndex,
                                   .connection = connection});
}

void TirelInputManager::BuildGridNavigation(const std::string& contextName, int width, int /*height*/,
                                            int fromOrderIndex, int toOrderIndex) {
  // Gives the index of the last row, not the number of rows, hence the <= in the loop. For width 3
  // and order indexes 0 to 7 it is 7 / 3 = 2, and the rows start at 0, 3 and 6. A width of 0 would
  // divide by zero; with 0 here the column loop has nothing to do and no link is queued.
  const int rows = width == 0 ? 0 : (toOrderIndex - fromOrderIndex) / width;
  for (int row = 0; row <= rows; ++row) {
    const int start = fromOrderIndex + row * width;
    const int below = start + width;
    for (int column = 0; column < width; ++column) {
      // A last row that is not full still links on to the order index after it, for an item that may come.
      if (column < width - 1) {
        // Each item is linked to its right neighbour except in the last column, so a row does not
        // run on into the next. In the example the links are 0-1, 1-2, 3-4, 4-5, 6-7 and 7-8.
        BuildHorizontalNavigationFromTo(contextName, start + column, start + column + 1,
                                        TirelNavigationConnection::Both);
      }
      // Downward links stop at toOrderIndex: in the example 3-6 and 4-7 are built, but 5-8 is not.
      if (below + column <= toOrderIndex) {
        BuildVerticalNavigationFromTo(contextName, start + column, below + column, TirelNavigationConnection::Both);
      }
    }
  }
}

// ---- At once

TirelContext& TirelInputManager::MakeContext(const ContextStruct& settings) {
  auto context = std::make_unique<TirelContext>(*_eventManager, settings);
  // A context made while the pointer is in use has to be told here, since SetPointerMode reaches
  // only the contexts that exist when it is called.
  context->SetSelectsInInterface(!_pointerMode);
  // Taken before the move, which empties the local pointer; the context itself stays where it is,
  // so the reference remains valid.
  TirelContext& made = *context;
  // An existing context of the same name is replaced and destroyed by this assignment, and
  // pointers to it end with it. ClearAllContexts uses this to renew contexts; AddContext and
  // AddContextIfNotExist check the name first to avoid it.
  _contexts[settings.contextName] = std::move(context);
  return made;
}

void TirelInputManager::AddContext(const ContextStruct& settings) {
  if (_contexts.contains(settings.contextName)) {
    engine::LogError("The context '{}' is set up twice; the first one stays", settings.contextName);
    return;
  }
  MakeContext(settings);
}

void TirelInputManager::AddContextIfNotExist(const std::string& contextName) {
  // Such a context has only its name; everything else keeps the defaults of ContextStruct.
  if (!_contexts.contains(contextName)) MakeContext(NamedOnly(contextName));
}

void TirelInputManager::AddHotkeyToContext(TirelHotkeyItem* hotkey) {
  if (hotkey == nullptr) return;
  AddContextIfNotExist(hotkey->targetContext);
  // Needs no null check, as the line before has made sure that the context exists.
  FindContext(hotkey->targetContext)->AddHotkey(hotkey);
}

void TirelInputManager::RemoveHotkeyFromContext(TirelHotkeyItem* hotkey) const {
  if (hotkey == nullptr) return;
  if (TirelContext* context = FindContext(hotkey->targetContext)) context->RemoveHotkey(hotkey);
}

void TirelInputManager::AddScrollRectToContext(TirelScrollRectItem* item) {
  if (item == nullptr) return;
  auto* scroll = item->GetObject().GetComponent<engine::ScrollView>();
  if (scroll == nullptr) {
    engine::LogError("{}: there is no scroll view on the object to give the context '{}'", item->Path(),
                     item->targetContext);
    return;
  }
  AddContextIfNotExist(item->targetContext);
  FindContext(item->targetContext)->SetScrollRect(scroll);
}

void TirelInputManager::DeactivateSubContext(const std::string& contextName) {
  // The context stops being active but keeps its place in the stack. GetTopContext may go on
  // naming it, while WorkingContext passes over it to the next active one below.
  if (TirelContext* context = Named(contextName)) context->Deactivate();
}

void TirelInputManager::ForceSetNewSelectedOrderIndex(const std::string& contextName, int orderIndex) {
  if (TirelContext* context = Named(contextName)) context->ForceSetNewSelectedOrderIndex(orderIndex);
}

void TirelInputManager::UpdateLastSelected(const std::string& contextName) {
  if (TirelContext* context = Named(contextName)) context->UpdateLastLectedItem();
}

std::string TirelInputManager::SaveCurrentContext(const std::string& defaultContextName) {
  // Remembers the name only, not whether such a context exists. If the default names none, that
  // shows when the switch back is carried out and logs an error.
  _savedContext = _contextStack.empty() ? defaultContextName : _contextStack.back();
  return _savedContext;
}

void TirelInputManager::ClearAllContexts() {
  // The two halves are guarded separately, so that an exception while closing the stack does not
  // keep the contexts from being destroyed and renewed. The number in the log tells which half
  // failed.
  try {
    // Has to come before the stack is cleared, as the names in it are the record of what is open.
    for (const std::string& name : _contextStack) {
      if (TirelContext* context = FindContext(name)) context->Deactivate();
    }
    _contextStack.clear();
    _queueSwitchContext.clear();
    _queueItemInContext.clear();
    _queueBuildNavigation.clear();
    _queueSelectItem.clear();
  } catch (const std::exception& error) {
    engine::LogError("1: {}", error.what());
  }
  try {
    // Destroy takes the subscriptions back before MakeContext replaces the objects, so that none
    // outlives its context.
    for (const auto& [name, context] : _contexts) context->Destroy();
    if (const TirelContextSettings* settings = conSettings.Get()) {
      for (const ContextStruct& each : settings->contextSettings) {
        // A context marked to survive clearing stays the same object with its items. Those made by
        // name at run time are not in the settings, so they are not renewed and stay in the map as
        // Destroy left them.
        if (!each.doNotDestroyOnClear) MakeContext(each);
      }
    }
  } catch (const std::exception& error) {
    engine::LogError("2: {}", error.what());
  }
}

void TirelInputManager::ForgetItem(TirelControlItem* item) {
  // Asks every context and does not go by targetContext, which may have changed since the item
  // joined.
  for (const auto& [name, context] : _contexts) context->RemoveItem(item);
}

// ---- Queries

TirelContext* TirelInputManager::FindContext(std::string_view contextName) const {
  const auto found = _contexts.find(contextName);
  return found != _contexts.end() ? found->second.get() : nullptr;
}

TirelContext* TirelInputManager::Named(std::string_view contextName) const {
  TirelContext* context = FindContext(contextName);
  // For callers that expect the context to exist: the missing name is logged. FindContext stays
  // silent for those to whom its absence is normal.
  if (context == nullptr) engine::LogError("There is no context '{}'", contextName);
  return context;
}

// An empty result means that nothing is open.
std::string TirelInputManager::GetTopContext() const { return _contextStack.empty() ? "" : _contextStack.back(); }

bool TirelInputManager::ContextInStack(std::string_view contextName) const {
  return std::ranges::find(_contextStack, contextName) != _contextStack.end();
}

bool TirelInputManager::ContextInStackAndReachable(std::string_view contextName) const {
  if (!ContextInStack(contextName)) return false;
  for (auto name = _contextStack.rbegin(); name != _contextStack.rend(); ++name) {
    const TirelContext* context = FindContext(*name);
    // The topmost context controlled by buttons decides, and those above it that are not are
    // looked through. With Main and Tabs controlled and Hint on top not, Tabs is reachable; Main
    // is covered by Tabs, and Hint is not reachable although it is on top.
    if (context != nullptr && context->IsButtonsControlled()) return *name == contextName;
  }
  return false;
}

bool TirelInputManager::ContextIsActive(std::string_view contextName) const {
  const TirelContext* context = Named(contextName);
  // False means either inactive or unknown; only the log tells the two apart.
  return context != nullptr && context->IsActive();
}

bool TirelInputManager::ContextIsClickOnSelect(std::string_view contextName) const {
  const TirelContext* context = Named(contextName);
  return context != nullptr && context->ClickOnSelect();
}

bool TirelInputManager::ContextIsButtonControlled(std::string_view targetContext) const {
  const TirelContext* context = Named(targetContext);
  return context != nullptr && context->IsButtonsControlled();
}

int TirelInputManager::GetSelectedOrderIndexInContext(std::string_view contextName) const {
  const TirelContext* context = Named(contextName);
  // An unknown context gives -1, the same value a new context holds before anything is selected.
  return context != nullptr ? context->GetSelectedOrderIndex() : -1;
}

TirelContext* TirelInputManager::WorkingContext() const {
  for (auto name = _contextStack.rbegin(); name != _contextStack.rend(); ++name) {
    TirelContext* context = FindContext(*name);
    // The topmost name is not enough: a context deactivated through DeactivateSubContext is still
    // in the stack but must not draw the selection to itself.
    if (context != nullptr && context->IsActive()) return context;
  }
  return nullptr;
}

void TirelInputManager::SetPointerMode(bool pointer) {
  _pointerMode = pointer;
  for (const auto& [name, context] : _contexts) context->SetSelectsInInterface(!pointer);
}

engine::Object* TirelInputManager::SelectionToRestore() const {
  const TirelContext* working = WorkingContext();
  TirelControlItem* current = working != nullptr ? working->CurrentItem() : nullptr;
  // Gives nullptr when no context is active, when the working one has no current item, or when
  // that item's control cannot take the selection now.
  if (current == nullptr || !TirelContext::CanTakeSelection(*current)) return nullptr;
  return &current->GetObject();
}

// ---- The pass

void TirelInputManager::ProceedAddItems() {
  if (_queueItemInContext.empty()) return;
  // Emptying the queue before the loop means that a request made while this one is handled goes
  // into a fresh queue for a later pass, and does not change the vector being walked. The other
  // three queues are handled the same way.
  const std::vector<ItemInContext> requests = std::exchange(_queueItemInContext, {});
  for (const ItemInContext& request : requests) {
    TirelControlItem* item = request.item.TryGet();
    // An item destroyed since it asked has already left every context.
    if (item == nullptr || item->IsDestroyed()) continue;
    if (request.toAdd) {
      // targetContext is read again here: it may have been set or changed since the request, and
      // AddItemToContext does not create a context for an empty name.
      AddContextIfNotExist(item->targetContext);
      FindContext(item->targetContext)->AddItem(item);
    } else if (request.toRemove) {
      if (TirelContext* context = FindContext(item->targetContext))
        context->RemoveItem(item, request.selectNewOnRemove);
      GetWorld().Destroy(*item);
    } else {
      engine::LogError("ItemInContext not set correctly, no add or remove");
    }
  }
}

void TirelInputManager::ProceedBuildNavigations() {
  if (_queueBuildNavigation.empty()) return;
  const std::vector<BuildNavigation> requests = std::exchange(_queueBuildNavigation, {});
  for (const BuildNavigation& request : requests) {
    TirelContext* context = FindContext(request.contextName);
    // Links for an unknown context are dropped without a message and are not tried again.
    if (context == nullptr) continue;
    if (request.direction == 1) {
      context->BuildHorizontalNavigation(request.fromOrderIndex, request.toOrderIndex, request.connection);
    } else if (request.direction == 2) {
      context->BuildVerticalNavigation(request.fromOrderIndex, request.toOrderIndex, request.connection);
    }
  }
}

void TirelInputManager::ProceedSwitchContexts() {
  if (_queueSwitchContext.empty()) return;
  std::vector<SwitchContext> requests = std::exchange(_queueSwitchContext, {});
  // Lowest priority first, so the highest is carried out last and ends on top. Requests for Dialog
  // at 5 and Menu at 0 always run Menu, then Dialog, whichever was made first. The stable sort
  // keeps equal priorities in the order they were requested.
  std::ranges::stable_sort(requests, {}, &SwitchContext::priority);
  for (const SwitchContext& request : requests) {
    // A switch whose opener was destroyed while it waited is dropped, so a screen that has gone
    // cannot open another.
    if (request.hasOpener && (!request.opener || request.opener->IsDestroyed())) continue;
    TirelContext* context = FindContext(request.contextName);
    if (context == nullptr) {
      engine::LogError("Context '{}' is not exist.", request.contextName);
      continue;
    }
    if (ContextInStack(request.contextName)) {
      engine::LogDebug("Reset to Context: {}", request.contextName);
      // The name is known to be in the stack, so the loop stops before the stack is empty. With
      // Main, Inventory and Details open and Main requested, Details is closed, Inventory is woken
      // and closed in the next turn, and Main is activated after the branch. If the name is
      // already on top, nothing is taken off.
      while (_contextStack.back() != request.contextName) {
        if (TirelContext* top = FindContext(_contextStack.back())) top->Deactivate();
        _contextStack.pop_back();
        // A context passed on the way down whose screen has gone has nothing to select: it is not woken.
        if (_contextStack.back() != request.contextName) {
          TirelContext* below = FindContext(_contextStack.back());
          if (below != nullptr && !below->Items().empty()) below->Activate(SelectOnSwitch::Last);
        }
      }
    } else {
      // Has to come before the push, or the context would save itself. The name given is used only
      // when the stack is empty.
      if (request.savePreviousContext) SaveCurrentContext("GameMainContext");
      engine::LogDebug("Push context to stack: {}", request.contextName);
      // With Nothing, the previous top is not deactivated and stays as it was beneath the new one.
      if (!_contextStack.empty() && request.select != SelectOnSwitch::Nothing) {
        if (TirelContext* top = FindContext(_contextStack.back())) top->Deactivate();
      }
      _contextStack.push_back(request.contextName);
    }
    // Shared by both branches, so asking for the context that is already on top activates it again
    // with the new choice of selection.
    context->Activate(request.select, request.orderIndexToSelect);
  }
}

void TirelInputManager::ProceedSelectItem() {
  if (_queueSelectItem.empty()) return;
  const std::vector<SelectItem> requests = std::exchange(_queueSelectItem, {});
  for (const SelectItem& request : requests) {
    // The check for an empty stack is needed because GetTopContext then returns an empty name,
    // which would match a request with an empty name and lead to a null context. A name in the
    // stack was found in the map when it was pushed, and contexts are replaced there but not
    // erased.
    if (GetTopContext() == request.contextName && !_contextStack.empty()) {
      FindContext(request.contextName)->SelectItem(request.orderIndex);
    } else {
      // The request is dropped, not kept until its context comes to the top.
      engine::LogError("Cen't select Item, because specified context isn't on top of stack: {}", request.contextName);
    }
  }
}

void TirelInputManager::UpdateContexts() {
  // Determined after the switches and once for the whole loop, so at most one context may restore
  // the selection in a frame.
  TirelContext* working = WorkingContext();
  // Every context is updated, whether or not it is in the stack. In pointer mode none restores the
  // selection, not even the working one.
  for (const auto& [name, context] : _contexts) context->Update(context.get() == working && !_pointerMode);
}

}  // namespace input
