#pragma once

#include <string>

#include "engine/content/assets.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/picture.h"
#include "engine/ui/pointer.h"
#include "engine/world/component.h"
#include "engine/world/references.h"

namespace windows {

// One chapter on the loading screen's time line. Once the saved game has reached the chapter, a press asks whether
// to restart the chapter from the snapshot its start book saved; in iron-man mode there is no going back, so a press
// does nothing at all.
class LoadChapterItemBehavior : public engine::Component, public engine::IPointerClickHandler {
 public:
  // The item may be pressed; false until the loading screen enables it.
  bool Interactable = false;
  // 1 to 5.
  int Chapter = 0;

  static void Describe(engine::TypeBuilder<LoadChapterItemBehavior>& type);

  // The saved game has reached the chapter; in the loading-progress mode it is shown so but cannot be pressed.
  void SetItemInteractive(bool loadingScreenMode);
  void OnPointerClick(const engine::PointerEvent& event) override;
  void ChangeLanguageEventHandler();

 protected:
  void OnCreate() override;

 private:
  std::string _chapterNameKey;
  engine::Asset<engine::Picture> _deselectSprite;
  engine::Asset<engine::Picture> _selectSprite;
  engine::Asset<engine::Picture> _deactiveSprite;
  engine::Handle<engine::Label> _chapterName;
  engine::Handle<engine::Image> _chapterImage;
};

}  // namespace windows
