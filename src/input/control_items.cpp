/*
 * Ties controls, hotkeys, scroll views and prompt icons to the named contexts of the input
 * manager. Controls, hotkeys and scroll views join their context on creation, provided they have a
 * context name and a manager exists. A control item polls the interface's selection in Update and
 * turns a change into OnSelect or OnDeselect, whose events drive the hotkeys and icons that follow
 * it. PerformClick and DoCallback ask the manager at the moment of the call whether the context is
 * active. On destruction, items and hotkeys are taken out of the manager again.
 */
#include "input/control_items.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world.h"
#include "input/context_keeper.h"
#include "input/tirel_input_manager.h"

namespace input {
namespace {

// How long the pop of a selected control takes to settle, in real seconds, and how far it grows at first.
constexpr double kPopDuration = 0.2;
constexpr float kPopScale = 1.1F;

// The manager, with an error naming the component when there is none: the layer's components need one.
TirelInputManager* ManagerFor(const engine::Component& component) {
  TirelInputManager* manager = TirelInputManager::Instance();
  if (manager == nullptr) engine::LogError("{}: there is no input manager to join", component.Path());
  return manager;
}

}  // namespace

// ---- TirelControlItem

void TirelControlItem::Describe(engine::TypeBuilder<TirelControlItem>& type) {
  type.Field("targetContext", &TirelControlItem::targetContext)
      .Field("orderIndex", &TirelControlItem::orderIndex)
      .Field("inputAction", &TirelControlItem::inputAction)
      .Field("allowScaleAnimation", &TirelControlItem::allowScaleAnimation)
      .Field("useEffectsWhileHotkey", &TirelControlItem::useEffectsWhileHotkey)
      .Field("selectEvent", &TirelControlItem::selectEvent)
      .Field("deselectEvent", &TirelControlItem::deselectEvent)
      .Method("PerformClick", &TirelControlItem::PerformClick);
}

void TirelControlItem::OnCreate() {
  // A name set in the scene wins; the screen around the object is searched only when there is
  // none. If that finds nothing either, the item stays outside all contexts and PerformClick does
  // nothing.
  if (targetContext.empty()) targetContext = ContextActivator::ContextAround(GetObject());
  if (!targetContext.empty()) {
    if (TirelInputManager* manager = ManagerFor(*this)) manager->AddItemToContext(this);
  }
  // Looked up after joining, so while AddItemToContext runs GetRectTransform() still gives null
  // and GetButton() has to search.
  _button = GetObject().GetComponent<engine::Button>();
  _rectTransform = GetObject().GetComponent<engine::RectTransform>();
}

engine::Button* TirelControlItem::GetButton() const {
  // The handle is empty before OnCreate has filled it and once the button is gone; the object is
  // searched again in both cases.
  if (engine::Button* button = _button.TryGet()) return button;
  return GetObject().GetComponent<engine::Button>();
}

int TirelControlItem::CompareTo(const TirelControlItem& other) const {
  // Compares instead of subtracting, so that order indexes far apart cannot overflow: 2 against 5
  // gives -1, 5 against 2 gives 1, equal ones 0.
  return orderIndex < other.orderIndex ? -1 : (orderIndex > other.orderIndex ? 1 : 0);
}

void TirelControlItem::Update() {
  const bool selected = engine::UiSystem::Of(GetWorld()).Selected() == &GetObject();
  if (selected == _selected) return;
  // Stored before the calls below, so that a listener asking IsSelected() gets the new state.
  _selected = selected;
  if (selected) {
    OnSelect();
  } else {
    OnDeselect();
  }
}

void TirelControlItem::PerformClick() {
  // A hotkey can fire while the control is hidden or its screen is covered, so everything is
  // checked again on each call.
  if (IsDestroyed() || !GetObject().IsActiveInHierarchy() || targetContext.empty()) return;
  TirelInputManager* manager = TirelInputManager::Instance();
  if (manager == nullptr || !manager->ContextIsActive(targetContext)) return;
  if (useEffectsWhileHotkey) {
    if (engine::Button* button = GetButton()) button->OnClick.Invoke();
    return;
  }
  // As a submit from the interface's own navigation, so that the control shows its press.
  for (const auto& component : GetObject().Components()) {
    auto* submit = dynamic_cast<engine::ISubmitHandler*>(component.get());
    if (submit != nullptr && component->IsActiveAndEnabled()) {
      submit->OnSubmit();
      return;
    }
  }
}

void TirelControlItem::OnSelect() {
  selectEvent.Invoke();
  if (allowScaleAnimation && _rectTransform) {
    // Must come before the scale is noted. If the item is selected again in the middle of a pop,
    // at 1.05 say, that passing value would otherwise become the scale at rest and the control
    // would grow with each selection.
    CheckAndResetScale();
    originalScale = _rectTransform->Scale;
    scaleAnimationRoutine = StartRoutine(ScaleAnimation(kPopDuration));
  }
  if (targetContext.empty()) return;
  if (TirelInputManager* manager = TirelInputManager::Instance(); manager != nullptr) {
    // The context is looked up first, so the click flag is asked only of one that exists.
    // PerformClick is virtual: for a TirelGenericControlItem, selection invokes DownEvent here.
    if (manager->FindContext(targetContext) != nullptr && manager->ContextIsClickOnSelect(targetContext))
      PerformClick();
  }
}

void TirelControlItem::OnDeselect() {
  deselectEvent.Invoke();
  CheckAndResetScale();
}

void TirelControlItem::CheckAndResetScale() {
  scaleAnimationRoutine.Stop();
  scaleAnimationRoutine = {};
  // A scale of (0, 0) means that no selection has noted one yet; writing it back would make the
  // control vanish.
  if ((originalScale.X != 0 || originalScale.Y != 0) && _rectTransform) _rectTransform->Scale = originalScale;
}

engine::Routine TirelControlItem::ScaleAnimation(double duration) {
  engine::RectTransform* rect = _rectTransform.TryGet();
  if (rect == nullptr) co_return;
  // Read when the routine starts, so the scale must be at rest by then, which OnSelect ensures by
  // resetting it first.
  const engine::Vec2 end = rect->Scale;
  const engine::Vec2 start = end * kPopScale;
  double elapsed = 0;
  while (elapsed <= duration) {
    // With a duration of 0.2 and a scale at rest of 1, elapsed 0 gives 1.1, 0.1 gives 1.05 and 0.2
    // gives 1.
    const auto t = static_cast<float>(std::clamp(elapsed / duration, 0.0, 1.0));
    rect->Scale = start + (end - start) * t;
    // Real time, so the pop does not depend on the speed of game time.
    elapsed += GetWorld().RealDeltaTime();
    co_await engine::NextFrame();
  }
  // A frame seldom lands exactly on the duration, so the last step of the loop can leave the scale
  // slightly too large; this sets the exact value.
  rect->Scale = end;
}

void TirelControlItem::OnDisable() {
  // A control that is hidden loses the selection.
  if (_selected) {
    // Cleared here because Update is what normally notices the change. If the interface still
    // selects the object when it is enabled again, Update sees a difference and OnSelect runs
    // anew.
    _selected = false;
    OnDeselect();
  }
  CheckAndResetScale();
}

void TirelControlItem::OnDestroy() {
  CheckAndResetScale();
  selectEvent.RemoveAllListeners();
  deselectEvent.RemoveAllListeners();
  // Taken out at once, wherever it was, so that no context is left with its subscriptions.
  if (TirelInputManager* manager = TirelInputManager::Instance()) manager->ForgetItem(this);
}

// ---- TirelGenericControlItem

void TirelGenericControlItem::Describe(engine::TypeBuilder<TirelGenericControlItem>& type) {
  // Takes over the fields of the control item, so scene data can set its context and order index
  // here too.
  type.Base<TirelControlItem>()
      .Field("DownEvent", &TirelGenericControlItem::DownEvent)
      .Field("UpEvent", &TirelGenericControlItem::UpEvent)
      .Method("PerformUpEvent", &TirelGenericControlItem::PerformUpEvent);
}

void TirelGenericControlItem::PerformClick() {
  if (targetContext.empty()) return;
  TirelInputManager* manager = TirelInputManager::Instance();
  // Replaces the button click of the base entirely: no submit handler is looked for and
  // useEffectsWhileHotkey has no influence.
  if (manager != nullptr && manager->ContextIsActive(targetContext)) DownEvent.Invoke();
}

void TirelGenericControlItem::PerformUpEvent() {  // NOLINT(readability-make-member-function-const)
  // Sent without asking for the context, so a control that was held still hears its release when
  // the context changed in between.
  UpEvent.Invoke();
}

// ---- TirelHotkeyItem

void TirelHotkeyItem::Describe(engine::TypeBuilder<TirelHotkeyItem>& type) {
  type.Field("targetContext", &TirelHotkeyItem::targetContext)
      .Field("callback", &TirelHotkeyItem::callback)
      .Field("inputAction", &TirelHotkeyItem::inputAction)
      .Field("followEnableOnSelect", &TirelHotkeyItem::followEnableOnSelect)
      .Method("DoCallback", &TirelHotkeyItem::DoCallback)
      .Method("SetAdditionalState", &TirelHotkeyItem::SetAdditionalState);
}

void TirelHotkeyItem::OnCreate() {
  if (TirelControlItem* item = followEnableOnSelect.TryGet()) {
    // Starts switched off and waits for the item's selectEvent; a hotkey that follows no item
    // keeps its initial true.
    _isEnabled = false;
    _onSelect = item->selectEvent.AddListener([this] { enableOnSelect(); });
    _onDeselect = item->deselectEvent.AddListener([this] { disableOnDeselect(); });
  }
  // Unlike a control item, a hotkey does not look for the screen's context: without a name it is
  // never joined and DoCallback returns early.
  if (!targetContext.empty()) {
    if (TirelInputManager* manager = ManagerFor(*this)) manager->AddHotkeyToContext(this);
  }
}

void TirelHotkeyItem::DoCallback() {
  // Both switches must be on: _isEnabled follows the selection, _additionalState is set from
  // outside, and neither overwrites the other.
  if (!_isEnabled || !_additionalState || targetContext.empty() || IsDestroyed()) return;
  if (!GetObject().IsActiveInHierarchy()) return;
  TirelInputManager* manager = TirelInputManager::Instance();
  if (manager != nullptr && manager->ContextIsActive(targetContext)) callback.Invoke();
}

void TirelHotkeyItem::OnDestroy() {
  // The listeners capture this object, and the followed item may outlive it, so they are
  // disconnected before anything else.
  _onSelect.Disconnect();
  _onDeselect.Disconnect();
  if (targetContext.empty()) return;
  if (TirelInputManager* manager = TirelInputManager::Instance()) manager->RemoveHotkeyFromContext(this);
}

// ---- TirelScrollRectItem

void TirelScrollRectItem::Describe(engine::TypeBuilder<TirelScrollRectItem>& type) {
  type.Field("targetContext", &TirelScrollRectItem::targetContext);
}

void TirelScrollRectItem::OnCreate() {
  _scrollRect = GetObject().GetComponent<engine::ScrollView>();
  if (targetContext.empty()) targetContext = ContextActivator::ContextAround(GetObject());
  // With no context there is nothing to serve, so the manager is not asked for and no error is
  // logged.
  if (targetContext.empty()) return;
  if (TirelInputManager* manager = ManagerFor(*this)) manager->AddScrollRectToContext(this);
}

// ---- TirelButtonIcon

void TirelButtonIcon::Describe(engine::TypeBuilder<TirelButtonIcon>& type) {
  type.Field("xboxIcon", &TirelButtonIcon::xboxIcon)
      .Field("switchIcon", &TirelButtonIcon::switchIcon)
      .Field("playstationIcon", &TirelButtonIcon::playstationIcon)
      .Field("followVisibilityOnSelect", &TirelButtonIcon::followVisibilityOnSelect)
      .Field("setNativeSize", &TirelButtonIcon::setNativeSize)
      .Method("SetAdditionalState", &TirelButtonIcon::SetAdditionalState);
}

void TirelButtonIcon::OnCreate() {
  _image = GetObject().GetComponent<engine::Image>();
  TirelControlItem* item = followVisibilityOnSelect.TryGet();
  // An icon that follows no item keeps the visibility it has in the scene, until
  // SetAdditionalState changes it.
  if (item == nullptr) return;
  if (engine::Image* image = _image.TryGet()) image->SetEnabled(false);
  _onSelect = item->selectEvent.AddListener([this] { showOnSelect(); });
  _onDeselect = item->deselectEvent.AddListener([this] { hideOnDeselect(); });
}

void TirelButtonIcon::SetAdditionalState(bool state) {
  _additionalState = state;
  // Takes effect at once, whether or not the followed item is selected. While the state is false,
  // showOnSelect leaves the image hidden.
  CheckAdditionalState();
}

void TirelButtonIcon::CheckAdditionalState() {
  engine::Image* image = _image.TryGet();
  if (image == nullptr) return;
  if (_additionalState && !image->IsEnabled()) {
    image->SetEnabled(true);
  } else if (!_additionalState && image->IsEnabled()) {
    image->SetEnabled(false);
  }
}

void TirelButtonIcon::showOnSelect() {
  if (engine::Image* image = _image.TryGet(); image != nullptr && _additionalState) image->SetEnabled(true);
}

void TirelButtonIcon::hideOnDeselect() {
  if (engine::Image* image = _image.TryGet()) image->SetEnabled(false);
}

void TirelButtonIcon::OnDestroy() {
  // Both listeners hold a bare pointer to this icon, so the item must not call them after it is
  // gone.
  _onSelect.Disconnect();
  _onDeselect.Disconnect();
}

// ---- TirelButtonIconPressed

void TirelButtonIconPressed::Describe(engine::TypeBuilder<TirelButtonIconPressed>& type) {
  type.Field("xboxIcon", &TirelButtonIconPressed::xboxIcon)
      .Field("switchIcon", &TirelButtonIconPressed::switchIcon)
      .Field("playstationIcon", &TirelButtonIconPressed::playstationIcon);
}

void TirelButtonIconPressed::OnCreate() {
  _button = GetObject().GetComponent<engine::Button>();
  // Its pictures stay its own: the look of the button is not changed here.
  if (engine::Button* button = _button.TryGet()) button->Pictures = engine::StatePictures(button->Pictures);
}

}  // namespace input
