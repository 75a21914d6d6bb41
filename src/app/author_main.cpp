// The authors' program: lists the story's scene files, exports the answers of scenes to a table, bakes an authored
// scene into its record, and runs the content check that the build runs. `vostel-author --help` says how.
#include <fmt/core.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/content_check.h"
#include "app/game.h"
#include "devtools/authoring_aids.h"
#include "devtools/scene_authoring.h"
#include "devtools/scenes_export.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/content/terms.h"
#include "engine/world/object.h"
#include "engine/world/scene.h"
#include "narrative/text/scenes_database.h"

namespace {

// Printed as it stands by main, which hands kHelp.data() to fputs; that works because the view
// covers a whole string literal, which ends in a null character. The text repeats defaults and
// exit statuses that are set in CommandLine, Parse and main, so a change there needs the same
// change here.
constexpr std::string_view kHelp = R"(Usage: vostel-author COMMAND [OPTIONS] [ARGUMENTS]

Commands:
  scenes [FOLDER...]      List the files of the story's scene folders (every chapter's by default).
  export [SCENE...]       Write the conditions and effects of the answers of the named scenes (all by default)
                          to export.csv, one line per answer, every name in the chosen language.
  bake SCENE              Read a story scene whose objects carry its content into its record of the scene
                          database, written beside it as lib/SCENE.record.lua; the scene's file takes it with
                          data = include("story/<chapter>/lib/SCENE.record.lua"). Stripping the loaded scene and
                          writing the record back into it are tried too, and must give the same record.
  check [OVERLAY...]      Check the content as the build does, with the drawn pictures beside the program.

Options:
  --content DIR           The content folder (the one beside the program by default).
  --language NAME         The language of the export's names, by name or code (English by default).
  --folder DIR            Where export.csv is written (the current folder by default).
  --help                  Show this text.

The exit status is 0 on success, 1 when the command failed and 2 for a wrong command line.
)";

// A wrong command line, as opposed to a command that failed: main turns it into exit status 2,
// other exceptions into 1. Since it is itself a std::exception, its handler in main has to stand
// before the general one.
struct Usage : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The parsed command line, which every command receives whole. What Arguments means depends on the
// command: folders for scenes, scene names for export, one scene for bake, overlays for check.
struct CommandLine {
  std::string Command;
  std::vector<std::string> Arguments;
  // Empty means that no folder was given; Parse then fills in the one beside the program, so the
  // commands find it set.
  std::filesystem::path Content;
  std::string Language = "English";
  std::filesystem::path Folder = ".";
  bool Help = false;
};

// Options may stand before, between or after the plain words; the first plain word is the command
// and the rest are its arguments. For example, "--folder out export a b" gives Folder "out",
// Command "export" and Arguments {a, b}. Whether an option matters to the command is not checked,
// so "scenes --language X" parses and the language is not used.
CommandLine Parse(int argc, char** argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // Takes the next word and moves i onto it, so the loop does not meet that word again as a
    // command or an argument. The word is taken whatever it looks like: "--folder --help" sets the
    // folder to "--help".
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw Usage(fmt::format("{} needs a value", argument));
      return argv[++i];
    };
    if (argument == "--help" || argument == "-h") {
      line.Help = true;
    } else if (argument == "--content") {
      line.Content = value();
    } else if (argument == "--language") {
      line.Language = value();
    } else if (argument == "--folder") {
      line.Folder = value();
    } else if (argument.starts_with("--")) {
      // Has to stay behind the tests for the known options, which start with two dashes as well.
      throw Usage(fmt::format("unknown option {}", argument));
    } else if (line.Command.empty()) {
      line.Command = argument;
    } else {
      line.Arguments.emplace_back(argument);
    }
  }
  // Done after the loop, so that a --content anywhere on the line wins over the default.
  if (line.Content.empty()) line.Content = app::Game::ContentBeside(argv[0]);
  return line;
}

// The game's content, headless, with a store of its own that is thrown away, so an author's saves stay untouched.
class Workshop {
 public:
  // The process id in the store's name keeps two runs at the same time from sharing one store.
  explicit Workshop(const CommandLine& line)
      : _store(std::filesystem::temp_directory_path() / fmt::format("vostel-author-{}.sqlite", ::getpid())),
        _game(Options(line, _store), _clock) {
    engine::Terms& terms = _game.Terms();
    std::string name = line.Language;
    // SetLanguage is given a name, so a code is first turned into the name of its language. A word
    // that matches no code goes on unchanged, which is how "English" gets through; if the content
    // does not have it either, the run ends as a wrong command line.
    for (const engine::Language& language : terms.Languages()) {
      if (language.Code == line.Language) name = language.Name;
    }
    if (!terms.SetLanguage(name)) throw Usage(fmt::format("the content has no language {}", line.Language));
  }
  // SQLite may keep -wal and -shm files beside a database, so these go with it. The error_code
  // form of remove reports trouble instead of throwing, which a destructor must not do, and a file
  // that does not exist counts as no error.
  ~Workshop() {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(_store.string() + suffix, ignored);
  }
  // A copy would carry the same store path, and whichever of the two went first would delete the
  // files of the other.
  Workshop(const Workshop&) = delete;
  Workshop& operator=(const Workshop&) = delete;

