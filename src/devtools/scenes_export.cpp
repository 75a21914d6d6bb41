/*
 * Turns the answers of a list of story scenes into a table with fields ended by semicolons,
 * written when the `outbup` flag is ticked. Control runs from OnValidate through Export, which
 * cuts the list into keys and takes the scenes from the database, to ExportString, which builds a
 * line per answer from its Conditions and Effects. Those two run their items together and leave
 * trimming and quoting to ExportField. Names are looked up through the World's translations, so
 * the language in force during the export decides the text.
 */
#include "devtools/scenes_export.h"

#include <fmt/format.h>

#include <fstream>

#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/resource_loader.h"
#include "core/story/objective.h"
#include "engine/base/log.h"
#include "engine/world/world.h"
#include "narrative/text/scenes_database.h"

namespace devtools {
namespace {

// The search goes on after the inserted text, so a replacement that itself contains the part is
// not replaced again. The part must not be empty: an empty one is found at every position and the
// loop would not end. Text joined by a removal is not searched again either: "aabb" less "ab"
// leaves "ab".
void ReplaceAll(std::string& text, std::string_view part, std::string_view with) {
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + with.size())) {
    text.replace(at, part.size(), with);
  }
}

std::string NotSign(bool isNot) { return isNot ? " != " : " = "; }
// Positive values alone need a sign here, since std::to_string writes the minus itself: 3 becomes
// "+3", -2 stays "-2" and 0 stays "0".
std::string Plus(int value) { return value > 0 ? "+" : ""; }

// An unset asset gives an empty name instead of failing, so its item still shows in the table with
// the sign and value alone, as " > 5".
std::string ParameterName(engine::World& world, const engine::Asset<core::Parameter>& parameter) {
  return parameter ? GetRussianString(world, parameter->ParameterName) : std::string();
}
std::string CharacterName(engine::World& world, const engine::Asset<core::Character>& character) {
  return character ? GetRussianString(world, character->Name()) : std::string();
}
std::string StatusText(engine::World& world, const engine::Asset<core::Character>& character,
                       core::CharacterStatus status) {
  return character ? GetRussianString(world, character->Name(), status) : std::string();
}
std::string ObjectiveTitle(engine::World& world, const engine::Asset<core::Objective>& objective) {
  return objective ? GetRussianString(world, objective->Name()) : std::string();
}
// Loads the objective by its key first, then goes through the overload above, so an unset result
// gives an empty title.
std::string ObjectiveTitle(engine::World& world, std::string_view key) {
  return ObjectiveTitle(world, core::ResourceLoader::Of(world).LoadAsset<core::Objective>(world, key));
}

// The term of an answer's text: the one the record keeps, else the one the scene's key gives its button. Empty when
// the answer has no text.
std::string AnswerTerm(engine::World& world, const narrative::SceneData& data, const narrative::ParametersData& answer,
                       std::size_t index) {
  if (!answer.ButtonTextKey.empty()) return answer.ButtonTextKey;
  // Buttons count from 1 while the index counts from 0, so the first answer of scene "S" is looked
  // up as "S_Button_1". The index must be the answer's place in the record, with skipped answers
  // counted, or the terms shift.
  std::string built = fmt::format("{}_Button_{}", data.SceneKey, index + 1);
  return core::HasTranslation(world, built) ? built : std::string();
}

