/*
 * Plays the game as a person would: it moves a manual clock and the host on frame by frame,
 * injects pointer, key, text and gamepad input, and reads the text on screen. A click finds its
 * object, lets CheckPressable prove that a real pointer could reach it, and then presses at the
 * point found there. Actions answer with an AssertionResult whose message says what stood in the
 * way. The text readers and press checks are shared by all players in the process, while logged
 * errors are gathered by each player under its own mutex.
 */
#include "support/player.h"

#include <SDL_keyboard.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/base/error.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_system.h"
#include "engine/world/object.h"

namespace testing_support {
namespace {

using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

// Holds one callback per type behind a mutex. The type only identifies the entry, so that
// registering it again replaces the callback; callers offer every component to every callback,
// which must return nothing for those it does not know.
template <class T>
struct Registry {
  std::mutex Mutex;
  std::map<std::type_index, T> Entries;

  // Returns copies so that the callbacks run after the lock is released; one that registers
  // another callback would otherwise lock the same mutex twice.
  std::vector<T> All() {
    const std::scoped_lock lock(Mutex);
    std::vector<T> all;
    for (const auto& [type, entry] : Entries) all.push_back(entry);
    return all;
  }
};

Registry<TextReader>& TextReaders() {
  // The engine's own label is read from the start; the game registers its other kinds of text.
  static Registry<TextReader> registry;
  // Runs once, on the first call. Registration passes through this function too, so the label's
  // reader is in place before any other entry and a later one for the same type can replace it.
  static const bool labels = [] {
    registry.Entries[typeid(engine::Label)] = [](const engine::Component& component) -> std::optional<std::string> {
      const auto* label = dynamic_cast<const engine::Label*>(&component);
      if (label == nullptr) return std::nullopt;
      // Working out the shown page lays the text out, which changes only what the label keeps for drawing.
      return const_cast<engine::Label*>(label)->ShownText();
    };
    return true;
  }();
  (void)labels;
  return registry;
}

Registry<PressCheck>& PressChecks() {
  static Registry<PressCheck> registry;
  return registry;
}

std::string PointText(engine::Vec2 point) { return fmt::format("({:.0f}, {:.0f})", point.X, point.Y); }

// The part of an object's rectangle that its masks leave in view.
engine::Rect Unmasked(const engine::UiSystem& ui, const engine::Object& object, engine::Rect rect) {
  // Starts at the parent, so a mask on the object itself does not cut the object's own rectangle.
  // Each mask further up can only narrow it: a rectangle from 0 to 100 under a mask from 20 to 60
  // keeps 20 to 60.
  for (const engine::Object* above = object.Parent(); above != nullptr; above = above->Parent()) {
    if (above->GetComponent<engine::RectMask>() != nullptr) rect = rect.Intersection(ui.WindowRect(*above));
  }
  return rect;
}

// The group above an object that hides it or switches it off, and why, as the interface counts groups.
std::optional<std::string> GroupRefusal(const engine::Object& object) {
  // Alphas multiply on the way up, so two groups at 0.5 leave 0.25 and the object still counts as
  // visible; a single 0 anywhere hides it.
  float alpha = 1;
  for (const engine::Object* above = &object; above != nullptr; above = above->Parent()) {
    const auto* group = above->GetComponent<engine::CanvasGroup>();
    if (group == nullptr || !group->IsEnabled()) continue;
    if (!group->Interactable) return fmt::format("the group on {} takes no presses", above->Path());
    if (!group->BlocksRaycasts) return fmt::format("the group on {} lets the pointer through", above->Path());
    alpha *= group->Alpha;
    if (alpha <= 0) return fmt::format("the group on {} makes it invisible", above->Path());
    // Comes last in the loop, so a group that ignores its parents is still judged itself before
    // the walk ends.
    if (group->IgnoreParentGroups) break;
  }
  return std::nullopt;
}

template <class I>
bool Answers(const engine::Object& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) {
    // The handler interfaces are not bases of Component, so the cast looks at the component's real
    // type. Disabled components do not count.
    return component->IsActiveAndEnabled() && dynamic_cast<const I*>(component.get()) != nullptr;
  });
}

