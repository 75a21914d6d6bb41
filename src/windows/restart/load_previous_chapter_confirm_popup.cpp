/*
 * Asks about one chapter and acts on the answer. ConfigurePopup must come first, since it stores
 * the chapter that ConfirmButton_Click later loads and writes the texts. Either answer destroys
 * the popup.
 */
#include "windows/restart/load_previous_chapter_confirm_popup.h"

#include <fmt/format.h>

#include "core/hero/translation.h"
#include "engine/world/world.h"
#include "save/save_load_manager.h"
#include "ui/popups/popup_text.h"
#include "windows/loading/game_loading_screen_behaviour.h"

namespace windows {

std::string RestartChapterTitle(std::string_view title, std::string_view chapterName) {
  // A title of Restart and a chapter called Dawn give Restart "Dawn".
  return fmt::format("{} \"{}\"", title, chapterName);
}

void LoadPreviousChapterConfirmPopup::Describe(engine::TypeBuilder<LoadPreviousChapterConfirmPopup>& type) {
  DescribeTexts(type);
  type.Field("_chapterId", &LoadPreviousChapterConfirmPopup::_chapterId)
      .Method("ConfigurePopup", &LoadPreviousChapterConfirmPopup::ConfigurePopup)
      .Method("ConfirmButton_Click", &LoadPreviousChapterConfirmPopup::ConfirmButton_Click)
      .Method("CancelButton_Click", &LoadPreviousChapterConfirmPopup::CancelButton_Click);
}

void LoadPreviousChapterConfirmPopup::OnEnable() { ApplyFont(); }

void LoadPreviousChapterConfirmPopup::ConfigurePopup(int chapterId) {
  engine::World& world = GetWorld();
  // Until this is set the id is 0, and confirming would ask for chapter 0.
  _chapterId = chapterId;
  ShowTexts(world, RestartChapterTitle(core::Translate(world, _titleKey),
                                       core::Translate(world, ui::LoadingChapterTerm(chapterId))));
}

void LoadPreviousChapterConfirmPopup::ConfirmButton_Click() {
  save::SaveLoadManager* saves = save::SaveLoadManager::Instance();
  // Thrown before anything changes, so without a save manager the popup is still there.
  if (saves == nullptr) throw engine::NullReferenceError("There is no save manager");
  saves->LoadChapterState(_chapterId);
  GetWorld().Destroy(GetObject());
}

void LoadPreviousChapterConfirmPopup::CancelButton_Click() {
  // The world is taken before the popup is destroyed, so the search for the loading screen does
  // not go through a destroyed component. With no such screen, cancelling just closes the popup.
  engine::World& world = GetWorld();
  world.Destroy(GetObject());
  if (auto* screen = world.FindComponent<GameLoadingScreenBehaviour>()) screen->ResetSlider();
}

}  // namespace windows
