// Plays the game from start-up to the end credits, once per seed, through real input, and fails on a game that is
// stuck, any logged error, a text that does not fit, or a term shown without its text. Its last line is a JSON
// summary of all runs.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "app/game.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/content/description.h"
#include "playtest/reader.h"

namespace {

// Goes to standard output for --help and to standard error after an exception. Apart from the
// content folder, ParseOptions sets no defaults itself but only overwrites what playtest::Options
// starts with, so the defaults quoted here must be kept in step with that type.
constexpr std::string_view kUsage = R"(Usage: playtest [options]
  --seeds A..B        the seeds to play, one playthrough each (default 1..1); a single number plays one
  --language NAME     the game's language, a member of Languages: Eng, Rus, Ko, Pt_Br, Jap, Chin (default Eng)
  --input KIND        pointer, keyboard or gamepad (default pointer)
  --name TEXT         the hero's name typed at the name entry (default Aurel)
  --content DIR       the content folder or archive (default: the one beside the program)
  --data DIR          the user's data folder, kept afterwards: each seed's saves in DIR/seed-N
  --shots DIR         a picture of each new screen
  --restless          also pause, press twice and during animations, and quit and come back, at random
)";

// The whole text must be one decimal number that fits 32 bits. The error code catches "", "-1" and
// 4294967296; the end pointer catches leftovers, as in "12x", where parsing stops successfully
// after 12.
std::uint32_t Number(std::string_view text) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) throw engine::Error("\"{}\" is not a seed", text);
  return value;
}

playtest::Options ParseOptions(int argc, char** argv) {
  playtest::Options options;
  options.Content = app::Game::ContentBeside(argv[0]);
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    // Options without a value are handled before the check for a following argument; otherwise a
    // closing --restless would be refused, and an earlier one would swallow its neighbour.
    if (option == "--restless") {
      options.Restless = true;
      continue;
    }
    if (option == "--help") {
      std::cout << kUsage;
      std::exit(0);
    }
    if (i + 1 >= argc) throw engine::Error("{} needs a value", option);
    const std::string_view value = argv[++i];
    if (option == "--seeds") {
      const std::size_t dots = value.find("..");
      // "3..5" gives 3 and 5. For "7" there are no dots, so substr takes the whole text and the
      // last seed equals the first. "3.." leaves an empty second half, which Number refuses.
      options.FirstSeed = Number(value.substr(0, dots));
      options.LastSeed = dots == std::string_view::npos ? options.FirstSeed : Number(value.substr(dots + 2));
      // A backwards range would skip the loop in main altogether and end as a success with no run
      // played.
      if (options.LastSeed < options.FirstSeed) throw engine::Error("the seeds {} run backwards", value);
    } else if (option == "--language") {
      options.Language = engine::ParseEnum<core::Languages>(value);
    } else if (option == "--input") {
      if (value == "pointer") {
        options.Input = playtest::InputKind::Pointer;
      } else if (value == "keyboard") {
        options.Input = playtest::InputKind::Keyboard;
      } else if (value == "gamepad") {
        options.Input = playtest::InputKind::Gamepad;
      } else {
        throw engine::Error("there is no input \"{}\": pointer, keyboard or gamepad", value);
      }
    } else if (option == "--name") {
      options.Name = value;
    } else if (option == "--content") {
      options.Content = value;
    } else if (option == "--data") {
      options.Data = value;
    } else if (option == "--shots") {
      options.Shots = value;
    } else {
      throw engine::Error("there is no option {}", option);
    }
  }
  return options;
}

void Print(const playtest::RunReport& run) {
  if (!run.Failed()) {
    fmt::print("seed {}: reached the end in {} presses\n", run.Seed, run.Presses);
    return;
  }
  // The colon comes only with a reason: a run that reached the end but failed over logged errors,
  // say, has no Failure text.
  fmt::print("seed {}: FAILED after {} presses{}{}\n", run.Seed, run.Presses, run.Failure.empty() ? "" : ": ",
             run.Failure);
  const auto list = [](std::string_view what, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) fmt::print("  {}: {}\n", what, line);
  };
  list("error", run.Errors);
  list("overflow", run.Overflows);
  list("missing term", run.MissingTerms);
  list("unreachable", run.Unreachable);
  // These are the last few presses before the run ended, oldest first, to show the way into the
  // failure.
  list("pressed", run.LastPresses);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const playtest::Options options = ParseOptions(argc, argv);
    engine::SetLogLevel(engine::LogLevel::Warning);
    // One Experience serves all seeds, so later runs lean towards controls that earlier ones tried
    // less. A seed played alone may therefore take another path than the same seed within a range.
    playtest::Experience experience;
    // Starts as the full set of story scenes and answers; each run strikes out what it met, and
    // the rest is reported as unseen.
    playtest::StoryIndex index = playtest::ReadStoryIndex(options);
    // The zeros are needed: the loop reads each count before adding to it, and get on a missing
    // entry, which would be null, throws. The ordered type keeps the keys in this sequence when
    // printed.
    nlohmann::ordered_json summary = {{"runs", 0},      {"finished", 0},      {"stuck", 0},      {"errors", 0},
                                      {"overflows", 0}, {"missing_terms", 0}, {"unreachable", 0}};
    bool failed = false;
    for (std::uint32_t seed = options.FirstSeed; seed <= options.LastSeed; ++seed) {
      const playtest::RunReport run = playtest::Play(options, seed, experience);
      Print(run);
      failed = failed || run.Failed();
      summary["runs"] = summary["runs"].get<int>() + 1;
      summary["finished"] = summary["finished"].get<int>() + (run.Finished ? 1 : 0);
      summary["stuck"] = summary["stuck"].get<int>() + (run.Stuck ? 1 : 0);
      summary["errors"] = summary["errors"].get<std::size_t>() + run.Errors.size();
      summary["overflows"] = summary["overflows"].get<std::size_t>() + run.Overflows.size();
      summary["missing_terms"] = summary["missing_terms"].get<std::size_t>() + run.MissingTerms.size();
      summary["unreachable"] = summary["unreachable"].get<std::size_t>() + run.Unreachable.size();
      for (const std::string& scene : run.ScenesSeen) index.Scenes.erase(scene);
      for (const std::string& answer : run.AnswersChosen) index.Answers.erase(answer);
      // When the last seed is 4294967295 the loop condition can never turn false, as ++seed would
      // wrap round to 0; leaving here ends it after the last run.
      if (seed == options.LastSeed) break;
    }
    // Unseen scenes and answers are only reported; they do not change the exit code.
    summary["scenes_unseen"] = index.Scenes;
    summary["answers_unseen"] = index.Answers;
    std::cout << summary.dump() << std::endl;
    return failed ? 1 : 0;
  } catch (const std::exception& error) {
    // Exit code 2 means an exception, from the options or from a run, and no summary is printed
    // then; 1 means that at least one run failed, 0 that none did.
    std::cerr << "playtest: " << error.what() << "\n" << kUsage;
    return 2;
  }
}