// Whether a press at this object reaches a component that answers it, as the interface looks up the tree.
bool AnswersPress(const engine::Object* hit) {
  // The pointer often hits a child, such as the label on a button, while the handler sits on an
  // object above it; hence the walk up to the root.
  for (const engine::Object* object = hit; object != nullptr; object = object->Parent()) {
    if (Answers<engine::IPointerClickHandler>(*object) || Answers<engine::IPointerDownHandler>(*object) ||
        Answers<engine::IPointerUpHandler>(*object) || Answers<engine::ISelectHandler>(*object)) {
      return true;
    }
  }
  return false;
}

// One character of UTF-8 at a time.
std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte tells the length: 0x41 gives 1, 0xC3 gives 2, 0xE2 gives 3 and 0xF0 gives 4.
    // The text must be well-formed UTF-8, as the bytes that follow are not checked.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    characters.emplace_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

}  // namespace

void RegisterTextReader(std::type_index type, TextReader reader) {
  Registry<TextReader>& registry = TextReaders();
  const std::scoped_lock lock(registry.Mutex);
  registry.Entries.insert_or_assign(type, std::move(reader));
}

void RegisterPressCheck(std::type_index type, PressCheck check) {
  Registry<PressCheck>& registry = PressChecks();
  const std::scoped_lock lock(registry.Mutex);
  registry.Entries.insert_or_assign(type, std::move(check));
}

// ---- Player

Player::Player(engine::World& world, engine::Host& host, engine::ManualClock& clock)
    : _world(world),
      _host(host),
      _clock(clock),
      _listener(engine::LogLevel::Error, [this](engine::LogLevel, std::string_view line) {
        // Errors and TakeErrors take the same mutex, so a line logged on another thread cannot
        // change the list while it is copied.
        const std::scoped_lock lock(_errorsMutex);
        _errors.emplace_back(line);
      }) {}

Player::~Player() = default;

void Player::Frame(int count) {
  for (int i = 0; i < count; ++i) {
    // The clock moves first, so the step already sees the new frame's time.
    _clock.Advance(kFrameSeconds);
    _host.Step();
  }
}

// Rounds up to whole frames, so the wait is not cut short: 3.2 frames become 4. The small amount
// taken off absorbs rounding in the division, so that 3.0000000001 stays at 3 frames and does not
// become 4.
void Player::Wait(double seconds) { Frame(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-6))); }

AssertionResult Player::WaitUntil(const std::function<bool()>& condition, int maxFrames, std::string_view what) {
  // The condition is tested before the first frame and again after the last: with maxFrames 2
  // there are up to three tests and two frames, and with 0 a single test. maxFrames must not be
  // negative.
  for (int frame = 0;; ++frame) {
    if (condition()) return AssertionSuccess();
    if (frame == maxFrames) break;
    Frame();
  }
  return AssertionFailure() << fmt::format("Waited {} frames ({:.2f} s) for {}, in vain", maxFrames,
                                           maxFrames * kFrameSeconds, what);
}

engine::Object* Player::Find(std::string_view path) const {
  // "Canvas/Menu/Play" is split into the root "Canvas" and the rest "Menu/Play". A path without a
  // slash is looked up as a name by the world.
  const std::size_t slash = path.find('/');
  if (slash == std::string_view::npos) return _world.FindObject(path, /*includeHidden=*/true);
  const std::string_view top = path.substr(0, slash);
  const std::string_view rest = path.substr(slash + 1);
  engine::Object* found = nullptr;
  _world.VisitObjects(
      [&](engine::Object& object) {
        // Roots may share a name, so the search goes on to the next one when the first has no such
        // child. Once something is found, the remaining visits do nothing.
        if (found == nullptr && object.Parent() == nullptr && object.Name() == top) found = object.Find(rest);
      },
      /*includeHidden=*/true);
  return found;
}

// Gives the first match in the order of the visit, hidden objects included, so a predicate that
// fits several objects depends on that order.
engine::Object* Player::Find(const std::function<bool(const engine::Object&)>& predicate) const {
  engine::Object* found = nullptr;
  _world.VisitObjects(
      [&](engine::Object& object) {
        if (found == nullptr && !object.IsDestroyed() && predicate(object)) found = &object;
      },
      /*includeHidden=*/true);
  return found;
}

engine::Rect Player::Window() const { return {{0, 0}, _host.WindowSize()}; }

