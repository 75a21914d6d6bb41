#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/hero/parameter.h"
#include "core/story/objective.h"
#include "engine/content/assets.h"
#include "engine/content/description.h"
#include "engine/world/component.h"

namespace ui {
class Notification;
}

namespace devtools {

// Lists the files of the scene folders, depth first, for an author who wants to see every scene file there is. Files
// that the editors leave beside the scenes (".meta", ".lighting", ".DS_Store") are passed over.
struct SceneAutoSwitcher {
  // Folders below the scenes' folder.
  std::vector<std::string> pathes;     // NOLINT(readability-identifier-naming): the authored field's own name
  std::vector<std::string> _allFiles;  // NOLINT(readability-identifier-naming)

  static void Describe(engine::TypeBuilder<SceneAutoSwitcher>& type);

  // Lists the files of each folder of `pathes` below the scenes' folder, in order.
  void FillFilePaths(const std::filesystem::path& scenesFolder);
  // Appends the folder's files, in name order, then those of each subfolder in turn.
  void AddFilesInFolder(const std::filesystem::path& folderPath);
};

// Whether the editors' own files lie at this path rather than a scene.
bool IsEditorFile(std::string_view path);

// Collects, for every scene of the build, the terms of the current language that its name finds, so that an author
// sees which texts each scene has. A scene name that is not a valid regular expression is logged and skipped.
struct SceneTextManager {
  std::vector<std::string> Scenes;
  static void Describe(engine::TypeBuilder<SceneTextManager>& type);
};

class DialogSystem final : public engine::Component {
 public:
  devtools::SceneTextManager SceneTextManager;

  static void Describe(engine::TypeBuilder<DialogSystem>& type);
  void Read();

 protected:
  void OnCreate() override { Read(); }
};

// Gives each authored objective condition list its objective's title, so that an author reading the list sees which
// objective each is for. It works on the content's records, not in play.
struct ObjectiveComponent {
  std::string ObjectiveName;
  engine::Asset<core::Objective> Objective;

  static void Describe(engine::TypeBuilder<ObjectiveComponent>& type);
};

class ObjectiveUnlocker final : public engine::Component {
 public:
  std::vector<ObjectiveComponent> Objectives;

  static void Describe(engine::TypeBuilder<ObjectiveUnlocker>& type);
  // Fills every entry's title from its objective.
  void FillNames();
};

// Changes one parameter of the hero when scene content calls it, as an ordinary change does.
class DevelopParameterChanger final : public engine::Component {
 public:
  engine::Asset<core::Parameter> Parameter;
  int Value = 0;

  static void Describe(engine::TypeBuilder<DevelopParameterChanger>& type);
  void ChangeParameterValue() const;
};

// A plain list of callbacks that take a notification, called in the order subscribed.
class PopupShowTest {
 public:
  void Subscribe(std::function<void(ui::Notification&)> callback) { _callbacks.push_back(std::move(callback)); }
  void Publish(ui::Notification& notification) const {
    for (const auto& callback : _callbacks) callback(notification);
  }

 private:
  std::vector<std::function<void(ui::Notification&)>> _callbacks;
};

}  // namespace devtools
