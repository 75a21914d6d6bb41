/*
 * Helpers for those who build scenes: they list scene files, search the translation terms for
 * scene names, fill in objective titles and set a parameter by hand. Each works on its own fields
 * and does not depend on the others, save that DialogSystem stores what it finds in the
 * SceneTextManager it holds.
 */
#include "devtools/authoring_aids.h"

#include <algorithm>
#include <regex>

#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "engine/base/log.h"
#include "engine/content/terms.h"
#include "engine/world/content_access.h"
#include "engine/world/world.h"

namespace devtools {

// The marks are looked for anywhere in the path, not just at its end, so a folder with ".meta" in
// its name rules out all the files below it too.
bool IsEditorFile(std::string_view path) {
  return path.find(".meta") != std::string_view::npos || path.find(".lighting") != std::string_view::npos ||
         path.find(".DS_Store") != std::string_view::npos;
}

void SceneAutoSwitcher::Describe(engine::TypeBuilder<SceneAutoSwitcher>& type) {
  type.Field("pathes", &SceneAutoSwitcher::pathes);
}

void SceneAutoSwitcher::FillFilePaths(const std::filesystem::path& scenesFolder) {
  for (const std::string& name : pathes) AddFilesInFolder(scenesFolder / name);
}

// Goes depth first: a folder's own files are listed before those of its subfolders. Paths are
// appended to _allFiles, so repeated calls add to the list. A folder that does not exist makes
// directory_iterator throw, which ends the whole fill.
void SceneAutoSwitcher::AddFilesInFolder(const std::filesystem::path& folderPath) {
  // Name order, so that the list is the same on every machine.
  std::vector<std::filesystem::path> files;
  std::vector<std::filesystem::path> folders;
  for (const auto& entry : std::filesystem::directory_iterator(folderPath)) {
    (entry.is_directory() ? folders : files).push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
  for (const std::filesystem::path& file : files) {
    // The generic form has forward slashes on every platform, which keeps the stored paths alike.
    const std::string path = file.generic_string();
    if (IsEditorFile(path)) continue;
    _allFiles.push_back(path);
    engine::LogDebug("{}", path);
  }
  for (const std::filesystem::path& folder : folders) AddFilesInFolder(folder);
}

void SceneTextManager::Describe(engine::TypeBuilder<SceneTextManager>& type) {
  type.Field("Scenes", &SceneTextManager::Scenes);
}

void DialogSystem::Describe(engine::TypeBuilder<DialogSystem>& type) {
  type.Field("SceneTextManager", &DialogSystem::SceneTextManager).Method("Read", &DialogSystem::Read);
}

void DialogSystem::Read() {
  engine::World& world = GetWorld();
  const engine::Terms* texts = engine::ContentAccess::Of(world).Texts;
  // Without texts or a current language there are no terms to search, and the list stays as it
  // was.
  if (texts == nullptr || texts->CurrentLanguage() == nullptr) return;
  const engine::TermTable terms = texts->ReadTerms(*texts->CurrentLanguage());
  for (int index = 0; index < world.SceneCount(); ++index) {
    const std::string scene = world.SceneNameAt(index);
    std::regex pattern;
    try {
      // The scene name serves as a regular expression, so a dot in it matches any character. A
      // name such as "Level(1" has an unclosed group and throws; that scene is logged and skipped,
      // and the others are still searched.
      pattern = std::regex(scene);
    } catch (const std::regex_error& error) {
      engine::LogError("[DialogSystem] The scene name {} is not a pattern: {}", scene, error.what());
      continue;
    }
    engine::LogDebug("{}", scene);
    for (const auto& [term, text] : terms) {
      std::smatch match;
      if (!std::regex_search(term, match, pattern)) continue;
      engine::LogDebug("{}", match.str());
      // Stores the part that matched, not the whole term: scene "Cutscene_1" and term
      // "Intro.Cutscene_1.Line" add "Cutscene_1". Each matching term adds an entry of its own.
      SceneTextManager.Scenes.push_back(match.str());
    }
  }
}

void ObjectiveComponent::Describe(engine::TypeBuilder<ObjectiveComponent>& type) {
  type.Field("ObjectiveName", &ObjectiveComponent::ObjectiveName).Field("Objective", &ObjectiveComponent::Objective);
}

void ObjectiveUnlocker::Describe(engine::TypeBuilder<ObjectiveUnlocker>& type) {
  type.Field("Objectives", &ObjectiveUnlocker::Objectives).Method("FillNames", &ObjectiveUnlocker::FillNames);
}

void ObjectiveUnlocker::FillNames() {
  for (ObjectiveComponent& entry : Objectives) {
    // The title's term is the enum name plus ".Title". An entry with no objective keeps the name
    // it had.
    if (entry.Objective)
      entry.ObjectiveName = core::Translate(GetWorld(), engine::EnumName(entry.Objective->Name()) + ".Title");
  }
}

void DevelopParameterChanger::Describe(engine::TypeBuilder<DevelopParameterChanger>& type) {
  type.Field("Parameter", &DevelopParameterChanger::Parameter)
      .Field("Value", &DevelopParameterChanger::Value)
      .Method("ChangeParameterValue", &DevelopParameterChanger::ChangeParameterValue);
}

void DevelopParameterChanger::ChangeParameterValue() const {
  // An unset parameter is a quiet no-op, while a missing manager throws, so the two cases look
  // different to the caller.
  if (!Parameter) return;
  core::ParametersManager* manager = core::ParametersManager::Instance();
  if (manager == nullptr) throw engine::NullReferenceError("[DevelopParameterChanger] There is no parameters manager");
  manager->SetParameterValue(*Parameter.Get(), Value);
}

}  // namespace devtools
