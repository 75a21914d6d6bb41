#include "playtest/reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <regex>
#include <tuple>

#include "app/game.h"
#include "core/events.h"
#include "core/managers/game_manager.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/content/content_files.h"
#include "engine/content/terms.h"
#include "engine/text/label.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_system.h"
#include "engine/world/messenger.h"
#include "engine/world/scene.h"
#include "support/folders.h"
#include "support/player.h"

namespace playtest {
namespace {

// How long the reader lets a screen settle before it looks at it, as a person takes in a page before pressing
// (a page button rests for half a second after a press), and how patient it is.
constexpr int kSettleFrames = 40;
// A screen whose texts still change (a value counting up, a page turning) is given up to this long to come to rest;
// some screens never do.
constexpr int kMostSettleFrames = 120;
constexpr int kIdleFramesBeforeStuck = 60 * 120;
constexpr int kPressesWithoutNewScene = 400;
constexpr int kMostPresses = 20'000;
constexpr std::size_t kPressesRemembered = 12;
// Frames the first scenes get to load before anything can be pressed.
constexpr int kStartFrames = 60 * 20;
// How many moves a reader by keys or gamepad makes towards one control before it gives up on it.
constexpr int kMostMovesToAControl = 60;

// The four ways the selection can move, with the key and the gamepad button that move it so.
struct Way {
  engine::MoveDirection Direction;
  std::string_view Key;
  std::string_view Button;
};
constexpr Way kWays[] = {
    {engine::MoveDirection::Up, "Up", "dpup"},
    {engine::MoveDirection::Down, "Down", "dpdown"},
    {engine::MoveDirection::Left, "Left", "dpleft"},
    {engine::MoveDirection::Right, "Right", "dpright"},
};

// Where one move from a control leads, as the player sees the selection go: a slider keeps left and right for its
// value, and a text field for its caret.
engine::Selectable* Neighbour(const engine::Selectable& from, const Way& way) {
  const bool sideways = way.Direction == engine::MoveDirection::Left || way.Direction == engine::MoveDirection::Right;
  const bool keepsSideways =
      dynamic_cast<const engine::Slider*>(&from) != nullptr || dynamic_cast<const engine::TextField*>(&from) != nullptr;
  if (sideways && keepsSideways) return nullptr;
  engine::Selectable* next = from.FindSelectable(way.Direction);
  return next != nullptr && next->IsInteractable() ? next : nullptr;
}

// The first move of the shortest way from one control to another, or nothing when the target cannot be reached.
const Way* FirstMoveTowards(const engine::Selectable& from, const engine::Selectable& target) {
  std::map<const engine::Selectable*, const Way*> firstMove{{&from, nullptr}};
  std::deque<const engine::Selectable*> open{&from};
  while (!open.empty()) {
    const engine::Selectable* at = open.front();
    open.pop_front();
    for (const Way& way : kWays) {
      const engine::Selectable* next = Neighbour(*at, way);
      if (next == nullptr || firstMove.contains(next)) continue;
      const Way* first = at == &from ? &way : firstMove[at];
      if (next == &target) return first;
      firstMove[next] = first;
      open.push_back(next);
    }
  }
  return nullptr;
}

// The story's scene files: everything below story/ but the flow and the shared pieces.
bool IsSceneFile(const std::string& file) {
  return file.ends_with(".lua") && file != "story/flow.lua" && file.find("/lib/") == std::string::npos;
}

std::string FileStem(const std::string& file) {
  const std::size_t slash = file.rfind('/');
  const std::size_t dot = file.rfind('.');
  return file.substr(slash + 1, dot - slash - 1);
}

std::string ActiveScene(engine::World& world) {
  const engine::Scene* scene = world.ActiveScene();
  return scene != nullptr ? scene->Name() : std::string();
}

// One game process: the game, its player and the log it writes, made anew when the reader quits and comes back.
class GameRun {
 public:
  GameRun(const Options& options, engine::ManualClock& clock)
      : _game(app::GameOptions{.Content = options.Content,
                               .Host = {.Width = 1920, .Height = 1080, .Headless = true, .DrawOnlyForPictures = true}},
              clock),
        _player(_game.World(), _game.Host(), clock) {
    _game.Begin();
    if (options.Input == InputKind::Gamepad) _player.PlugInGamepad();
  }

