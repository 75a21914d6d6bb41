/*
 * Checks Terms, which reads the list of languages from mounted content and holds the texts of one
 * language at a time. Each test writes its own content into a temporary folder, or uses the
 * game's, mounts it and then builds Terms on it. Faults in the list surface when Terms is built,
 * and faults in a language's texts when that language is set. The fault tests look for fragments
 * of the message, so wording around them may change.
 */
#include "engine/content/terms.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/base/error.h"
#include "engine/content/content_files.h"
#include "support/folders.h"

namespace engine {
namespace {

using testing_support::TempFolder;

// A language is set by its name, while its code is the name of its folder under text/.
constexpr std::string_view kLanguages = R"json([
    { "name": "English", "code": "en", "native": "English" },
    { "name": "Russian", "code": "ru", "native": "Русский" },
    { "name": "Portuguese - Brazil", "code": "pt-BR", "native": "Português (Brasil)"
}
])json";

// English is split over two files, one of them in a subfolder; Russian lacks a term and Portuguese has an empty one.
void WriteTexts(const TempFolder& folder) {
  folder.Write("text/languages.json", kLanguages);
  folder.Write("text/en/menu.json", R"({"Menu.NewGame": "New game", "Menu.Quit": "Quit"})");
  folder.Write("text/en/story/mill.json", R"({"Mill_Text_1": "The ice cracks under <username>."})");
  // This file does not end in .json, and the counts below show that it adds no terms.
  folder.Write("text/en/notes.txt", "not texts");
  folder.Write("text/ru/menu.json", R"({"Menu.NewGame": "Новая игра", "Mill_Text_1": "Лёд трещит."})");
  folder.Write("text/pt-BR/menu.json", R"({"Menu.NewGame": "Novo jogo", "Menu.Quit": "", "Mill_Text_1": "Gelo."})");
}

TEST(Terms, HoldsOnlyTheCurrentLanguage) {
  TempFolder folder;
  WriteTexts(folder);
  ContentFiles files;
  files.Mount(folder.Path());
  Terms terms(files);

  // Building Terms reads the list but chooses no language, so until SetLanguage succeeds there is
  // no current one and no term is found.
  EXPECT_EQ(terms.CurrentLanguage(), nullptr);
  EXPECT_EQ(terms.Find("Menu.NewGame"), std::nullopt);

  ASSERT_TRUE(terms.SetLanguage("English"));
  EXPECT_EQ(terms.CurrentLanguage()->Code, "en");
  // Two terms come from menu.json and one from story/mill.json.
  EXPECT_EQ(terms.Count(), 3u);
  EXPECT_EQ(terms.Find("Mill_Text_1"), "The ice cracks under <username>.");
  EXPECT_EQ(terms.Find("Menu.Quit"), "Quit");
  // Terms are matched by exact case.
  EXPECT_EQ(terms.Find("Menu.quit"), std::nullopt);

  ASSERT_TRUE(terms.SetLanguage("Russian"));
  EXPECT_EQ(terms.Count(), 2u);
  EXPECT_EQ(terms.Find("Menu.NewGame"), "Новая игра");
  EXPECT_FALSE(terms.Exists("Menu.Quit"));

  ASSERT_TRUE(terms.SetLanguage("Portuguese - Brazil"));
  EXPECT_EQ(terms.Count(), 3u);
  // An empty text is a term that exists, and Find gives "" for it; a term that is lacking gives
  // nullopt. Callers that need to tell them apart must not treat "" as missing.
  EXPECT_EQ(terms.Find("Menu.Quit"), "");
  EXPECT_TRUE(terms.Exists("Menu.Quit"));
  EXPECT_EQ(terms.Find("Menu.NewGame"), "Novo jogo");

  // Names are matched whole and by exact case, and a code such as "pt-BR" is not accepted in place
  // of a name. An unknown name gives false and throws nothing, and the language set before stays,
  // as the checks after the loop show.
  for (const std::string_view unknown : {"Klingon", "pt-BR", "english", ""}) {
    EXPECT_FALSE(terms.SetLanguage(unknown)) << unknown;
  }
  EXPECT_EQ(terms.CurrentLanguage()->Name, "Portuguese - Brazil");
  EXPECT_EQ(terms.Count(), 3u);
}

