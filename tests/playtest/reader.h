#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/settings.h"

namespace playtest {

enum class InputKind { Pointer, Keyboard, Gamepad };

struct Options {
  std::uint32_t FirstSeed = 1;
  std::uint32_t LastSeed = 1;
  core::Languages Language = core::Languages::Eng;
  InputKind Input = InputKind::Pointer;
  std::string Name = "Aurel";
  // The content folder or archive; the one beside the program when empty.
  std::filesystem::path Content;
  // Kept after the run, a folder of each seed's saves below it; a temporary folder when empty.
  std::filesystem::path Data;
  // A picture of each new screen, when set.
  std::filesystem::path Shots;
  bool Restless = false;
  // The scene whose opening ends a playthrough: the credits at the end of a life, not those the menu shows.
  std::string FinishScene = "GameOverCredits";
};

// What one playthrough went through and what went wrong in it. A failure names the seed, the scene and the last
// presses, so that it can be played again by hand.
struct RunReport {
  std::uint32_t Seed = 0;
  bool Finished = false;
  bool Stuck = false;
  std::vector<std::string> Errors;
  std::vector<std::string> Overflows;
  std::vector<std::string> MissingTerms;
  // Controls a pointer could press that the keys or the gamepad could not bring the selection to.
  std::vector<std::string> Unreachable;
  std::set<std::string> ScenesSeen;
  // "Scene/answer number" of every answer chosen.
  std::set<std::string> AnswersChosen;
  std::string Failure;
  std::vector<std::string> LastPresses;
  int Presses = 0;
  bool Failed() const {
    return !Finished || Stuck || !Errors.empty() || !Overflows.empty() || !MissingTerms.empty() || !Unreachable.empty();
  }
};

// How often each control of each screen has been pressed, over every playthrough of a process, so that a reader
// who knows nothing of the story still comes to try every way through it: it prefers what it has tried least.
class Experience {
 public:
  int Tries(const std::string& control) const;
  void Tried(const std::string& control) { ++_tries[control]; }
  // Whether a screen was new when seen; and whether the last press of a control led only back to a screen already
  // known, as a window opened again or a page turned back does. Such controls come after those that lead on.
  bool Saw(std::string screen) { return _screens.insert(std::move(screen)).second; }
  void Led(const std::string& control, bool somewhereNew) { _ledBack[control] = !somewhereNew; }
  bool LedOnlyBack(const std::string& control) const {
    const auto found = _ledBack.find(control);
    return found != _ledBack.end() && found->second;
  }
  // The controls that have quit the game when pressed.
  bool QuitsTheGame(const std::string& control) const { return _quitting.contains(control); }
  void QuitBy(const std::string& control) { _quitting.insert(control); }

 private:
  std::map<std::string, int> _tries;
  std::set<std::string> _quitting;
  std::set<std::string> _screens;
  std::map<std::string, bool> _ledBack;
};

// Plays one game from start-up to the end credits through real input, as a reader who knows nothing of the story:
// it presses whatever a person could press on the screen, preferring what it has tried least, types a name where a
// name is asked for, and, when restless, also pauses, presses twice and in the middle of animations, and quits and
// starts the game again from its saves.
RunReport Play(const Options& options, std::uint32_t seed, Experience& experience);

// The story's scenes and answers as the content defines them, to tell which ones no playthrough reached.
struct StoryIndex {
  std::set<std::string> Scenes;
  std::set<std::string> Answers;
};
StoryIndex ReadStoryIndex(const Options& options);

}  // namespace playtest