  app::Game& Game() { return _game; }
  testing_support::Player& Player() { return _player; }

 private:
  app::Game _game;
  testing_support::Player _player;
};

class Reader {
 public:
  Reader(const Options& options, std::uint32_t seed, Experience& experience, RunReport& report)
      : _options(options), _random(seed), _experience(experience), _report(report) {}

  void Play(const std::filesystem::path& data) {
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    engine::LogListener listener(engine::LogLevel::Warning, [this](engine::LogLevel level, std::string_view line) {
      if (level >= engine::LogLevel::Error) {
        _report.Errors.push_back(Where() + std::string(line));
      } else if (line.find("has no text in") != std::string_view::npos) {
        _report.MissingTerms.push_back(Where() + std::string(line));
      }
    });
    Start();
    while (!_report.Finished && !_report.Stuck) Turn();
    _run.reset();
  }

 private:
  void Start() {
    _run.reset();
    _run = std::make_unique<GameRun>(_options, _clock);
    _languageSet = false;
    _listening.Disconnect();
    _run->Player().Frame(1);
    for (int frame = 0; frame < kStartFrames && Candidates().empty(); ++frame) Frame(1);
  }

  void Frame(int count) {
    testing_support::Player& player = _run->Player();
    for (int i = 0; i < count; ++i) {
      player.Frame(1);
      Listen();
    }
  }

  // The game's own language and the answers it logs are heard as soon as the game manager is up.
  void Listen() {
    engine::World& world = _run->Game().World();
    core::GameManager* manager = core::GameManager::Instance();
    if (manager != nullptr && !_languageSet) {
      manager->SetGameLanguage(_options.Language);
      _languageSet = true;
    }
    if (!_listening.IsConnected()) {
      _listening = world.GetMessenger().Listen(
          core::kWriteAnswerInLog,
          std::function<void(const std::string&, const int&)>([this](const std::string& scene, int answer) {
            _report.AnswersChosen.insert(fmt::format("{}/{}", scene, answer));
          }));
    }
    const std::string scene = ActiveScene(world);
    if (scene != _scene) {
      _scene = scene;
      _pressesInScene = 0;
      if (_report.ScenesSeen.insert(scene).second) Shoot("scene");
      if (scene == _options.FinishScene) _report.Finished = true;
    }
  }

  void Turn() {
    const bool hurried = _options.Restless && Chance(0.25);
    const int waited = hurried ? Pick(4) : Settle();
    if (_report.Finished) return;
    if (_run->Game().Host().IsQuitRequested()) {
      // What quit the game is left alone afterwards, unless the reader is restless and quits on purpose.
      if (!_lastPress.empty()) _experience.QuitBy(_lastPress);
      Remember("(the game quit; started again)");
      Start();
      return;
    }
    CheckTexts();
    // Where the last press led: to a screen never seen before, or back to one already known.
    if (std::string screen = Screen(); !_lastPress.empty()) {
      _experience.Led(_lastPress, _experience.Saw(std::move(screen)));
      _lastPress.clear();
    }
    std::vector<engine::Object*> candidates = Candidates();
    if (!_options.Restless) {
      std::erase_if(candidates,
                    [this](engine::Object* candidate) { return _experience.QuitsTheGame(Key(*candidate)); });
    }
    if (candidates.empty()) {
      _idleFrames += std::max(1, waited);
      if (_idleFrames > kIdleFramesBeforeStuck) Stuck("nothing could be pressed for two minutes");
      return;
    }
    _idleFrames = 0;
    if (_report.Presses >= kMostPresses) return Stuck(fmt::format("{} presses did not reach the end", kMostPresses));
    if (_pressesInScene >= kPressesWithoutNewScene) {
      return Stuck(fmt::format("{} presses in the scene {} did not lead out of it", kPressesWithoutNewScene, _scene));
    }
    if (_options.Restless && Restless()) return;
    Press(Choose(candidates));
  }