// The tests run from the object itself to its place, its masks and groups, and finally what lies
// over it, so the message names the first obstacle. The point in where is meaningful only on
// success.
AssertionResult Player::CheckPressable(engine::Object& target, engine::Vec2& where) const {
  const std::string name = target.Path();
  if (target.IsDestroyed()) return AssertionFailure() << name << " cannot be pressed: it is being destroyed";
  if (!target.IsActiveInHierarchy()) {
    // Looks for the nearest object, from the target upwards, that is switched off itself, as the
    // target may be active and hidden only by a parent.
    const engine::Object* hidden = &target;
    while (hidden != nullptr && hidden->IsActiveSelf()) hidden = hidden->Parent();
    return AssertionFailure() << name << " cannot be pressed: it is hidden, as "
                              << (hidden != nullptr ? hidden->Path() : name) << " is not active";
  }
  engine::UiSystem& ui = engine::UiSystem::Of(_world);
  const engine::Rect rect = ui.WindowRect(target);
  if (rect.IsEmpty()) {
    return AssertionFailure() << name << " cannot be pressed: it has no place on screen (no rectangle under a "
                              << "canvas, or no frame has shown it yet)";
  }
  const engine::Rect inWindow = rect.Intersection(Window());
  if (inWindow.IsEmpty()) {
    return AssertionFailure() << name << " cannot be pressed: it lies outside the window, from " << PointText(rect.Min)
                              << " to " << PointText(rect.Max);
  }
  const engine::Rect shown = Unmasked(ui, target, inWindow);
  if (shown.IsEmpty()) return AssertionFailure() << name << " cannot be pressed: its mask hides it";
  if (const auto refusal = GroupRefusal(target)) {
    return AssertionFailure() << name << " cannot be pressed: " << *refusal;
  }
  for (const PressCheck& check : PressChecks().All()) {
    for (const auto& component : target.Components()) {
      // A refusal from any check on any component of the target is enough. Parents are not asked.
      if (const auto refusal = check(*component)) {
        return AssertionFailure() << name << " cannot be pressed: " << *refusal;
      }
    }
  }
  where = shown.Centre();
  // The pointer aims at the centre of the part left in view, not of the whole rectangle, so a
  // half-masked button is pressed where it shows.
  const std::vector<engine::Object*> hits = ui.Hits(where);
  if (hits.empty()) {
    return AssertionFailure() << name << " cannot be pressed: nothing at its centre " << PointText(where)
                              << " catches the pointer";
  }
  engine::Object* top = hits.front();
  // A hit on a child of the target is fine, since the press travels up to it; anything else in
  // front would take the press instead.
  if (top != &target && !top->IsChildOf(target)) {
    return AssertionFailure() << name << " cannot be pressed: " << top->Path() << " covers it at " << PointText(where);
  }
  if (!AnswersPress(top)) return AssertionFailure() << name << " cannot be pressed: nothing there answers a press";
  return AssertionSuccess();
}

AssertionResult Player::Press(engine::Vec2 where) {
  // The move is relative to where the last action left the pointer: from (10, 10) to (30, 15)
  // gives (20, 5).
  const engine::Vec2 moved = where - _pointer;
  _pointer = where;
  _host.Inject({.Kind = engine::InputKind::PointerMove, .Position = where, .Delta = moved});
  _host.Inject({.Kind = engine::InputKind::PointerDown, .Position = where, .Button = 1});
  // Press and release fall into different frames, so the game sees one frame with the button held.
  Frame();
  _host.Inject({.Kind = engine::InputKind::PointerUp, .Position = where, .Button = 1});
  Frame();
  return AssertionSuccess();
}

AssertionResult Player::Hover(engine::Object& target) {
  engine::Vec2 where;
  // Uses the same test as a click, so hovering also fails on an object that answers no press.
  if (AssertionResult reachable = CheckPressable(target, where); !reachable) return reachable;
  const engine::Vec2 moved = where - _pointer;
  _pointer = where;
  _host.Inject({.Kind = engine::InputKind::PointerMove, .Position = where, .Delta = moved});
  Frame();
  return AssertionSuccess();
}

