#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ContentFiles;

// A language the game can be shown in, as text/languages.json lists it.
struct Language {
  // As the game and its settings call it: "Portuguese - Brazil".
  std::string Name;
  // The folder of its texts below text/: "pt-BR".
  std::string Code;
  // As its own speakers write it, for the language picker: "Português (Brasil)".
  std::string NativeName;
};

// The texts of one language, term -> text, sorted by term.
using TermTable = std::map<std::string, std::string, std::less<>>;

// Every text the player reads is named in content by a term and looked up here, in the language the player chose.
// Each language's texts are the flat JSON files (term -> text) in its folder text/<code>/, merged; a term that two
// files of one language define is a content fault. Only the current language is held in memory, because the texts
// of six languages together would be most of the content's weight and only one is ever shown.
//
// A missing term is no fault here: Find says so, and the caller decides what to show. The files must outlive this.
class Terms {
 public:
  // Reads the list of languages. None is current until SetLanguage. Throws, naming the entry, when the list is
  // missing or malformed.
  explicit Terms(const ContentFiles& files);
  Terms(const Terms&) = delete;
  Terms& operator=(const Terms&) = delete;

  // In the order of the list, which is the order the language picker shows.
  const std::vector<Language>& Languages() const { return _languages; }
  // nullptr until a language has been set.
  const Language* CurrentLanguage() const { return _current; }

  // Loads the texts of the language of that name and drops those of the previous one. Returns false, changing
  // nothing, when no language has that name. Setting the current language again reads its texts only when the
  // content has been mounted over since. Throws on a content fault, keeping the previous language and its texts.
  bool SetLanguage(std::string_view name);

  // The text of a term in the current language, which may be empty, or nothing when the term is not defined. The
  // view lasts until the language is next set.
  std::optional<std::string_view> Find(std::string_view term) const;
  // Whether the current language defines the term, even as an empty text.
  bool Exists(std::string_view term) const { return Find(term).has_value(); }
  // The number of terms held, which is the current language's alone.
  std::size_t Count() const { return _terms.size(); }

  // Reads the texts of any listed language without making it current, for checks that compare the languages one
  // at a time. Throws on a content fault, as SetLanguage does.
  TermTable ReadTerms(const Language& language) const;

 private:
  const ContentFiles& _files;
  std::vector<Language> _languages;
  const Language* _current = nullptr;
  int _currentRevision = 0;
  TermTable _terms;
};

}  // namespace engine
