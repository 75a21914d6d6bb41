#include "windows/restart/load_previous_chapter_confirm_popup.h"

#include <fmt/format.h>

#include "core/hero/translation.h"
#include "engine/world/world.h"
#include "save/save_load_manager.h"
#include "ui/popups/popup_text.h"
#include "windows/loading/game_loading_screen_behaviour.h"

namespace windows {

std::string RestartChapterTitle(std::string_view title, std::string_view chapterName) {
  return fmt::format("{} \"{}\"", title, chapterName);
}

std::string LoadingChapterTerm(int chapter) { return fmt::format("Loading.Chapter{0}", chapter); }

void LoadPreviousChapterConfirmPopup::Describe(engine::TypeBuilder<LoadPreviousChapterConfirmPopup>& type) {
  type.Field("_titleKey", &LoadPreviousChapterConfirmPopup::_titleKey)
      .Field("_descriptionKey", &LoadPreviousChapterConfirmPopup::_descriptionKey)
      .Field("_confirmButtonKey", &LoadPreviousChapterConfirmPopup::_confirmButtonKey)
      .Field("_cancelButtonKey", &LoadPreviousChapterConfirmPopup::_cancelButtonKey)
      .Field("_title", &LoadPreviousChapterConfirmPopup::_title)
      .Field("_description", &LoadPreviousChapterConfirmPopup::_description)
      .Field("_confirmButtonText", &LoadPreviousChapterConfirmPopup::_confirmButtonText)
      .Field("_cancelButtonText", &LoadPreviousChapterConfirmPopup::_cancelButtonText)
      .Field("_chapterId", &LoadPreviousChapterConfirmPopup::_chapterId)
      .Method("ConfigurePopup", &LoadPreviousChapterConfirmPopup::ConfigurePopup)
      .Method("ConfirmButton_Click", &LoadPreviousChapterConfirmPopup::ConfirmButton_Click)
      .Method("CancelButton_Click", &LoadPreviousChapterConfirmPopup::CancelButton_Click);
}

void LoadPreviousChapterConfirmPopup::OnEnable() {
  ui::ApplyCurrentFont(
      {_title.TryGet(), _description.TryGet(), _confirmButtonText.TryGet(), _cancelButtonText.TryGet()});
}

void LoadPreviousChapterConfirmPopup::ConfigurePopup(int chapterId) {
  engine::World& world = GetWorld();
  _chapterId = chapterId;
  if (engine::Label* title = _title.TryGet()) {
    title->Text =
        RestartChapterTitle(core::Translate(world, _titleKey), core::Translate(world, LoadingChapterTerm(chapterId)));
  }
  ui::ShowTerm(world, _description, _descriptionKey);
  ui::ShowTerm(world, _confirmButtonText, _confirmButtonKey);
  ui::ShowTerm(world, _cancelButtonText, _cancelButtonKey);
}

void LoadPreviousChapterConfirmPopup::ConfirmButton_Click() {
  save::SaveLoadManager* saves = save::SaveLoadManager::Instance();
  if (saves == nullptr) throw engine::NullReferenceError("There is no save manager");
  saves->LoadChapterState(_chapterId);
  GetWorld().Destroy(GetObject());
}

void LoadPreviousChapterConfirmPopup::CancelButton_Click() {
  engine::World& world = GetWorld();
  world.Destroy(GetObject());
  if (auto* screen = world.FindComponent<GameLoadingScreenBehaviour>()) screen->ResetSlider();
}

}  // namespace windows