AssertionResult Player::Click(std::string_view path) {
  engine::Object* target = Find(path);
  if (target == nullptr) return AssertionFailure() << "There is no object " << path << " to press";
  return Click(*target);
}

AssertionResult Player::Click(engine::Object& target) {
  engine::Vec2 where;
  if (AssertionResult pressable = CheckPressable(target, where); !pressable) return pressable;
  return Press(where);
}

AssertionResult Player::ClickAt(engine::Vec2 windowPoint) {
  const engine::Rect window = Window();
  // The far edges are refused explicitly, because a window 1920 wide ends at pixel 1919 and x =
  // 1920 is already outside.
  if (!window.Contains(windowPoint) || windowPoint.X == window.Max.X || windowPoint.Y == window.Max.Y) {
    return AssertionFailure() << PointText(windowPoint) << " lies outside the window of " << PointText(window.Size());
  }
  return Press(windowPoint);
}

AssertionResult Player::KeyDown(std::string_view key, int modifiers) {
  const SDL_Keycode code = SDL_GetKeyFromName(std::string(key).c_str());
  if (code == SDLK_UNKNOWN) return AssertionFailure() << "There is no key named \"" << key << "\"";
  // A key can go down only once until KeyUp takes it off the list. KeyDown and KeyUp just inject
  // the event; the caller has to run a frame for the game to handle it.
  if (std::ranges::find(_heldKeys, code) != _heldKeys.end()) {
    return AssertionFailure() << "The key " << key << " is held down already";
  }
  _heldKeys.push_back(code);
  _host.Inject({.Kind = engine::InputKind::KeyDown,
                .Key = code,
                .Scancode = SDL_GetScancodeFromKey(code),
                .Modifiers = modifiers});
  return AssertionSuccess();
}

AssertionResult Player::KeyUp(std::string_view key) {
  const SDL_Keycode code = SDL_GetKeyFromName(std::string(key).c_str());
  if (code == SDLK_UNKNOWN) return AssertionFailure() << "There is no key named \"" << key << "\"";
  // The erase both takes the key off the list and, by a count of 0, tells that it was not held.
  if (std::erase(_heldKeys, code) == 0) return AssertionFailure() << "The key " << key << " is not held down";
  _host.Inject({.Kind = engine::InputKind::KeyUp, .Key = code, .Scancode = SDL_GetScancodeFromKey(code)});
  return AssertionSuccess();
}

AssertionResult Player::PressKey(std::string_view key, int modifiers) {
  if (AssertionResult down = KeyDown(key, modifiers); !down) return down;
  Frame();
  if (AssertionResult up = KeyUp(key); !up) return up;
  Frame();
  return AssertionSuccess();
}

void Player::Type(std::string_view text) {
  for (std::string& character : Characters(text)) {
    // Each character is a text event of its own, but all arrive in the same frame. No key events
    // are sent with them.
    _host.Inject({.Kind = engine::InputKind::Text, .Text = std::move(character)});
  }
  Frame();
}

VirtualGamepad& Player::PlugInGamepad() {
  // The gamepads are held by pointer, so the reference returned here stays valid when the list
  // grows.
  VirtualGamepad& gamepad = *_gamepads.emplace_back(std::make_unique<VirtualGamepad>());
  Frame();
  return gamepad;
}

void Player::UnplugGamepad(VirtualGamepad& gamepad) {
  gamepad.Unplug();
  Frame();
}

VirtualGamepad* Player::FirstGamepad() const {
  // Unplugged gamepads stay in the list and are skipped, so after the first of two is unplugged,
  // buttons and sticks go to the second.
  for (const auto& gamepad : _gamepads) {
    if (gamepad->IsPluggedIn()) return gamepad.get();
  }
  return nullptr;
}

AssertionResult Player::SetButton(std::string_view button, bool held) {
  VirtualGamepad* gamepad = FirstGamepad();
  if (gamepad == nullptr) return AssertionFailure() << "No gamepad is plugged in to press " << button << " on";
  // An engine::Error from the gamepad turns into a failed assertion with the same message, so the
  // test reports it and can go on. No frame runs here.
  try {
    gamepad->SetButton(button, held);
  } catch (const engine::Error& error) {
    return AssertionFailure() << error.what();
  }
  return AssertionSuccess();
}

AssertionResult Player::HoldButton(std::string_view button) { return SetButton(button, true); }