TEST(Terms, RereadsALanguageOnlyWhenTheContentChanged) {
  TempFolder folder;
  TempFolder patch;
  WriteTexts(folder);
  patch.Write("text/ru/menu.json", R"({"Menu.NewGame": "Начать", "Menu.Quit": "Выйти"})");
  ContentFiles files;
  files.Mount(folder.Path());
  Terms terms(files);
  ASSERT_TRUE(terms.SetLanguage("Russian"));

  // Nothing was mounted, so the same language is not read again even though a file under it changed.
  folder.Write("text/ru/menu.json", R"({"Menu.NewGame": "Другое"})");
  ASSERT_TRUE(terms.SetLanguage("Russian"));
  EXPECT_EQ(terms.Find("Menu.NewGame"), "Новая игра");

  // A file of the same name in a later mount replaces the earlier file whole: the term it drops is gone.
  files.Mount(patch.Path());
  ASSERT_TRUE(terms.SetLanguage("Russian"));
  EXPECT_EQ(terms.Find("Menu.NewGame"), "Начать");
  EXPECT_EQ(terms.Find("Menu.Quit"), "Выйти");
  EXPECT_FALSE(terms.Exists("Mill_Text_1"));
}

TEST(Terms, ReadsEachLanguageForAChecker) {
  TempFolder folder;
  WriteTexts(folder);
  ContentFiles files;
  files.Mount(folder.Path());
  Terms terms(files);
  ASSERT_TRUE(terms.SetLanguage("English"));

  // Two passes are needed: a term that one language lacks is known only from the others, so the
  // full set must be complete before any language is held against it.
  std::set<std::string> everyTerm;
  std::vector<std::pair<std::string, std::set<std::string>>> termsOf;
  for (const Language& language : terms.Languages()) {
    std::set<std::string> names;
    // ReadTerms gives a language's terms without making it current; the last two checks of this
    // test rely on English staying set with its 3 terms.
    for (const auto& [term, text] : terms.ReadTerms(language)) names.insert(term);
    everyTerm.insert(names.begin(), names.end());
    // names is moved from here, so it has to be copied into everyTerm first.
    termsOf.emplace_back(language.Code, std::move(names));
  }
  std::vector<std::string> lacking;
  for (const auto& [code, names] : termsOf) {
    for (const std::string& term : everyTerm) {
      if (!names.contains(term)) lacking.push_back(code + " " + term);
    }
  }
  // Portuguese has Menu.Quit with an empty text, which counts as present, so only Russian is
  // listed.
  EXPECT_EQ(lacking, std::vector<std::string>{"ru Menu.Quit"});
  EXPECT_EQ(terms.CurrentLanguage()->Name, "English");
  EXPECT_EQ(terms.Count(), 3u);
}

TEST(Terms, TheGameListsItsSixLanguagesInOrder) {
  ContentFiles files;
  // This mounts the game's own content, not a sample, so adding, removing or reordering a language
  // there means changing the expected list here.
  files.Mount(testing_support::SourceFolder() / "content");
  const Terms terms(files);
  std::vector<std::string> listed;
  for (const Language& language : terms.Languages()) listed.push_back(language.Name + " " + language.Code);
  EXPECT_EQ(listed, (std::vector<std::string>{"English en", "Russian ru", "Korean ko", "Portuguese - Brazil pt-BR",
                                              "Japanese ja", "Simplified Chinese zh-Hans"}));
}

// One faulty piece of content and what the refusal must say: each string in Message has to appear
// somewhere in the error, in no set order. An empty File or Bytes has a special meaning that
// depends on the test using it.
struct ContentFault {
  std::string Name;
  std::string File;
  std::string Bytes;
  std::vector<std::string> Message;
};