// Alternative A or B of an answer's either-or condition: the last term of that letter, by the order of the four
// lists. Each term names its own subject.
std::string Alternative(engine::World& world, const narrative::DifficultCondition& condition, std::string_view letter) {
  // Matches assign instead of append: with an "A" term in ByParameter and another in ByStatus, the
  // status one is shown. A letter without terms gives an empty text.
  std::string text;
  for (const auto& term : condition.ByParameter) {
    if (term.Letter != letter) continue;
    text = ParameterName(world, term.Value.ParamName) + GetSignString(term.Value.Operations) +
           std::to_string(term.Value.SecondValue);
  }
  for (const auto& term : condition.ByRelation) {
    if (term.Letter != letter) continue;
    text = CharacterName(world, term.Value.Character) + GetSignString(term.Value.Operations) +
           std::to_string(term.Value.Value);
  }
  for (const auto& term : condition.ByStatus) {
    if (term.Letter != letter) continue;
    text = CharacterName(world, term.Value.Character) + NotSign(term.Value.Not) +
           StatusText(world, term.Value.Character, term.Value.Status);
  }
  for (const auto& term : condition.ByObjective) {
    if (term.Letter != letter) continue;
    text = ObjectiveTitle(world, term.Value.Objective) + NotSign(term.Value.Not) + "true";
  }
  return text;
}

// An item ends in ", " whether or not another follows, so the lists can be joined without knowing
// which are empty; ExportField cuts the last separator. A parameter needed above 5 gives "Name >
// 5, ".
std::string Conditions(engine::World& world, const narrative::ParametersData& answer) {
  std::string items;
  for (const auto& condition : answer.Condition) {
    items += ParameterName(world, condition.ParamName) + GetSignString(condition.Operations) +
             std::to_string(condition.SecondValue) + ", ";
  }
  for (const auto& condition : answer.ConditionByRelations) {
    items += CharacterName(world, condition.Character) + GetSignString(condition.Operation) +
             std::to_string(condition.Value) + ", ";
  }
  for (const auto& condition : answer.ConditionsByStatus) {
    items += CharacterName(world, condition.Character) + NotSign(condition.Not) +
             StatusText(world, condition.Character, condition.Status) + ", ";
  }
  for (const auto& condition : answer.ConditionByObjectives) {
    items += ObjectiveTitle(world, condition.Objective) + NotSign(condition.Not) + "true, ";
  }
  // The terms of OrCondition count only while this flag is set. Both alternatives make one item,
  // joined by the word for "or".
  if (answer.DifficultConditions) {
    items += Alternative(world, answer.OrCondition, "A") + " ИЛИ " + Alternative(world, answer.OrCondition, "B") + ", ";
  }
  return items;
}

std::string Effects(engine::World& world, const narrative::ParametersData& answer) {
  std::string items;
  for (const auto& change : answer.Parameters) {
    items += ParameterName(world, change.Name) + " " + Plus(change.Value) + std::to_string(change.Value) + ", ";
  }
  for (const auto& change : answer.Relations) {
    items += CharacterName(world, change.Character) + " " + Plus(change.Value) + std::to_string(change.Value) + ", ";
  }
  for (const auto& change : answer.Statuses) {
    items += CharacterName(world, change.Character) + " = " +
             StatusText(world, change.Character, change.CurrentStatus) + ", ";
  }
  // Objectives gained are held by key, not as assets as in the conditions, so the title needs a
  // load for each.
  for (const std::string& key : answer.ObjectiveKeys) items += "\"" + ObjectiveTitle(world, key) + "\"";
  if (!answer.ObjectiveKey.empty()) items += "\"" + ObjectiveTitle(world, answer.ObjectiveKey) + "\"";
  return items;
}

}  // namespace

std::string GetSignString(core::Operations operation) {
  switch (operation) {
    case core::Operations::More:
      return " > ";
    case core::Operations::Less:
      return " < ";
    case core::Operations::Equal:
      return " = ";
    case core::Operations::MoreEqual:
      return " >= ";
    case core::Operations::LessEqual:
      return " <= ";
    case core::Operations::Not:
      return " != ";
  }
  // Reached by a value outside the enumerators above. Without a default label, a compiler that
  // checks switches can point out an operation added later.
  return "";
}

