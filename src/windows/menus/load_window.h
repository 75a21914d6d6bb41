#pragma once

#include <string>
#include <vector>

#include "core/ui/popup_contracts.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/world/component.h"
#include "engine/world/routine.h"
#include "save/save_records.h"
#include "windows/menus/menu_shell.h"

namespace windows {

// NOLINTBEGIN(readability-identifier-naming): the names that scene data gives these fields and operations

// The list of saved games over the main menu: one slot per save, newest first, in the order the save manager keeps
// them, so that a row's position is the save's position there. Choosing a row restores its save and hands over to
// the loading screen; Back or Escape returns to the menu, which works out its buttons again. The slot objects of
// missing saves go at the first listing and do not come back while the window is open.
class LoadWindow final : public engine::Component {
 public:
  engine::Handle<engine::Label> text;
  engine::Handle<engine::Object> SaveSlot;
  engine::Handle<engine::RectTransform> SavesContainer;
  std::vector<engine::Handle<engine::Object>> _slots;

  static void Describe(engine::TypeBuilder<LoadWindow>& type);

  void BuildSaveSlots();
  void CreateSaves();
  void ClearList() { _saves.clear(); }
  void BackToMainMenuButton_Click();
  void LoadGameCompleteHandler();
  const std::vector<save::SaveMetaData>& Saves() const { return _saves; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override { _saves.clear(); }

 private:
  // Takes a slot out of the chain of keyboard and gamepad navigation, joining its neighbours to each other.
  static void Unlink(engine::Object& slot);

  std::vector<save::SaveMetaData> _saves;
};

// One row of the load window: the hero, the chapter, the year and the scene of a save, and its date. A click, or
// submit while it holds the navigation selection, restores the save; the advanced action asks to delete it.
class SaveSlot final : public engine::Selectable, public engine::IPointerClickHandler {
 public:
  SoundClipAsset _pointerEnterSFX;
  SoundClipAsset _pointerExitSFX;
  SoundClipAsset _pointerClickSFX;
  int SlotId = 0;
  engine::Handle<engine::Label> SaveName;
  engine::Handle<engine::Label> Date;
  engine::Handle<engine::Object> MainGameObject;

  static void Describe(engine::TypeBuilder<SaveSlot>& type);

  void SetData(const save::SaveMetaData& saveLoad, int slotId);
  void DeleteSaveSlot() const;
  // Sets whether the slot answers submit and the advanced action, at the end of the frame, so that the press that
  // brought the selection here does not choose it too.
  engine::Routine SwitchSelected(bool value);
  bool IsChosenByKeys() const { return _selected; }

  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  void OnPointerClick(const engine::PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void Choose() const;
  void ShowHighlight(bool shown);

  engine::Handle<engine::Animator> _animator;
  bool _selected = false;
};

// Asks before a save is deleted; confirming deletes it and has the load window list the slots anew.
class DeletePopupConfirmation final : public engine::Component, public core::IDeletePopupConfirmation {
 public:
  std::string _titleKey;
  std::string _descriptionKey;
  std::string _confirmButtonKey;
  std::string _cancelButtonKey;
  engine::Handle<engine::Label> _title;
  engine::Handle<engine::Label> _description;
  engine::Handle<engine::Label> _confirmButtonText;
  engine::Handle<engine::Label> _cancelButtonText;

  static void Describe(engine::TypeBuilder<DeletePopupConfirmation>& type);

  void ConfigurePopup(int slotId, engine::Object* saveSlot) override;
  void ConfirmButton_Click();
  void CancelButton_Click();

 protected:
  void OnEnable() override;

 private:
  engine::Handle<engine::Object> _currentSaveSlot;
  int _currentSlotId = 0;
};

// Saves the game as the scene it stands in opens.
class SaveGame final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SaveGame>& /*type*/) {}

 protected:
  void OnCreate() override;
};

// An older row that shows what the store holds under its object's name and that name + ".Date".
class LoadSlot final : public engine::Component {
 public:
  engine::Handle<engine::Object> LoadObject;
  engine::Handle<engine::Object> MainText;
  engine::Handle<engine::Object> Date;

  static void Describe(engine::TypeBuilder<LoadSlot>& type);

 protected:
  void Start() override;
};

// NOLINTEND(readability-identifier-naming)

}  // namespace windows
