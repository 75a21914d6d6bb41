/*
 * Shows a long list of save slots with a small, fixed set of row views. SetData sizes the content
 * and fills the first views; from then on Update watches the scroll position and moves a view from
 * one end of the set to the other as rows pass. The list knows nothing of saves: it raises
 * ItemShowed with a row and a view, and the controller's handler fills that view from the
 * summaries it read.
 */
#include "windows/menus/infinity_scroll_bar.h"

#include <cmath>

#include "save/save_load_manager.h"
#include "windows/menus/menu_events.h"

namespace windows {

void InfinityScrollBar::Describe(engine::TypeBuilder<InfinityScrollBar>& type) {
  using Self = InfinityScrollBar;
  type.Field("ItemHeight", &Self::ItemHeight)
      .Field("Spacing", &Self::Spacing)
      .Field("Top", &Self::Top)
      .Field("Bottom", &Self::Bottom)
      .Field("_views", &Self::_views)
      .Field("_content", &Self::_content)
      .Field("ItemShowed", &Self::ItemShowed)
      .Method("SetData", &Self::SetData);
}

// Rows go downwards, so Y is negative: with Top 10, Spacing 5 and ItemHeight 100, row 2 lies at
// -(10 + 10 + 200) = -220.
void InfinityScrollBar::Place(windows::SaveSlot& view, int row) const {
  engine::RectTransform* rect = view.GetObject().GetComponent<engine::RectTransform>();
  if (rect != nullptr) rect->AnchoredPosition.Y = -static_cast<float>(Top + Spacing * row + ItemHeight * row);
  ItemShowed.Invoke(row, &view);
}

void InfinityScrollBar::SetData(int count) {
  _oldInd = 0;
  _count = count;
  if (engine::RectTransform* content = _content.TryGet()) {
    // Three rows have two gaps: with Top and Bottom 10, ItemHeight 100 and Spacing 5 the height is
    // 10 + 300 + 10 + 10 = 330. An empty list is handled apart because count - 1 would take one
    // gap off.
    const int height = count > 0 ? Top + count * ItemHeight + Bottom + Spacing * (count - 1) : Top + Bottom;
    content->SizeDelta.Y = static_cast<float>(height);
    content->AnchoredPosition.Y = 0;
  }
  int y = Top;
  for (std::size_t i = 0; i < _views.size(); ++i) {
    windows::SaveSlot* view = _views[i].TryGet();
    if (view == nullptr) continue;
    const bool active = static_cast<int>(i) < count;
    view->GetObject().SetActive(active);
    if (!active) continue;
    if (auto* rect = view->GetObject().GetComponent<engine::RectTransform>())
      rect->AnchoredPosition.Y = static_cast<float>(-y);
    y += Spacing + ItemHeight;
    ItemShowed.Invoke(static_cast<int>(i), view);
  }
}

void InfinityScrollBar::Update() {
  const engine::RectTransform* content = _content.TryGet();
  const int views = static_cast<int>(_views.size());
  if (content == nullptr || views == 0) return;
  const float y = content->AnchoredPosition.Y - static_cast<float>(Spacing);
  if (y < 0) return;
  const int row = static_cast<int>(std::floor(y / static_cast<float>(ItemHeight + Spacing)));
  if (row == _oldInd) return;
  int filled = row;
  int taken = 0;
  // With 5 views, scrolling from row 0 to row 1 moves view 0 to row 1 + 5 - 1 = 5; scrolling back
  // to row 0 returns view 0 to row 0.
  if (row > _oldInd) {
    filled = row + views - 1;
    // Past the last row there is nothing to fill, but the position is still recorded so that
    // scrolling back is noticed.
    if (filled >= _count) {
      _oldInd = row;
      return;
    }
    taken = row % views > 0 ? row % views - 1 : views - 1;
  } else {
    taken = row % views;
  }
  if (windows::SaveSlot* view = _views[static_cast<std::size_t>(taken)].TryGet()) Place(*view, filled);
  _oldInd = row;
}

void InfinityScrollBar_Controller::Describe(engine::TypeBuilder<InfinityScrollBar_Controller>& type) {
  type.Field("_popup", &InfinityScrollBar_Controller::_popup)
      .Method("BuildSaveSlots", &InfinityScrollBar_Controller::BuildSaveSlots);
}

void InfinityScrollBar_Controller::Start() {
  Listen(kUpdateLoadWindow, [this] { BuildSaveSlots(); });
  BuildSaveSlots();
}

void InfinityScrollBar_Controller::BuildSaveSlots() {
  InfinityScrollBar* list = _popup.TryGet();
  if (list == nullptr) return;
  save::SaveLoadManager* saves = save::SaveLoadManager::Instance();
  std::vector<save::SaveMetaData> summaries =
      saves != nullptr ? saves->LoadMetaSaves() : std::vector<save::SaveMetaData>{};
  // A rebuilt list shows the summaries just read: the handler of the last build goes with it.
  _showing = list->ItemShowed.AddListener([summaries](const int& index, const engine::Handle<windows::SaveSlot>& view) {
    windows::SaveSlot* shown = view.TryGet();
    if (shown != nullptr && index >= 0 && index < static_cast<int>(summaries.size())) {
      shown->SetData(summaries[static_cast<std::size_t>(index)], index);
    }
  });
  // Must come after the handler is attached, since SetData raises ItemShowed for the first rows
  // during the call. With no summaries it hides the views.
  list->SetData(static_cast<int>(summaries.size()));
}

void InfinityScrollBar_Item::Describe(engine::TypeBuilder<InfinityScrollBar_Item>& type) {
  type.Field("_nameText", &InfinityScrollBar_Item::_nameText).Method("SetData", &InfinityScrollBar_Item::SetData);
}

void InfinityScrollBar_Item::SetData(const std::string& friendName) const {
  if (engine::Label* name = _nameText.TryGet()) name->Text = friendName;
}

}  // namespace windows