AssertionResult Player::ReleaseButton(std::string_view button) { return SetButton(button, false); }

AssertionResult Player::PressButton(std::string_view button) {
  if (AssertionResult down = SetButton(button, true); !down) return down;
  Frame();
  if (AssertionResult up = SetButton(button, false); !up) return up;
  Frame();
  return AssertionSuccess();
}

AssertionResult Player::TiltStick(std::string_view axis, float value) {
  VirtualGamepad* gamepad = FirstGamepad();
  if (gamepad == nullptr) return AssertionFailure() << "No gamepad is plugged in to move " << axis << " on";
  try {
    gamepad->SetAxis(axis, value);
  } catch (const engine::Error& error) {
    return AssertionFailure() << error.what();
  }
  return AssertionSuccess();
}

// Runs the whole test of a click without injecting any input, so it can be asked at any time.
AssertionResult Player::Pressable(engine::Object& target) const {
  engine::Vec2 where;
  return CheckPressable(target, where);
}

// Asks only whether some part lies within the window and the masks. Groups and objects in front
// are left to CheckPressable.
bool Player::InView(const engine::Object& object) const {
  if (object.IsDestroyed() || !object.IsActiveInHierarchy()) return false;
  const engine::UiSystem& ui = engine::UiSystem::Of(_world);
  const engine::Rect rect = ui.WindowRect(object).Intersection(Window());
  return !rect.IsEmpty() && !Unmasked(ui, object, rect).IsEmpty();
}

std::vector<std::string> Player::VisibleTexts() const {
  const std::vector<TextReader> readers = TextReaders().All();
  std::vector<std::string> texts;
  if (readers.empty()) return texts;
  _world.VisitObjects(
      [&](engine::Object& object) {
        if (object.IsDestroyed() || !object.IsActiveInHierarchy()) return;
        for (const auto& component : object.Components()) {
          if (!component->IsActiveAndEnabled()) continue;
          for (const TextReader& read : readers) {
            std::optional<std::string> text = read(*component);
            // A reader that does not know the component returns nothing. The place on screen is
            // worked out last, only for texts that are there to show.
            if (!text || text->empty() || !InView(object)) continue;
            texts.push_back(std::move(*text));
          }
        }
      },
      /*includeHidden=*/false);
  return texts;
}

AssertionResult Player::Sees(std::string_view text) const {
  const std::vector<std::string> texts = VisibleTexts();
  // Looks for the words within one text at a time, so a sentence spread over two labels is not
  // found as a whole.
  if (std::ranges::any_of(texts, [&](const std::string& shown) { return shown.find(text) != std::string::npos; })) {
    return AssertionSuccess();
  }
  return AssertionFailure() << "\"" << text << "\" is nowhere on screen; it shows "
                            << (texts.empty() ? std::string("no text")
                                              : fmt::format("\"{}\"", fmt::join(texts, "\", \"")));
}

AssertionResult Player::SaveScreenshot(const std::filesystem::path& file) const {
  if (_host.SaveScreenshot(file)) return AssertionSuccess();
  return AssertionFailure() << "The screenshot " << file.string() << " could not be saved";
}

std::vector<std::string> Player::Errors() const {
  const std::scoped_lock lock(_errorsMutex);
  return _errors;
}

std::vector<std::string> Player::TakeErrors() {
  const std::scoped_lock lock(_errorsMutex);
  // Empties the list under the same lock, so no error is lost between the copy and the clearing,
  // and a later NoErrors counts only what came after.
  return std::exchange(_errors, {});
}

AssertionResult Player::NoErrors() const {
  const std::vector<std::string> errors = Errors();
  if (errors.empty()) return AssertionSuccess();
  return AssertionFailure() << errors.size() << " error(s) were logged:\n"
                            << fmt::format("{}", fmt::join(errors, "\n"));
}

// ---- Stage

Stage::Stage(int width, int height)
    : _host(_world, {.Width = width, .Height = height, .Headless = true}), _player(_world, _host, _clock) {
  // The scene is registered under its name before it is loaded by it, and with an empty
  // definition, so the test supplies the objects.
  _world.RegisterScene("Main", {});
  _world.LoadScene("Main");
}

}  // namespace testing_support
