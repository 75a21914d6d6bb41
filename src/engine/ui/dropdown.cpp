/*
 * Keeps a chosen option and its caption in step, and builds a temporary list from the template to
 * choose from. Show creates a separate layer under the root canvas, copies the template into it
 * and makes one toggle per option. A toggle's change goes through Choose, which sets the value and
 * then calls Hide; the closers on the blocker and the list call Hide directly. The handle to the
 * layer is the open state, so the list counts as closed once that object is gone.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// The names leading from an object down to one of its descendants, or "" when it is the object itself.
std::string PathBelow(const Object& top, const Object& below) {
  // Names are gathered from the bottom up, so they are joined in reverse to read from the top
  // down.
  std::vector<const std::string*> names;
  for (const Object* each = &below; each != nullptr && each != &top; each = each->Parent())
    names.push_back(&each->Name());
  std::string path;
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    if (!path.empty()) path += '/';
    path += **name;
  }
  return path;
}

Object* FindBelow(Object& top, const std::string& path) { return path.empty() ? &top : top.Find(path); }

// The outermost canvas that draws an object.
Canvas* RootCanvasOf(const Object& object) {
  Canvas* found = nullptr;
  for (const Object* each = &object; each != nullptr; each = each->Parent()) {
    if (auto* canvas = each->GetComponent<Canvas>()) {
      found = canvas;
      // A nested canvas that does not sort itself is passed over for the one above it, but the
      // climb ends at one that does.
      if (canvas->IsRoot()) break;
    }
  }
  return found;
}

// A rectangle's height within a parent of a given height, from its fields.
float HeightWithin(const RectTransform& rect, float parentHeight) {
  // Anchors 0 and 1 with a SizeDelta of -20 in a parent 300 high give 280.
  return parentHeight * (rect.AnchorMax.Y - rect.AnchorMin.Y) + rect.SizeDelta.Y;
}

// Above any screen's canvas.
constexpr int kListSortOrder = 30000;

}  // namespace

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
  type.Base<Selectable>()
      .Field("Options", &Dropdown::Options)
      .Field("Value", &Dropdown::Value)
      .Field("Template", &Dropdown::Template)
      .Field("CaptionText", &Dropdown::CaptionText)
      .Field("ItemText", &Dropdown::ItemText)
      .Field("OnValueChanged", &Dropdown::OnValueChanged)
      .Method("SetValue", &Dropdown::SetValue)
      .Method("SetValueWithoutNotify", &Dropdown::SetValueWithoutNotify)
      .Method("SetOptions", &Dropdown::SetOptions)
      .Method("Show", &Dropdown::Show)
      .Method("Hide", &Dropdown::Hide)
      .Method("IsExpanded", &Dropdown::IsExpanded);
}

void Dropdown::SetValue(int value) { Set(value, true); }

void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify) {
  // With three options, 7 becomes 2 and -5 becomes 0; without options the value is 0.
  value = Options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(Options.size()) - 1);
  if (value == Value) return;
  Value = value;
  // The caption changes before the listeners run, so they find it up to date.
  ShowCaption();
  if (notify) OnValueChanged.Invoke(Value);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  Options = std::move(options);
  // Clamps the old index against the new options without telling the listeners, even if it moves.
  Set(Value, false);
  // Needed when the index stays the same, because Set then returns early although the text at that
  // index may differ.
  ShowCaption();
}

void Dropdown::ShowCaption() {
  const bool valid = Value >= 0 && Value < static_cast<int>(Options.size());
  const std::string caption = valid ? Options[static_cast<std::size_t>(Value)] : std::string();
  Label* label = CaptionText.TryGet();
  // Runs on every update, so the label is written only when the caption differs from the last one
  // written. The flag tells an empty caption already written from none written yet. Without a
  // label nothing is remembered, so one assigned later is still filled.
  if (label == nullptr || (_captionShown && caption == _caption)) return;
  _caption = caption;
  _captionShown = true;
  label->Text = caption;
}

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  // Forces a fresh write, even if the caption is the same as before.
  _captionShown = false;
  ShowCaption();
}

void Dropdown::OnDisable() {
  // The list hangs under the root canvas, not under this object, so it has to be closed
  // explicitly.
  Hide();
  Selectable::OnDisable();
}

void Dropdown::Update() {
  Selectable::Update();
  // Content may set the value or the options directly.
  ShowCaption();
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
  // Show itself refuses when the control is not interactable.
  if (event.Button == 1) Show();
}

void Dropdown::OnSubmit() {
  if (!IsInteractable()) return;
  FlashPressed();
  Show();
}

std::vector<Object*> Dropdown::Items() const {
  std::vector<Object*> items;
  for (const Handle<Object>& item : _items) {
    if (Object* object = item.TryGet()) items.push_back(object);
  }
  return items;
}

void Dropdown::Show() {
  RectTransform* templateRect = Template.TryGet();
  const auto* ownRect = GetObject().GetComponent<RectTransform>();
  Canvas* root = RootCanvasOf(GetObject());
  if (IsExpanded() || !IsInteractable() || templateRect == nullptr || ownRect == nullptr || root == nullptr) return;
  Object& original = templateRect->GetObject();
  Toggle* originalItem = original.GetComponentInChildren<Toggle>(true);
  if (originalItem == nullptr) {
    LogError("{}: the dropdown's template has no item with a Toggle", Path());
    return;
  }
  World& world = GetWorld();
  // The paths are taken in the template, then followed in its copies to find the matching objects.
  const std::string itemPath = PathBelow(original, originalItem->GetObject());
  const std::string textPath = ItemText ? PathBelow(originalItem->GetObject(), ItemText->GetObject()) : std::string();

  // A canvas of its own over everything, placed like the dropdown's, with a blocker under the list that closes it.
  Object& layer = world.CreateObject("Dropdown List", &root->GetObject());
  auto* layerRect = layer.AddComponent<RectTransform>();
  layerRect->Stretch();
  layerRect->Pivot = {0, 0};
  auto* canvas = layer.AddComponent<Canvas>();
  canvas->OverrideSorting = true;
  canvas->SortOrder = root->SortOrder + kListSortOrder;
  // The same scaling settings as the root keep canvas units equal, so a rectangle measured on one
  // can be used on the other.
  canvas->ReferenceResolution = root->ReferenceResolution;
  canvas->ScaleMode = root->ScaleMode;
  canvas->Match = root->Match;
  Object& blocker = world.CreateObject("Blocker", &layer);
  blocker.AddComponent<RectTransform>()->Stretch();
  // Fully transparent, so it adds no quad to the frame, yet it remains a raycast target.
  blocker.AddComponent<Image>()->Tint = {0, 0, 0, 0};
  auto* closer = blocker.AddComponent<DropdownCloser>();
  closer->Owner = this;
  closer->OnPress = true;

  // The template stands where it would as the dropdown's child; its copy stands there on the list's canvas.
  templateRect->Place(ownRect->LocalRect(), ownRect->ToCanvas());
  Rect placed = templateRect->ToCanvas().Bounds(templateRect->LocalRect());
  Object& list = world.Instantiate(original, &layer);
  // OnPress stays false here, so this closer reacts to cancel alone.
  list.AddComponent<DropdownCloser>()->Owner = this;
  auto* listRect = list.GetComponent<RectTransform>();
  Object* item = FindBelow(list, itemPath);
  auto* itemRect = item->GetComponent<RectTransform>();
  Object* itemParent = item->Parent();
  auto* contentRect = itemParent->GetComponent<RectTransform>();

  const float itemHeight = itemRect->SizeDelta.Y;
  const auto count = static_cast<int>(Options.size());
  // The room the items' parent had in the template beyond its one item stays around them.
  const float spare = std::max(0.0F, contentRect->SizeDelta.Y - itemHeight);
  // With a parent 50 high and an item of 40, the spare is 10, and five options make it 210.
  contentRect->SizeDelta.Y = spare + itemHeight * static_cast<float>(count);
  // A list with few options is no taller than they are.
  float viewHeight = placed.Size().Y;
  std::vector<const RectTransform*> chain;
  for (const Object* each = itemParent->Parent(); each != nullptr && each != &list; each = each->Parent())
    chain.push_back(each->GetComponent<RectTransform>());
  // The chain was gathered upwards from the items' parent, so it is walked backwards to carry the
  // list's height down to the area that shows the items.
  for (auto step = chain.rbegin(); step != chain.rend(); ++step) {
    if (*step != nullptr) viewHeight = HeightWithin(**step, viewHeight);
  }
  const float unused = viewHeight - contentRect->SizeDelta.Y;
  // Y grows upwards, so raising the bottom edge shortens the list while its top stays put. A view
  // of 300 over content of 210 raises it by 90.
  if (unused > 0) placed.Min.Y += unused;
  // With no room below, it opens above.
  if (placed.Min.Y < 0) {
    const Rect own = ownRect->ToCanvas().Bounds(ownRect->LocalRect());
    const float height = placed.Size().Y;
    // The list's bottom now rests on the dropdown's top edge, with the height unchanged.
    placed.Min.Y = own.Max.Y;
    placed.Max.Y = own.Max.Y + height;
  }
  // With both anchors and the pivot at the lower-left corner, the position is simply that corner
  // and SizeDelta is the full size.
  listRect->AnchorMin = listRect->AnchorMax = {0, 0};
  listRect->Pivot = {0, 0};
  listRect->Scale = {1, 1};
  listRect->Rotation = 0;
  listRect->AnchoredPosition = placed.Min;
  listRect->SizeDelta = placed.Size();

  const float firstY = itemRect->AnchoredPosition.Y;
  _items.clear();
  _itemListeners.clear();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < count; ++i) {
    Object& made = world.Instantiate(*item, itemParent);
    made.SetName("Item " + std::to_string(i));
    // Each copy sits one height lower: from -5 with items of 40, the third is at -85.
    made.GetComponent<RectTransform>()->AnchoredPosition.Y = firstY - itemHeight * static_cast<float>(i);
    if (const Object* text = ItemText ? FindBelow(made, textPath) : nullptr) {
      if (auto* label = text->GetComponent<Label>()) label->Text = Options[static_cast<std::size_t>(i)];
    }
    auto* toggle = made.GetComponent<Toggle>();
    toggle->Group.Reset();
    toggle->IsOn = i == Value;
    toggle->Navigation = NavigationMode::Explicit;
    // The bool is ignored, so a change either way chooses this option. The index is captured by
    // value because the loop variable does not outlive the loop.
    _itemListeners.push_back(toggle->OnValueChanged.AddListener([this, i](const bool&) { Choose(i); }));
    _items.emplace_back(&made);
    toggles.push_back(toggle);
  }
  // Keys and a gamepad go up and down the list and nowhere else while it is open.
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    // The ends get null, so movement does not wrap around.
    toggles[i]->SelectOnUp = i > 0 ? toggles[i - 1] : nullptr;
    toggles[i]->SelectOnDown = i + 1 < toggles.size() ? toggles[i + 1] : nullptr;
  }
  // The copied item served as the model for the options and must not show among them.
  item->SetActive(false);
  _layer = &layer;
  list.SetActive(true);
  UiSystem::PlaceNow(layer);
  // Value is a public field and may have been set out of range, so it is checked before indexing.
  if (Value >= 0 && Value < count) toggles[static_cast<std::size_t>(Value)]->Select();
}

void Dropdown::Hide() {
  Object* layer = _layer.TryGet();
  if (layer == nullptr) return;
  // Cleared before the layer is switched off, so a nested call to Hide finds nothing to close and
  // returns.
  _layer.Reset();
  _itemListeners.clear();
  _items.clear();
  // Asked while the layer is still active and in the tree, before the steps below can disturb the
  // selection.
  const bool hadSelection =
      UiSystem::Of(GetWorld()).Selected() != nullptr && UiSystem::Of(GetWorld()).Selected()->IsChildOf(*layer);
  layer->SetActive(false);
  GetWorld().Destroy(*layer);
  // The selection goes back to the dropdown when it was in the list.
  if (hadSelection || UiSystem::Of(GetWorld()).Selected() == nullptr) Select();
}

void Dropdown::Choose(int index) {
  if (!IsExpanded()) return;
  // Listeners of OnValueChanged run while the list is still open. Choosing the current option
  // tells nobody and just closes the list.
  SetValue(index);
  Hide();
}

void DropdownCloser::OnPointerDown(const PointerEvent& /*event*/) {
  // Without this test, a press handled by the list's own closer would close it too.
  if (OnPress) {
    if (Dropdown* owner = Owner.TryGet()) owner->Hide();
  }
}

void DropdownCloser::OnCancel() {
  if (Dropdown* owner = Owner.TryGet()) owner->Hide();
}

}  // namespace engine
