/*
 * Defines the mapping between a save record and its stored text, derives the short summary of a
 * record, and turns stored text back into a typed object. The reader works on a type description
 * like the one built here, so the same code can fill different types. Problems come back as text,
 * with an empty string meaning success.
 */
#include "save/save_records.h"

#include <exception>

namespace save {

// The quoted names are the keys of the stored text and are independent of the member names.
// Renaming a member is harmless, but changing a key makes older records lose that value silently,
// since ReadRecord skips keys it doesn't know.
void SaveLoadHelper::Describe(engine::TypeBuilder<SaveLoadHelper>& type) {
  type.Field("_modelParameters", &SaveLoadHelper::ModelParameters)
      .Field("_keyChapterParameters", &SaveLoadHelper::ChapterParameters)
      .Field("_saveSlotInfo", &SaveLoadHelper::SlotInfo)
      .Field("_allGameObjectives", &SaveLoadHelper::AllGameObjectives)
      .Field("_allGameEvents", &SaveLoadHelper::AllGameEvents)
      .Field("_heroName", &SaveLoadHelper::HeroName)
      .Field("_year", &SaveLoadHelper::Year)
      .Field("_previousYear", &SaveLoadHelper::PreviousYear)
      .Field("_heroAge", &SaveLoadHelper::HeroAge)
      .Field("_turn", &SaveLoadHelper::Turn)
      .Field("_insurrectionDayStage", &SaveLoadHelper::InsurrectionDayStage)
      .Field("_insurrectionPreviousDayStage", &SaveLoadHelper::InsurrectionPreviousDayStage)
      .Field("_season", &SaveLoadHelper::Season)
      .Field("_sceneState", &SaveLoadHelper::SceneState)
      .Field("_currentConsequence", &SaveLoadHelper::CurrentConsequence)
      .Field("_sceneInSequence", &SaveLoadHelper::SceneInSequence)
      .Field("_lastOpenScene", &SaveLoadHelper::LastOpenScene)
      .Field("_storyMode", &SaveLoadHelper::StoryMode)
      .Field("_ironManMode", &SaveLoadHelper::IronManMode)
      .Field("_showInsurrectionSide", &SaveLoadHelper::ShowInsurrectionSide)
      .Field("_chapter", &SaveLoadHelper::Chapter)
      .Field("_chapterName", &SaveLoadHelper::ChapterName)
      .Field("_showedScenesList", &SaveLoadHelper::ShowedScenesList)
      .Field("_characterModel", &SaveLoadHelper::CharacterModel)
      .Field("_lastSelectedOption", &SaveLoadHelper::LastSelectedOption)
      .Field("_chapterSaves", &SaveLoadHelper::ChapterSaves);
}

// The date comes from the slot info and the rest from the record itself. The result is a separate
// value, so it must be made again after the record changes.
SaveMetaData SaveLoadHelper::GetMetaData() const {
  return {
      .HeroName = HeroName, .Date = SlotInfo.Date, .LastOpenScene = LastOpenScene, .Chapter = Chapter, .Year = Year};
}

namespace detail {

// Returns the first problem that counts, or an empty string. Text that doesn't parse or isn't a
// record is refused before the target is touched.
std::string ReadRecord(std::string_view text, const engine::TypeDescription& type, void* target) {
  engine::Value document;
  try {
    document = engine::ParseJson(text);
  } catch (const std::exception& error) {
    return error.what();
  }
  if (!document.IsRecord()) return fmt::format("the text is not a record of {}", type.Name());
  engine::ReadContext context;
  // Faults are looked at only after this read, so on a non-empty result the target may be partly
  // filled and should be discarded.
  type.Read(document, target, context);
  for (const engine::ReadContext::Fault& fault : context.Faults()) {
    // The engine words an unknown key so; such a key is left aside, as the serialiser of saved records always has.
    if (fault.Message.find(" has no field ") != std::string::npos) continue;
    // An entry "_turn" with message "bad" gives "_turn: bad"; later faults are not reported.
    return fault.Entry.empty() ? fault.Message : fmt::format("{}: {}", fault.Entry, fault.Message);
  }
  return {};
}

}  // namespace detail

}  // namespace save