std::string ExportField(std::string items) {
  while (!items.empty() && items.back() == ' ') items.pop_back();
  while (!items.empty() && items.back() == ',') items.pop_back();
  // Tested after trimming, so a separator cut from the end plays no part. A quote alone does not
  // cause quoting; a field such as a;"b" becomes "a;""b""".
  if (items.find_first_of(";\n\r") == std::string::npos) return items;
  std::string quoted = "\"";
  for (const char c : items) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string GetRussianString(engine::World& world, core::ParametersList parameter) {
  return core::Translate(world, engine::EnumName(parameter));
}

std::string GetRussianString(engine::World& world, core::CharacterList character) {
  std::string name = core::Translate(world, engine::EnumName(character));
  // The marker goes with its spaces but leaves one, so that a first name and a family name stay apart.
  ReplaceAll(name, " <el> ", " ");
  // The word goes without its neighbouring spaces, which stay in the name.
  ReplaceAll(name, "Востел", "");
  return name;
}

std::string GetRussianString(engine::World& world, core::CharacterList character, core::CharacterStatus status) {
  return core::Translate(world, core::ParametersManager::GetCharacterStatusKey(character, status));
}

std::string GetRussianString(engine::World& world, core::ObjectiveEnum objective) {
  return core::Translate(world, engine::EnumName(objective) + ".Title");
}

void ScenesDatabasePrinter::Describe(engine::TypeBuilder<ScenesDatabasePrinter>& type) {
  type.Field("ScenesList", &ScenesDatabasePrinter::ScenesList).Field("outbup", &ScenesDatabasePrinter::outbup);
}

std::string ScenesDatabasePrinter::ExportString(engine::World& world, const narrative::SceneData& data) {
  engine::LogDebug("Exporting {}", data.SceneKey);
  if (!data.AnswersData) return {};
  std::string lines;
  // Follows the lines written, not the answers read: if the first answer is skipped, the scene's
  // key goes on the line of the second. Later lines leave the field empty but keep its ";", so the
  // columns stay in place.
  bool first = true;
  const std::vector<narrative::ParametersData>& answers = data.AnswersData->ParametersDatas;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const narrative::ParametersData& answer = answers[i];
    const std::string term = AnswerTerm(world, data, answer, i);
    if (term.empty()) continue;
    // A term translated as nothing is an answer left out on purpose; one with no translation still shows.
    if (core::HasTranslation(world, term) && core::Translate(world, term).empty()) continue;
    lines += ExportField(first ? data.SceneKey : std::string()) + ";";
    lines += ExportField(Conditions(world, answer)) + ";";
    lines += ExportField(Effects(world, answer)) + ";\n";
    first = false;
  }
  return lines;
}

std::string ScenesDatabasePrinter::Export(engine::World& world, narrative::ScenesDatabase& db) const {
  std::string output;
  // The scene files as they are now, so that a scene written since the last listing is found.
  db.GenerateKeyIds();
  std::size_t from = 0;
  // Split at every single space: two spaces give an empty name, which the database does not hold.
  while (true) {
    const std::size_t space = ScenesList.find(' ', from);
    const std::string name = ScenesList.substr(from, space == std::string::npos ? std::string::npos : space - from);
    if (db.HasScene(name)) {
      output += ExportString(world, db.Entry(name));
    } else {
      engine::LogError("[ScenesDatabasePrinter] There is no scene {}", name);
    }
    // Tested after the name is handled, because the last name has no space behind it and must
    // still be exported. An empty list therefore makes one pass with an empty name.
    if (space == std::string::npos) break;
    from = space + 1;
  }
  return output;
}

std::filesystem::path ScenesDatabasePrinter::OnValidate(engine::World& world, narrative::ScenesDatabase& db,
                                                        const std::filesystem::path& folder) {
  if (!outbup) return {};
  // Cleared before the export, so that an export that throws is not started again by the next
  // call.
  outbup = false;
  const std::string output = Export(world, db);
  std::filesystem::path path = folder / kFileName;
  engine::LogInfo("Writing the answers to {}", path.string());
  // Binary mode keeps the line ends as the single "\n" that ExportString writes, on Windows too.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << output;
  // A file that could not be opened leaves the stream failed, so a missing folder ends here as
  // well; the folder is not created.
  if (!file) throw engine::Error("The answers cannot be written to {}", path.string());
  return path;
}

}  // namespace devtools
