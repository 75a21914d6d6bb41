/*
 * Drives one chapter item through its three looks and turns a press into a restart question.
 * OnCreate gives the look of a chapter not yet reached, SetItemInteractive the reached one, and
 * OnPointerClick the pressed one. A press that is accepted tells listeners which chapter was
 * chosen, then asks the UI manager for the confirmation popup; nothing is loaded here.
 */
#include "windows/restart/load_chapter_item_behavior.h"

#include "core/events.h"
#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/selectable.h"
#include "ui/popups/popup_text.h"
#include "windows/restart/restart_events.h"

namespace windows {

namespace {

// The name's colour follows the picture: half-transparent black goes with _deactiveSprite, solid
// black with _deselectSprite and white with _selectSprite.
constexpr engine::Color kBeyondName{0, 0, 0, 0.5F};
constexpr engine::Color kReachedName{0, 0, 0, 1};
constexpr engine::Color kPressedName{1, 1, 1, 1};

}  // namespace

void LoadChapterItemBehavior::Describe(engine::TypeBuilder<LoadChapterItemBehavior>& type) {
  type.Field("Interactable", &LoadChapterItemBehavior::Interactable)
      .Field("Chapter", &LoadChapterItemBehavior::Chapter)
      .Field("_chapterNameKey", &LoadChapterItemBehavior::_chapterNameKey)
      .Field("_deselectSprite", &LoadChapterItemBehavior::_deselectSprite)
      .Field("_selectSprite", &LoadChapterItemBehavior::_selectSprite)
      .Field("_deactiveSprite", &LoadChapterItemBehavior::_deactiveSprite)
      .Field("_chapterName", &LoadChapterItemBehavior::_chapterName)
      .Field("_chapterImage", &LoadChapterItemBehavior::_chapterImage)
      .Method("SetItemInteractive", &LoadChapterItemBehavior::SetItemInteractive)
      .Method("ChangeLanguageEventHandler", &LoadChapterItemBehavior::ChangeLanguageEventHandler);
}

void LoadChapterItemBehavior::OnCreate() {
  Listen(core::kChangeLanguageEvent, [this] { ChangeLanguageEventHandler(); });
  ui::ApplyCurrentFont({_chapterName.TryGet()});
  ui::ShowTerm(GetWorld(), _chapterName, _chapterNameKey);
  // Each item starts out as not reached, so SetItemInteractive has to come after this or its look
  // would be overwritten.
  if (engine::Image* image = _chapterImage.TryGet()) image->SetPicture(_deactiveSprite);
  if (engine::Label* name = _chapterName.TryGet()) name->Tint = kBeyondName;
}

// Only the text is shown anew; picture, colour and Interactable keep the state the item is in.
void LoadChapterItemBehavior::ChangeLanguageEventHandler() { ui::ShowTerm(GetWorld(), _chapterName, _chapterNameKey); }

// Both modes give the reached look and differ only in Interactable: true for loadingScreenMode
// leaves it false. Calling this again is also how a pressed item gets its reached look back, since
// OnPointerClick does not undo its own.
void LoadChapterItemBehavior::SetItemInteractive(bool loadingScreenMode) {
  Interactable = !loadingScreenMode;
  if (engine::Image* image = _chapterImage.TryGet()) image->SetPicture(_deselectSprite);
  if (engine::Label* name = _chapterName.TryGet()) name->Tint = kReachedName;
}

void LoadChapterItemBehavior::OnPointerClick(const engine::PointerEvent& /*event*/) {
  core::GameManager* manager = core::GameManager::Instance();
  if (manager == nullptr) throw engine::NullReferenceError("There is no game manager");
  // Tested before Interactable, so in this mode even the Selectable is left as it was.
  if (manager->IronManMode) return;
  engine::Selectable* button = GetObject().GetComponent<engine::Selectable>();
  if (!Interactable) {
    // A press on an item that is not enabled also switches its Selectable off; the next accepted
    // press switches it on again.
    if (button != nullptr) button->SetInteractable(false);
    return;
  }
  if (button != nullptr) button->SetInteractable(true);
  if (engine::Image* image = _chapterImage.TryGet()) image->SetPicture(_selectSprite);
  if (engine::Label* name = _chapterName.TryGet()) name->Tint = kPressedName;
  // With the game in chapter 4, pressing the item of chapter 2 sends 2 and false, and pressing
  // that of chapter 4 sends 4 and true.
  GetWorld().GetMessenger().Broadcast(kLoadChapterItemPointerEnter, Chapter, Chapter == manager->Chapter());
  manager->SetArrowCursor();
  if (core::SoundManager* sound = core::SoundManager::Instance()) sound->PlayPageTurn();
  if (core::UIManager* windows = core::UIManager::Initiate()) windows->LoadPreviousChapterConfirmPopup(Chapter);
}

}  // namespace windows
