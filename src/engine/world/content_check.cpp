/*
 * Gathers content faults as text by really reading the content: trees are built into a throwaway
 * world, records go through the reader registered for their folder, and the term tables of the
 * languages are compared. Trees and records report into one shared ReadContext, which is emptied
 * into the list after each file. Exceptions are caught and added to the same list, so a broken
 * file does not keep the later ones from being checked. Record kinds must be added before Run, or
 * their folders are not read.
 */
#include "engine/world/content_check.h"

#include <algorithm>
#include <set>

#include "engine/base/clock.h"
#include "engine/content/assets.h"
#include "engine/content/content_files.h"
#include "engine/content/terms.h"
#include "engine/world/templates.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// Content that other files include, such as shared pieces and helpers, is checked through what includes it.
bool IsLibrary(const std::string& path) { return path.find("/lib/") != std::string::npos; }

// A path such as "screens/lib/button.lua" is left out; "screens/menu.lua" is taken.
bool IsTreeFile(const std::string& path) {
  return (path.ends_with(".lua") || path.ends_with(".json")) && !IsLibrary(path);
}

// The context is replaced by a fresh one, or the faults of this file would be added again with the
// next.
void Collect(ReadContext& context, std::vector<std::string>& faults) {
  for (const ReadContext::Fault& fault : context.Faults()) faults.push_back(fault.ToString());
  context = ReadContext();
}

}  // namespace

// "<b>Hi</b>" gives "<b>" and "</b>". A '<' with no '>' anywhere after it ends the search, and no
// tag is made of it.
std::vector<std::string> MarkupTags(std::string_view text) {
  std::vector<std::string> tags;
  for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    const std::size_t end = text.find('>', at);
    if (end == std::string_view::npos) break;
    tags.emplace_back(text.substr(at, end - at + 1));
  }
  return tags;
}

void ContentCheck::AddRecordKind(std::string folder, RecordReader reader) {
  _kinds.emplace_back(std::move(folder), std::move(reader));
}

std::vector<std::string> ContentCheck::Run() {
  std::vector<std::string> faults;
  ReadContext context;
  CheckTrees(context, faults);
  CheckRecords(context, faults);
  CheckTerms(faults);
  return faults;
}

void ContentCheck::CheckTrees(ReadContext& context, std::vector<std::string>& faults) {
  ManualClock clock;
  World world(clock);
  // Set before anything is built, since the trees are built here to be read and not to be played.
  world.SetHooksEnabled(false);
  Assets assets(_files);
  try {
    assets.Index();
  } catch (const std::exception& error) {
    // A failed index is one fault among others; the trees are still built with whatever the assets
    // hold by then.
    faults.emplace_back(error.what());
  }
  ContentTrees trees(_files, assets);
  world.RegisterScene("Check", {});
  Scene& scene = world.LoadScene("Check");
  for (const char* folder : {"screens", "story"}) {
    for (const std::string& path : _files.List(folder)) {
      // The flow script is a .lua file in one of these folders, so it has to be excluded by its
      // full path.
      if (!IsTreeFile(path) || path == "story/flow.lua") continue;
      Value tree;
      try {
        tree = ReadRecordFile(_files, path);
      } catch (const std::exception& error) {
        faults.push_back(error.what());
        continue;
      }
      const ReadContext::Scope scope(context, "", SourcePlace{path, 0});
      trees.Build(world, tree, nullptr, &scene, context);
      Collect(context, faults);
    }
  }
}

// Unlike the trees, files under a "/lib/" folder are read here as well.
void ContentCheck::CheckRecords(ReadContext& context, std::vector<std::string>& faults) {
  for (const auto& [folder, reader] : _kinds) {
    for (const std::string& path : _files.List(folder)) {
      if (!path.ends_with(".lua") && !path.ends_with(".json")) continue;
      try {
        const Value record = ReadRecordFile(_files, path);
        const ReadContext::Scope scope(context, "", record.Place().IsKnown() ? record.Place() : SourcePlace{path, 0});
        reader(record, context);
      } catch (const std::exception& error) {
        faults.push_back(error.what());
      }
      // Stands after the catch, so what a reader reported before it threw is kept, listed behind
      // the exception's own message.
      Collect(context, faults);
    }
  }
}

void ContentCheck::CheckTerms(std::vector<std::string>& faults) {
  if (!_files.Exists("text/languages.json")) return;
  try {
    const Terms terms(_files);
    std::vector<std::pair<const Language*, TermTable>> tables;
    for (const Language& language : terms.Languages()) tables.emplace_back(&language, terms.ReadTerms(language));
    // The terms of all languages together, so that one missing from the first language is noticed
    // as well.
    std::set<std::string> all;
    for (const auto& [language, table] : tables) {
      for (const auto& [term, text] : table) all.insert(term);
    }
    for (const std::string& term : all) {
      // The first language that has the term sets the markup for the rest. With no entry in A,
      // "<b>Hi</b>" in B and "Hi" in C, A is reported as missing the term and C as differing from
      // B.
      const std::string* first = nullptr;
      const Language* firstLanguage = nullptr;
      for (const auto& [language, table] : tables) {
        const auto found = table.find(term);
        if (found == table.end()) {
          faults.push_back(fmt::format("text/{}: the term {} is missing", language->Code, term));
          continue;
        }
        if (first == nullptr) {
          first = &found->second;
          firstLanguage = language;
        } else if (MarkupTags(*first) != MarkupTags(found->second)) {
          faults.push_back(fmt::format("text/{}: the term {} has other markup than in {}", language->Code, term,
                                       firstLanguage->Code));
        }
      }
    }
  } catch (const std::exception& error) {
    // A table that cannot be read ends the comparison with this one fault, because the tables are
    // all read before any term is compared.
    faults.emplace_back(error.what());
  }
}

}  // namespace engine
