#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/hero/character.h"
#include "core/hero/operations.h"
#include "core/hero/parameter.h"
#include "core/story/objective_enum.h"
#include "engine/content/description.h"

namespace engine {
class World;
}

namespace narrative {
struct SceneData;
struct ParametersData;
class ScenesDatabase;
}  // namespace narrative

namespace devtools {

// The text of an operation between a name and a value: " > ", " < ", " = ", " >= ", " <= ", " != ", or nothing.
std::string GetSignString(core::Operations operation);

// A field of the table: its items run together, less trailing spaces and then trailing commas. A field that holds
// ";" or a line break is put between double quotes (a quote inside doubled), so that it keeps its column; every
// other field stays as it is. The ";" that ends it is the caller's.
std::string ExportField(std::string items);

// The names of the table, in the World's current language; a missing translation gives the empty name.
std::string GetRussianString(engine::World& world, core::ParametersList parameter);
// A character's name, with every " <el> " made one space and every "Востел" taken out.
std::string GetRussianString(engine::World& world, core::CharacterList character);
// The text of a character's status.
std::string GetRussianString(engine::World& world, core::CharacterList character, core::CharacterStatus status);
// An objective's title.
std::string GetRussianString(engine::World& world, core::ObjectiveEnum objective);

// Writes the conditions and effects of every answer of a list of scenes to "export.csv", one line per answer with
// every name in the current language, so that the authors can check the story's answers in a spreadsheet. The
// scenes are named by their keys, separated by single spaces.
struct ScenesDatabasePrinter {
  std::string ScenesList;
  // Ticking it runs the export once.
  bool outbup = false;  // NOLINT(readability-identifier-naming): the authored field's own name

  static constexpr std::string_view kFileName = "export.csv";

  static void Describe(engine::TypeBuilder<ScenesDatabasePrinter>& type);

  // The lines of one scene: three fields (scene, conditions, effects), each ended by ";".
  static std::string ExportString(engine::World& world, const narrative::SceneData& data);

  // The lines of every listed scene, in order; a name the database does not hold is logged and skipped.
  std::string Export(engine::World& world, narrative::ScenesDatabase& db) const;

  // When `outbup` is ticked: clears it and writes the export to the folder's "export.csv" as UTF-8 without a byte
  // order mark, replacing the file. Gives the file's path, or an empty path when nothing ran.
  std::filesystem::path OnValidate(engine::World& world, narrative::ScenesDatabase& db,
                                   const std::filesystem::path& folder);
};

}  // namespace devtools