  engine::World& World() { return _game.World(); }
  const engine::ContentFiles& Files() const { return _game.Files(); }
  // Generates the key ids before handing the database out, so Export cannot get it without them.
  // Bake does not come through here, since it reads the content off the loaded scene.
  narrative::ScenesDatabase& Database() {
    narrative::ScenesDatabase& db = narrative::ScenesDatabase::Of(_game.World());
    db.GenerateKeyIds();
    return db;
  }

 private:
  // Static because it runs in the constructor's initialiser list, before _game exists. The folder
  // is tested here, ahead of the game's construction, so a mistyped --content ends in a plain
  // message that names it.
  static app::GameOptions Options(const CommandLine& line, const std::filesystem::path& store) {
    if (!std::filesystem::is_directory(line.Content)) {
      throw std::runtime_error(fmt::format("there is no content folder {}", line.Content.string()));
    }
    app::GameOptions options;
    options.Content = line.Content;
    options.Store = store;
    options.Host = {.Width = 640, .Height = 360, .Headless = true};
    return options;
  }

  // The order of these three matters: members are built in the order they are declared, and _game
  // is built from the store path and the clock. They are destroyed in reverse, so the clock
  // outlives the game that was given it.
  std::filesystem::path _store;
  engine::ManualClock _clock;
  app::Game _game;
};

std::vector<std::string> AllSceneNames(const engine::ContentFiles& files) {
  std::vector<std::string> names;
  for (const std::string& path : narrative::ScenesDatabase::ScenePaths(files)) {
    names.push_back(narrative::ScenesDatabase::SceneName(path));
  }
  return names;
}

// Works on the folders on disk alone, without a Workshop, so no game is started for a listing.
int ListScenes(const CommandLine& line) {
  const std::filesystem::path story = line.Content / narrative::ScenesDatabase::kStoryFolder;
  devtools::SceneAutoSwitcher lister;
  lister.pathes = line.Arguments;
  if (lister.pathes.empty()) {
    for (const auto& entry : std::filesystem::directory_iterator(story)) {
      if (entry.is_directory() && entry.path().filename() != "lib") lister.pathes.push_back(entry.path().filename());
    }
    // The order of a directory iterator is unspecified; sorting gives the same listing on each
    // run. Folders named on the command line keep the order they were given in.
    std::sort(lister.pathes.begin(), lister.pathes.end());
  }
  // All folders are tested before the first line is printed, so a mistyped one leaves no partial
  // list on the standard output.
  for (const std::string& folder : lister.pathes) {
    if (!std::filesystem::is_directory(story / folder)) {
      throw std::runtime_error(fmt::format("there is no scene folder {}", (story / folder).string()));
    }
  }
  lister.FillFilePaths(story);
  for (const std::string& path : lister._allFiles) {
    // Paths are printed relative to the content folder and with forward slashes: with --content
    // data, data/story/one/a.lua comes out as story/one/a.lua.
    std::printf("%s\n", std::filesystem::relative(path, line.Content).generic_string().c_str());
  }
  return EXIT_SUCCESS;
}