// A fault in Russian's texts is refused when Russian is set, and English, set before, stays.
TEST(Terms, ContentFaultsInALanguageAreNamedAndLeaveThePreviousOne) {
  const ContentFault faults[] = {
      {"defined in two files",
       "text/ru/story/mill.json",
       R"({"Mill_Text_2": "", "Menu.NewGame": "Игра"})",
       {"\"Menu.NewGame\"", "Russian", "text/ru/menu.json", "text/ru/story/mill.json"}},
      {"defined twice in a file",
       "text/ru/menu.json",
       R"({"Menu.NewGame": "А", "Menu.Quit": "Б", "Menu.NewGame": ""})",
       {"text/ru/menu.json", "\"Menu.NewGame\" appears twice"}},
      {"not a text", "text/ru/menu.json", R"({"Menu.NewGame": 3})", {"text/ru/menu.json", "\"Menu.NewGame\"", "3"}},
      {"nested", "text/ru/menu.json", R"({"Menu": {"NewGame": "Игра"}})", {"text/ru/menu.json", "\"Menu\""}},
      {"not a record", "text/ru/menu.json", R"(["Новая игра"])", {"text/ru/menu.json", "expected a record"}},
      {"bad JSON",
       "text/ru/menu.json",
       "{\n  \"Menu.NewGame\": \"Игра\"\n  \"Menu.Quit\": \"\"\n}",
       {"text/ru/menu.json", "line 3"}},
      {"no folder", "text/ru/menu.json", "", {"Russian", "text/ru", "no .json files"}},
  };
  for (const ContentFault& fault : faults) {
    SCOPED_TRACE(fault.Name);
    TempFolder folder;
    WriteTexts(folder);
    // Empty Bytes stands for a language without a folder, so the whole of text/ru is removed and
    // not just one file.
    if (fault.Bytes.empty()) {
      std::filesystem::remove_all(folder.Path() / "text/ru");
    } else {
      folder.Write(fault.File, fault.Bytes);
    }
    ContentFiles files;
    files.Mount(folder.Path());
    Terms terms(files);
    // English is set first so that there is something to lose: a failed SetLanguage must not leave
    // Russian half read or no language at all.
    ASSERT_TRUE(terms.SetLanguage("English"));
    try {
      terms.SetLanguage("Russian");
      // Reached only if SetLanguage did not throw. The macro records the failure and goes on, so
      // the checks after the catch still run.
      ADD_FAILURE() << "accepted";
    } catch (const Error& error) {
      for (const std::string& part : fault.Message)
        EXPECT_NE(std::string(error.what()).find(part), std::string::npos) << error.what() << "\nlacks " << part;
    }
    EXPECT_EQ(terms.CurrentLanguage()->Name, "English");
    EXPECT_EQ(terms.Find("Menu.Quit"), "Quit");
  }
}

TEST(Terms, AFaultyListOfLanguagesIsRefused) {
  // Languages are counted from 1 in messages, so a fault in the second entry is reported as
  // "language 2", and a repeated code names both entries. A code is used as a folder name, so one
  // like "../en" would lead out of text/.
  const ContentFault faults[] = {
      {"missing", "", "", {"text/languages.json"}},
      {"not a list", "text/languages.json", R"({"name": "English"})", {"text/languages.json", "a list of languages"}},
      {"empty", "text/languages.json", "[]", {"a list of languages"}},
      {"no code",
       "text/languages.json",
       R"([{"name": "English", "native": "English"}])",
       {"language 1", "no \"code\""}},
      {"unknown field",
       "text/languages.json",
       R"([{"name": "English", "code": "en", "native": "English"}, {"name": "Russian", "code": "ru", "native": "Русский", "font": "Serif"}])",
       {"language 2", "unknown field \"font\""}},
      {"same code twice",
       "text/languages.json",
       R"([{"name": "English", "code": "en", "native": "English"}, {"name": "British", "code": "en", "native": "British"}])",
       {"language 2", "language 1"}},
      {"code is a path",
       "text/languages.json",
       R"([{"name": "English", "code": "../en", "native": "English"}])",
       {"language 1", "\"../en\""}},
      {"empty name",
       "text/languages.json",
       R"([{"name": "", "code": "en", "native": "English"}])",
       {"language 1", "\"name\""}},
  };
  for (const ContentFault& fault : faults) {
    SCOPED_TRACE(fault.Name);
    TempFolder folder;
    // An empty File means that no list is written at all.
    if (!fault.File.empty()) folder.Write(fault.File, fault.Bytes);
    // English has a folder with a valid file in every case, so the refusal can only be about the
    // list.
    folder.Write("text/en/menu.json", "{}");
    ContentFiles files;
    files.Mount(folder.Path());
    try {
      Terms terms(files);
      ADD_FAILURE() << "accepted";
    } catch (const Error& error) {
      for (const std::string& part : fault.Message)
        EXPECT_NE(std::string(error.what()).find(part), std::string::npos) << error.what() << "\nlacks " << part;
    }
  }
}

}  // namespace
}  // namespace engine
