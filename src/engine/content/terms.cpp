/*
 * Loads the game's texts one language at a time from JSON and looks terms up in them. The
 * constructor reads and checks the language list; SetLanguage then picks an entry by name, has
 * ReadTerms merge that language's files into a fresh table, and puts it in place only once all of
 * them have been read. A fault in a file travels up as an Error that gains the path, or the
 * entry's number, on the way.
 */
#include "engine/content/terms.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/content/content_files.h"
#include "engine/content/json.h"

namespace engine {
namespace {

constexpr std::string_view kTextFolder = "text";
constexpr std::string_view kLanguageList = "text/languages.json";

Value ReadJsonFile(const ContentFiles& files, const std::string& path) {
  try {
    return ParseJson(files.Read(path));
  } catch (const Error& error) {
    throw Error("{}: {}", path, error.what());
  }
}

// A code names one folder, so it must not be able to name a path.
bool IsFolderCode(std::string_view code) {
  return !code.empty() && std::ranges::all_of(code, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

Language ReadLanguage(const Value& entry) {
  if (!entry.IsRecord()) throw Error("expected a record, found {}", entry.ToString());
  Language language;
  const std::pair<std::string_view, std::string*> fields[] = {
      {"name", &language.Name}, {"code", &language.Code}, {"native", &language.NativeName}};
  for (const auto& [key, value] : entry.AsRecord()) {
    const auto field = std::ranges::find(fields, key, &std::pair<std::string_view, std::string*>::first);
    if (field == std::end(fields)) throw Error("unknown field \"{}\"", key);
    if (!value.IsText() || value.AsText().empty())
      throw Error("\"{}\" must be a text, found {}", key, value.ToString());
    *field->second = value.AsText();
  }
  // Empty texts were refused above, so a target still empty here means its field never appeared.
  for (const auto& [key, target] : fields) {
    if (target->empty()) throw Error("no \"{}\"", key);
  }
  // The code becomes part of a path in ReadTerms: "pt-BR" passes, while "../pt" fails at its first
  // dot.
  if (!IsFolderCode(language.Code)) {
    throw Error("the code \"{}\" must be a folder name of letters, digits, '-' and '_'", language.Code);
  }
  return language;
}

std::vector<Language> ReadLanguages(const ContentFiles& files) {
  const Value list = ReadJsonFile(files, std::string(kLanguageList));
  if (!list.IsList() || list.AsList().empty()) {
    throw Error("{}: expected a list of languages, found {}", kLanguageList, list.ToString());
  }
  std::vector<Language> languages;
  for (const Value& entry : list.AsList()) {
    const std::size_t number = languages.size() + 1;
    try {
      languages.push_back(ReadLanguage(entry));
    } catch (const Error& error) {
      throw Error("{}, language {}: {}", kLanguageList, number, error.what());
    }
    // Compares with earlier entries alone: after the third language, other takes 0 and 1 and
    // leaves out the one just added.
    for (std::size_t other = 0; other + 1 < languages.size(); ++other) {
      if (languages[other].Name == languages.back().Name || languages[other].Code == languages.back().Code) {
        throw Error("{}, language {}: its name or code is that of language {}", kLanguageList, number, other + 1);
      }
    }
  }
  return languages;
}

}  // namespace

Terms::Terms(const ContentFiles& files) : _files(files), _languages(ReadLanguages(files)) {}

bool Terms::SetLanguage(std::string_view name) {
  const auto found = std::ranges::find(_languages, name, &Language::Name);
  if (found == _languages.end()) return false;
  // The same language is read again when the content's revision has moved on. On the first call
  // _current is null, so the texts are read whatever the revision.
  if (_current == &*found && _currentRevision == _files.Revision()) return true;
  // Read first, so that a fault leaves the previous language in place.
  TermTable terms = ReadTerms(*found);
  _terms = std::move(terms);
  _current = &*found;
  _currentRevision = _files.Revision();
  LogInfo("Showing the texts in {} ({} terms)", found->Name, _terms.size());
  return true;
}

std::optional<std::string_view> Terms::Find(std::string_view term) const {
  const auto found = _terms.find(term);
  if (found == _terms.end()) return std::nullopt;
  return std::string_view(found->second);
}

TermTable Terms::ReadTerms(const Language& language) const {
  const std::string folder = fmt::format("{}/{}", kTextFolder, language.Code);
  std::vector<std::string> paths = _files.List(folder);
  std::erase_if(paths, [](const std::string& path) { return !path.ends_with(".json"); });
  // A language without files is an error and not an empty table, so SetLanguage cannot switch to
  // it.
  if (paths.empty()) throw Error("No texts for {}: {} holds no .json files", language.Name, folder);

  TermTable terms;
  // Which file defined each term, so that a second definition can name both.
  std::unordered_map<std::string_view, const std::string*> definedIn;
  for (const std::string& path : paths) {
    const Value texts = ReadJsonFile(_files, path);
    if (!texts.IsRecord()) throw Error("{}: expected a record of term -> text, found {}", path, texts.ToString());
    for (const auto& [term, text] : texts.AsRecord()) {
      if (!text.IsText()) throw Error("{}: the term \"{}\" holds {}, not a text", path, term, text.ToString());
      // On a clash emplace keeps the existing entry, so definedIn still leads to the first file.
      // If a.json and then b.json hold "ok", the message names both, even when their texts agree.
      const auto [entry, added] = terms.emplace(term, text.AsText());
      if (!added) {
        throw Error("The term \"{}\" of {} is defined in both {} and {}", term, language.Name, *definedIn[entry->first],
                    path);
      }
      // The key views the map's own string and the pointer leads into paths. Both stay put: map
      // nodes do not move, and paths no longer changes.
      definedIn.emplace(entry->first, &path);
    }
  }
  LogDebug("Read {} terms of {} from {} files", terms.size(), language.Name, paths.size());
  return terms;
}

}  // namespace engine
