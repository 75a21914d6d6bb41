#pragma once

#include <string>
#include <vector>

#include "engine/text/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/component.h"
#include "engine/world/event.h"
#include "windows/menus/load_window.h"

namespace windows {

// NOLINTBEGIN(readability-identifier-naming): the names that scene data gives these fields and operations

// A scrolled list of many rows drawn with a few views: as the content scrolls, the view that has just left one end
// is moved to the other and given the row that comes into sight there. One view moves per frame.
class InfinityScrollBar final : public engine::Component {
 public:
  int ItemHeight = 126;
  int Spacing = 0;
  int Top = 0;
  int Bottom = 0;
  std::vector<engine::Handle<windows::SaveSlot>> _views;
  engine::Handle<engine::RectTransform> _content;
  // A row's index and the view that now shows it.
  engine::Event<int, engine::Handle<windows::SaveSlot>> ItemShowed;

  static void Describe(engine::TypeBuilder<InfinityScrollBar>& type);

  int Count() const { return _count; }
  void SetData(int count);

 protected:
  void Update() override;

 private:
  void Place(windows::SaveSlot& view, int row) const;

  int _count = 0;
  int _oldInd = -1;
};

// Fills a recycled list with the save slots' summaries.
class InfinityScrollBar_Controller final : public engine::Component {
 public:
  engine::Handle<InfinityScrollBar> _popup;

  static void Describe(engine::TypeBuilder<InfinityScrollBar_Controller>& type);
  void BuildSaveSlots();

 protected:
  void Start() override;

 private:
  engine::Connection _showing;
};

// A row of a recycled list that shows one name.
class InfinityScrollBar_Item final : public engine::Component {
 public:
  engine::Handle<engine::Label> _nameText;

  static void Describe(engine::TypeBuilder<InfinityScrollBar_Item>& type);
  void SetData(const std::string& friendName) const;
};

// NOLINTEND(readability-identifier-naming)

}  // namespace windows