  // Lets the screen come to rest, so that the reader knows a screen it has seen when it sees it again; the frames
  // waited.
  int Settle() {
    Frame(kSettleFrames);
    int frames = kSettleFrames;
    for (std::string last = Screen(); frames < kMostSettleFrames && !_report.Finished; frames += 5) {
      Frame(5);
      std::string now = Screen();
      if (now == last) break;
      last = std::move(now);
    }
    return frames;
  }

  // What a person could press now: every control that takes presses and that nothing covers.
  std::vector<engine::Object*> Candidates() {
    std::vector<engine::Object*> found;
    testing_support::Player& player = _run->Player();
    _run->Game().World().VisitObjects(
        [&](engine::Object& object) {
          const auto* control = object.GetComponent<engine::Selectable>();
          if (control == nullptr || !control->IsActiveAndEnabled() || !control->Interactable) return;
          if (player.Pressable(object)) found.push_back(&object);
        },
        /*includeHidden=*/false);
    return found;
  }

  // The least tried control, mostly; now and then any, so that a run does not always go the same way. What led only
  // back to a known screen last time (a window opened again) comes after what led somewhere new, and tries are
  // counted on the screen as it stands as well as overall, so that a reader between two pages that lead back to each
  // other does not go to and fro for ever: on the page it has seen, the way it has not taken comes first.
  engine::Object* Choose(std::vector<engine::Object*> candidates) {
    // The HUD and its windows are a detour from the story: looked into now and then, not at every page.
    const auto detour = [](const engine::Object* control) {
      const std::string path = control->Path();
      return path.starts_with("Hud/") || path.find("/Window_") != std::string::npos;
    };
    const bool wandering = Chance(_options.Restless ? 0.3 : 0.1);
    if (!wandering && !std::ranges::all_of(candidates, detour)) std::erase_if(candidates, detour);
    // Inside a window, a reader who is not wandering goes back to the story.
    const auto back = [](const engine::Object* control) {
      return control->Name() == "Close" || control->Name() == "BackButton";
    };
    if (!wandering && std::ranges::any_of(candidates, back)) std::erase_if(candidates, std::not_fn(back));
    if (Chance(0.15)) return candidates[Pick(static_cast<int>(candidates.size()))];
    const std::string screen = Screen();
    std::tuple<bool, int, int> least{true, std::numeric_limits<int>::max(), 0};
    std::vector<engine::Object*> best;
    for (engine::Object* candidate : candidates) {
      const std::string key = Key(*candidate);
      const std::tuple<bool, int, int> tries{_experience.LedOnlyBack(key), _experience.Tries(screen + key),
                                             _experience.Tries(key)};
      if (tries < least) {
        least = tries;
        best.clear();
      }
      if (tries == least) best.push_back(candidate);
    }
    return best[Pick(static_cast<int>(best.size()))];
  }

  // What the reader sees: the texts in view, as a short fingerprint.
  std::string Screen() {
    testing_support::Player& player = _run->Player();
    std::size_t seen = 0;
    _run->Game().World().VisitObjects(
        [&](engine::Object& object) {
          auto* label = object.GetComponent<engine::Label>();
          if (label == nullptr || !label->IsActiveAndEnabled() || !player.InView(object)) return;
          seen = seen * 31 + std::hash<std::string>{}(label->ShownText());
        },
        /*includeHidden=*/false);
    return fmt::format("{:x}#", seen);
  }

  void Press(engine::Object* target) {
    testing_support::Player& player = _run->Player();
    const std::string key = Key(*target);
    _lastPress = key;
    _experience.Tried(Screen() + key);
    _experience.Tried(key);
    ++_report.Presses;
    ++_pressesInScene;
    Remember(key);
    // The press may take the control away (a scene ends), so it is held by a handle, not by its address.
    const engine::Handle<engine::Object> pressed(target);
    if (_options.Input == InputKind::Pointer) {
      if (!player.Click(*target)) return;
    } else if (!Navigate(*target)) {
      return;
    }
    if (!pressed) return;
    if (auto* field = pressed->GetComponent<engine::TextField>(); field != nullptr && field->Text.empty()) {
      player.Type(_options.Name);
      (void)player.PressKey("Return");
    }
  }