int Export(const CommandLine& line) {
  Workshop workshop(line);
  narrative::ScenesDatabase& db = workshop.Database();
  const std::vector<std::string> names = line.Arguments.empty() ? AllSceneNames(workshop.Files()) : line.Arguments;
  // An unknown scene does not stop the export: it is reported, the table is still written, and the
  // exit status is 1, so a script can tell that the table is not what was asked for.
  int missing = 0;
  for (const std::string& name : names) {
    if (!db.HasScene(name)) {
      std::fprintf(stderr, "There is no scene %s.\n", name.c_str());
      ++missing;
    }
  }
  if (names.empty()) std::fprintf(stderr, "The story has no scenes yet.\n");
  devtools::ScenesDatabasePrinter printer;
  // The printer takes its scenes as one string with spaces between the names: "a" and "b" become
  // "a b".
  for (const std::string& name : names) printer.ScenesList += (printer.ScenesList.empty() ? "" : " ") + name;
  printer.outbup = true;
  // With no scenes the printer is not run; the path is put together here and the file is emptied
  // below, so that rows from an earlier export do not stay behind.
  const std::filesystem::path written = names.empty() ? line.Folder / devtools::ScenesDatabasePrinter::kFileName
                                                      : printer.OnValidate(workshop.World(), db, line.Folder);
  if (names.empty()) std::ofstream(written, std::ios::binary | std::ios::trunc).flush();
  std::printf("%s\n", written.string().c_str());
  return missing == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

// The top object that holds the scene's window.
engine::Object& WindowRoot(engine::Scene& scene) {
  // The first root whose data has answers or a consequence is taken, so the order of the roots
  // decides if several would do.
  for (engine::Object* root : scene.Roots()) {
    const narrative::SceneData read = devtools::ReadSceneData(scene.Name(), *root);
    if (read.AnswersData || read.ConsequenceData) return *root;
  }
  throw std::runtime_error(fmt::format("the scene {} has no answer window and no consequence window", scene.Name()));
}

// Finds the scene's file by name, loads the scene with its hooks off, bakes it, and writes the
// record to the lib folder beside the scene's file. The number of arguments is tested first,
// before the cost of starting a game.
int Bake(const CommandLine& line) {
  if (line.Arguments.size() != 1) throw Usage("bake takes one scene");
  const std::string& name = line.Arguments.front();
  Workshop workshop(line);
  std::optional<std::string> path;
  for (const std::string& candidate : narrative::ScenesDatabase::ScenePaths(workshop.Files())) {
    if (narrative::ScenesDatabase::SceneName(candidate) == name) path = candidate;
  }
  if (!path) throw std::runtime_error(fmt::format("there is no story scene {}", name));
  engine::World& world = workshop.World();
  // The scene is only read: none of its components wakes.
  world.SetHooksEnabled(false);
  engine::Scene& scene = world.LoadScene(name, engine::LoadMode::Additive);
  // Baking comes before the record file is opened, because opening truncates it: a scene that
  // fails to bake leaves the earlier record as it was.
  const narrative::SceneData data = devtools::BakeLoadedScene(name, WindowRoot(scene));
  const std::filesystem::path scenePath = line.Content / *path;
  // For example, story/one/a.lua gets its record at story/one/lib/a.record.lua.
  const std::filesystem::path recordPath = scenePath.parent_path() / "lib" / (name + ".record.lua");
  std::filesystem::create_directories(recordPath.parent_path());
  std::ofstream file(recordPath, std::ios::binary | std::ios::trunc);
  file << devtools::RecordAsLua(data);
  // A file that could not be opened shows up here too, since writing to such a stream leaves it
  // failed.
  if (!file) throw std::runtime_error(fmt::format("the record cannot be written to {}", recordPath.string()));
  std::printf("%s\n", recordPath.string().c_str());
  return EXIT_SUCCESS;
}

// Builds the list of folders in a fixed order: the content, then the drawn pictures if that folder
// exists, then the overlays as given. No Workshop is made, so a fault in the content can be listed
// instead of stopping the game's start.
int Check(const CommandLine& line, const char* program) {
  std::vector<std::string> folders{line.Content.string()};
  if (const std::filesystem::path pictures = app::Game::PicturesBeside(program); std::filesystem::exists(pictures)) {
    folders.push_back(pictures.string());
  }
  for (const std::string& overlay : line.Arguments) folders.push_back(overlay);
  const std::vector<std::string> faults = app::CheckContent(folders);
  for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
  if (!faults.empty()) {
    std::fprintf(stderr, "The content has %zu fault(s).\n", faults.size());
    return EXIT_FAILURE;
  }
  std::printf("The content has no fault.\n");
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const CommandLine line = Parse(argc, argv);
    // Tested before any command runs, so "bake --help" prints the help and succeeds. Without a
    // command the same text goes to the error output with status 2, which keeps it out of a
    // redirected result.
    if (line.Help || line.Command.empty()) {
      std::fputs(kHelp.data(), line.Help ? stdout : stderr);
      return line.Help ? EXIT_SUCCESS : 2;
    }
    // An author wants the outcome, not the game's chatter.
    engine::SetLogLevel(engine::LogLevel::Warning);
    if (line.Command == "scenes") return ListScenes(line);
    if (line.Command == "export") return Export(line);
    if (line.Command == "bake") return Bake(line);
    if (line.Command == "check") return Check(line, argv[0]);
    throw Usage(fmt::format("unknown command {}", line.Command));
  } catch (const Usage& usage) {
    // Both handlers put the program's name in front and a full stop behind, so the messages thrown
    // above carry neither.
    std::fprintf(stderr, "vostel-author: %s. See vostel-author --help.\n", usage.what());
    return 2;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vostel-author: %s.\n", error.what());
    return EXIT_FAILURE;
  }
}
