/*
 * Moves the game between pointer and navigation input and keeps the interface selection in step,
 * with helpers for the cursor, the on-screen keyboard and an object kept once per world.
 * InputModeSetup and VirtualKeyboard poll named actions through InputPackage in Update, and a
 * change of mode runs through TurnOnPointer whoever asks for it. The kept object and the requested
 * cursor live in the world's statics, so the components of one world share them. The text field
 * owns the typed text, and VirtualKeyboard follows its editing state.
 */
#include "input/input_modes.h"

#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world.h"
#include "input/input_package.h"
#include "input/tirel_input_manager.h"

namespace input {
namespace {

// Whether navigation can bring the selection to an object: shown, switched on, and not in a context that is closed.
bool Navigable(const engine::Object* object) {
  // The null and destroyed tests come first because the later ones call into the object. An object
  // without a Selectable passes on being shown alone.
  if (object == nullptr || object->IsDestroyed() || !object->IsActiveInHierarchy()) return false;
  const auto* control = object->GetComponent<engine::Selectable>();
  return control == nullptr || (control->IsInteractable() && control->Navigation != engine::NavigationMode::None);
}

void Give(engine::Object& object) {
  if (auto* control = object.GetComponent<engine::Selectable>()) {
    control->Select();
  } else {
    engine::UiSystem::Of(object.GetWorld()).SetSelected(&object);
  }
}

// One slot per world, reached through the world's statics.
struct KeeperSlot {
  engine::Handle<InputSystemKeeper> Kept;
};

}  // namespace

// ---- InputModeSetup

void InputModeSetup::Describe(engine::TypeBuilder<InputModeSetup>& type) {
  type.Field("pointer", &InputModeSetup::pointer)
      .Method("TurnOnPointer", &InputModeSetup::TurnOnPointer)
      .Method("Switch", &InputModeSetup::Switch);
}

void InputModeSetup::Start() {
  player = &InputPackage::Player(GetWorld());
  // Sets maps, pointer object and contexts to match val from the start, whatever state the scene
  // left them in.
  TurnOnPointer(true);
}

void InputModeSetup::Update() {
  engine::World& world = GetWorld();
  // The three tests run in order and each acts at once, so when several actions go down in one
  // frame the last one decides: all three together end in navigation mode.
  if (InputPackage::ButtonDown(world, "ControlSwitcher")) TurnOnPointer(!val);
  if (InputPackage::ButtonDown(world, "SetPointerControl")) TurnOnPointer(true);
  if (InputPackage::ButtonDown(world, "SetNavigationControl")) TurnOnPointer(false);
}

void InputModeSetup::TurnOnPointer(bool value) {
  engine::World& world = GetWorld();
  // The two categories are switched as opposites, so that one press does not work in both modes.
  InputPackage::SetCategoryEnabled(world, "Default", value);
  InputPackage::SetCategoryEnabled(world, "UI", !value);
  if (engine::Object* shown = pointer.TryGet()) shown->SetActive(value);
  val = value;
  // The contexts first, so that none of them gives the selection back while it is being put away.
  if (TirelInputManager* manager = TirelInputManager::Instance()) manager->SetPointerMode(value);
  engine::UiSystem& ui = engine::UiSystem::Of(world);
  if (value) {
    // Remembered only when something is selected: a second call with true finds nothing selected
    // and must not wipe the control stored by the first.
    if (engine::Object* selected = ui.Selected()) {
      selection = selected;
      ui.SetSelected(nullptr);
    }
    return;
  }
  // A selection made in the meantime is kept, and the remembered one stays stored. Otherwise the
  // remembered control is used once and then forgotten.
  if (ui.Selected() != nullptr) return;
  RestoreSelection();
  selection.Reset();
}

// Three sources are tried in turn: the remembered object, the manager's choice, then the first
// interactable control with explicit links. If none fits, nothing is selected.
void InputModeSetup::RestoreSelection() {
  engine::Object* remembered = selection.TryGet();
  if (Navigable(remembered)) return Give(*remembered);
  if (const TirelInputManager* manager = TirelInputManager::Instance()) {
    if (engine::Object* current = manager->SelectionToRestore()) return Give(*current);
  }
  for (engine::Selectable* control : GetWorld().FindComponents<engine::Selectable>()) {
    if (control->Navigation == engine::NavigationMode::Explicit && control->IsInteractable()) {
      control->Select();
      return;
    }
  }
}

// ---- InputSystemKeeper

InputSystemKeeper* InputSystemKeeper::singletonish(engine::World& world) {
  return world.Statics<KeeperSlot>().Kept.TryGet();
}

void InputSystemKeeper::OnCreate() {
  engine::Handle<InputSystemKeeper>& kept = GetWorld().Statics<KeeperSlot>().Kept;
  // The test against this lets the kept copy pass if it is created again, and a destroyed first
  // copy gives its place to the new one.
  if (const InputSystemKeeper* first = kept.TryGet(); first != nullptr && first != this && !first->IsDestroyed()) {
    GetWorld().Destroy(GetObject());
    return;
  }
  // kept is a reference into the world's statics, so this assignment is what singletonish returns
  // later.
  kept = this;
  GetWorld().DontDestroyOnLoad(GetObject());
}

// ---- PointerBehaviour

PointerCursor& PointerCursor::Of(engine::World& world) { return world.Statics<PointerCursor>(); }

void PointerBehaviour::Describe(engine::TypeBuilder<PointerBehaviour>& type) {
  type.Field("IconCursor", &PointerBehaviour::IconCursor)
      .Field("ButtonCursor", &PointerBehaviour::ButtonCursor)
      .Field("LoadingCursor", &PointerBehaviour::LoadingCursor)
      .Method("SetArrowCursor", &PointerBehaviour::SetArrowCursor)
      .Method("SetDefaultCursor", &PointerBehaviour::SetDefaultCursor)
      .Method("SetLoadingCursor", &PointerBehaviour::SetLoadingCursor);
}

void PointerBehaviour::Set(const engine::Asset<engine::Picture>& picture) const {
  // Replaces picture and hot spot together, so no offset from an earlier cursor remains.
  PointerCursor::Of(GetWorld()) = {.Picture = picture, .HotSpot = {0, 0}};
}

// ---- VirtualKeyboard

void VirtualKeyboard::Describe(engine::TypeBuilder<VirtualKeyboard>& type) {
  type.Method("Open", &VirtualKeyboard::Open).Method("Close", &VirtualKeyboard::Close);
}

void VirtualKeyboard::OnCreate() {
  player = &InputPackage::Player(GetWorld());
  // Null when the object has no text field; the methods that need the field then do nothing with
  // it.
  input = GetObject().GetComponent<engine::TextField>();
}

void VirtualKeyboard::OnEnable() {
  if (engine::TextField* field = input.TryGet()) {
    // The callback only notes the frame, and Update compares it. It captures this, so OnDisable
    // disconnects it.
    _ended =
        field->OnEndEdit.AddListener([this](const std::string& /*text*/) { _endedInFrame = GetWorld().FrameCount(); });
  }
}

void VirtualKeyboard::OnDisable() {
  _ended.Disconnect();
  // Update does not run the comparison for a disabled component, so the flag is cleared here.
  if (selected) Deselect({});
}

void VirtualKeyboard::Select(const std::string& /*text*/) { selected = true; }

void VirtualKeyboard::Deselect(const std::string& /*text*/) { selected = false; }

void VirtualKeyboard::Update() {
  engine::TextField* field = input.TryGet();
  if (field == nullptr) return;
  // The selection is polled each frame and compared with the flag, so Select and Deselect run once
  // per change and not once per frame.
  const bool holds = engine::UiSystem::Of(GetWorld()).Selected() == &GetObject();
  if (holds != selected) {
    if (holds) {
      Select(field->Text);
    } else {
      Deselect(field->Text);
    }
  }
  // The Enter that ends the editing is not a submit that opens it again.
  const bool endedNow = _endedInFrame == GetWorld().FrameCount();
  if (selected && !endedNow && InputPackage::ButtonDown(GetWorld(), "UISubmit")) Open();
  // Editing can end from the field's side, by Enter for example; this notices it and clears
  // opened.
  if (opened && !field->IsEditing()) Close();
}

void VirtualKeyboard::Open() {
  engine::TextField* field = input.TryGet();
  if (field == nullptr) return;
  opened = true;
  if (!field->IsEditing()) {
    field->BeginEdit();
    return;
  }
  // Already being edited: the keyboard, which the player may have put away, comes back.
  engine::UiSystem& ui = engine::UiSystem::Of(GetWorld());
  // StartTextInput may be empty, and must be tested before the call. It is given the field's
  // rectangle in the window.
  if (ui.StartTextInput) ui.StartTextInput(ui.WindowRect(GetObject()));
}

void VirtualKeyboard::Close() {
  opened = false;
  // What was typed is the field's text already.
  if (engine::TextField* field = input.TryGet()) field->EndEdit();
}

}  // namespace input