  // Moves the selection onto the control by the arrows or the d-pad, as the player sees it move, and submits it.
  // A control that the selection cannot reach is a failure: everything a pointer can press must be reachable.
  bool Navigate(engine::Object& target) {
    const engine::Handle<engine::Object> aim(&target);
    auto* control = target.GetComponent<engine::Selectable>();
    int wakes = 0;
    for (int move = 0; move < kMostMovesToAControl && aim; ++move) {
      const engine::Object* selected = engine::UiSystem::Of(_run->Game().World()).Selected();
      if (selected == &target) return Submit();
      const auto* from = selected != nullptr ? selected->GetComponent<engine::Selectable>() : nullptr;
      if (from == nullptr || !from->IsInteractable()) {
        // Nothing holds the selection: a move brings it back. Twice in a row with no effect, and nothing can.
        if (++wakes > 2) return Unreachable(target, "nothing takes the selection");
        Move(kWays[1]);
        continue;
      }
      wakes = 0;
      if (const auto* field = dynamic_cast<const engine::TextField*>(from);
          field != nullptr && field->IsEditing() && _options.Input == InputKind::Keyboard) {
        // The keys belong to the text while it is being written: a person writes the name and ends with Enter.
        if (field->Text.empty()) _run->Player().Type(_options.Name);
        (void)_run->Player().PressKey("Return");
        Frame(2);
        continue;
      }
      const Way* way = FirstMoveTowards(*from, *control);
      if (way == nullptr) return Unreachable(target, fmt::format("no way leads there from {}", selected->Path()));
      Move(*way);
    }
    if (aim) Unreachable(target, "the selection never came to it");
    return false;
  }

  void Move(const Way& way) {
    testing_support::Player& player = _run->Player();
    if (_options.Input == InputKind::Gamepad) {
      (void)player.PressButton(way.Button);
    } else {
      (void)player.PressKey(way.Key);
    }
    Frame(2);
  }

  bool Submit() {
    testing_support::Player& player = _run->Player();
    const ::testing::AssertionResult done =
        _options.Input == InputKind::Gamepad ? player.PressButton("a") : player.PressKey("Return");
    return static_cast<bool>(done);
  }

  bool Unreachable(const engine::Object& target, const std::string& why) {
    const std::string line = fmt::format("{}{} cannot be reached by navigation: {}", Where(), target.Path(), why);
    if (std::ranges::find(_report.Unreachable, line) == _report.Unreachable.end()) {
      _report.Unreachable.push_back(line);
      Shoot("unreachable");
    }
    return false;
  }

  // The restless reader's extra habits; true when it did one instead of pressing as usual.
  bool Restless() {
    testing_support::Player& player = _run->Player();
    if (Chance(0.04)) {
      Remember("Escape");
      (void)player.PressKey("Escape");
      return true;
    }
    if (Chance(0.01)) {
      Remember("(quit, and started again)");
      Start();
      return true;
    }
    if (Chance(0.02)) {
      // As the settings would: the whole game changes its language at once, whatever is open.
      constexpr core::Languages kLanguages[] = {core::Languages::Eng,   core::Languages::Rus, core::Languages::Ko,
                                                core::Languages::Pt_Br, core::Languages::Jap, core::Languages::Chin};
      const core::Languages language = kLanguages[Pick(static_cast<int>(std::size(kLanguages)))];
      Remember(fmt::format("(language {})", engine::EnumName(language)));
      if (core::GameManager* manager = core::GameManager::Instance()) manager->SetGameLanguage(language);
      return true;
    }
    std::vector<engine::Object*> candidates = Candidates();
    if (candidates.empty()) return false;
    if (_options.Input == InputKind::Pointer && Chance(0.06)) {
      // Resting the pointer on something, as a person does before pressing, opens its tooltip.
      engine::Object* target = candidates[Pick(static_cast<int>(candidates.size()))];
      Remember("hover: " + Key(*target));
      if (player.Hover(*target)) Frame(kSettleFrames);
      return true;
    }
    if (Chance(0.05)) {
      engine::Object* target = Choose(candidates);
      Remember("twice: " + Key(*target));
      // The first press may take its control away with its screen.
      const engine::Handle<engine::Object> twice(target);
      if (_options.Input == InputKind::Pointer) {
        if (player.Click(*target) && twice) (void)player.Click(*target);
      } else if (Navigate(*target)) {
        (void)Submit();
      }
      return true;
    }
    return false;
  }

  // Texts that do not fit their place.
  void CheckTexts() {
    testing_support::Player& player = _run->Player();
    _run->Game().World().VisitObjects(
        [&](engine::Object& object) {
          auto* label = object.GetComponent<engine::Label>();
          if (label == nullptr || !label->IsActiveAndEnabled() || !player.InView(object)) return;
          if (label->Overflows()) {
            const std::string overflow =
                fmt::format("{}{} does not fit: \"{}\"", Where(), object.Path(), label->ShownText());
            if (std::ranges::find(_report.Overflows, overflow) == _report.Overflows.end()) {
              _report.Overflows.push_back(overflow);
              Shoot("overflow");
            }
          }
        },
        /*includeHidden=*/false);
  }

  void Stuck(std::string why) {
    _report.Stuck = true;
    _report.Failure = why;
    Shoot("stuck");
  }

  void Shoot(std::string_view what) {
    if (_options.Shots.empty() || !_run) return;
    std::filesystem::create_directories(_options.Shots);
    const auto file = _options.Shots / fmt::format("seed{}-{:05}-{}-{}.png", _report.Seed, ++_shots, _scene, what);
    (void)_run->Player().SaveScreenshot(file);
  }

  void Remember(std::string press) {
    _lastPresses.push_back(std::move(press));
    if (_lastPresses.size() > kPressesRemembered) _lastPresses.pop_front();
    _report.LastPresses.assign(_lastPresses.begin(), _lastPresses.end());
  }

  std::string Where() const { return fmt::format("[seed {}, scene {}] ", _report.Seed, _scene); }
  std::string Key(const engine::Object& object) const { return _scene + "|" + object.Path(); }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(_random) < p; }
  int Pick(int count) { return std::uniform_int_distribution<int>(0, std::max(0, count - 1))(_random); }

  const Options& _options;
  std::mt19937 _random;
  Experience& _experience;
  RunReport& _report;
  engine::ManualClock _clock;
  std::unique_ptr<GameRun> _run;
  engine::Connection _listening;
  bool _languageSet = false;
  std::string _scene;
  int _pressesInScene = 0;
  int _idleFrames = 0;
  int _shots = 0;
  std::deque<std::string> _lastPresses;
  std::string _lastPress;
};

}  // namespace

int Experience::Tries(const std::string& control) const {
  const auto found = _tries.find(control);
  return found != _tries.end() ? found->second : 0;
}

RunReport Play(const Options& options, std::uint32_t seed, Experience& experience) {
  RunReport report;
  report.Seed = seed;
  std::optional<testing_support::TempFolder> temporary;
  std::filesystem::path data;
  if (options.Data.empty()) {
    temporary.emplace();
    data = temporary->Path();
  } else {
    data = options.Data / fmt::format("seed-{}", seed);
    std::filesystem::create_directories(data);
  }
  Reader(options, seed, experience, report).Play(data);
  if (!report.Finished && report.Failure.empty()) report.Failure = "the end was not reached";
  return report;
}

StoryIndex ReadStoryIndex(const Options& options) {
  StoryIndex index;
  engine::ContentFiles files;
  files.Mount(options.Content);
  for (const std::string& file : files.List("story")) {
    if (IsSceneFile(file)) index.Scenes.insert(FileStem(file));
  }
  // An answer is a button term of a story scene, in the English texts: "<Scene>_Button_<n>".
  engine::Terms terms(files);
  const std::regex button(R"((.+)_Button_(\d+))");
  for (const engine::Language& language : terms.Languages()) {
    if (language.Code != "en") continue;
    for (const auto& [term, text] : terms.ReadTerms(language)) {
      std::smatch match;
      if (std::regex_match(term, match, button) && index.Scenes.contains(match[1].str())) {
        index.Answers.insert(fmt::format("{}/{}", match[1].str(), match[2].str()));
      }
    }
  }
  return index;
}

}  // namespace playtest
