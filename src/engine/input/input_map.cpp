/*
 * Reads the authored input map from content and resolves its names into numbers and positions. The
 * entry structs mirror the written form and describe their fields to the content reader, which
 * fills a MapFile. InputMap::Read then checks that file part by part, calling ResolveSource for
 * each binding's key, button or axis. Actions and categories come first because navigation and
 * maps refer to them by name. The written Value is walked alongside the MapFile so that each
 * report can point to the place of the fault.
 */
#include "engine/input/input_map.h"

#include <SDL_gamecontroller.h>
#include <SDL_keyboard.h>

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

// The map as it is written; InputMap::Read checks it and turns names into numbers.
struct ActionEntry {
  // Scene data refers to actions by this number; inside the map, bindings use the action's
  // position instead.
  int Id = 0;
  std::string Name;
  InputActionKind Kind = InputActionKind::Button;
  static void Describe(TypeBuilder<ActionEntry>& type) {
    type.Name("InputAction").Field("Id", &ActionEntry::Id).Field("Name", &ActionEntry::Name);
    type.Field("Kind", &ActionEntry::Kind);
  }
};

struct CategoryEntry {
  int Id = 0;
  std::string Name;
  static void Describe(TypeBuilder<CategoryEntry>& type) {
    type.Name("InputCategory").Field("Id", &CategoryEntry::Id).Field("Name", &CategoryEntry::Name);
  }
};

// Key, Button and Axis are alternatives, and an empty string means not given. Which of them are
// allowed depends on the Device of the surrounding map, so ResolveSource checks them rather than
// the description.
struct BindingEntry {
  std::string Action;
  std::string Key;
  std::string Button;
  std::string Axis;
  AxisPole Pole = AxisPole::Full;
  float Threshold = 0.5F;
  bool Invert = false;
  static void Describe(TypeBuilder<BindingEntry>& type) {
    type.Name("InputBinding").Field("Action", &BindingEntry::Action).Field("Key", &BindingEntry::Key);
    type.Field("Button", &BindingEntry::Button).Field("Axis", &BindingEntry::Axis).Field("Pole", &BindingEntry::Pole);
    type.Field("Threshold", &BindingEntry::Threshold).Field("Invert", &BindingEntry::Invert);
  }
};

struct MapEntry {
  // This name is always found, because every InputMap starts out with that category.
  std::string Category = "Default";
  ControllerKind Device = ControllerKind::Keyboard;
  bool Enabled = true;
  std::vector<BindingEntry> Bindings;
  static void Describe(TypeBuilder<MapEntry>& type) {
    type.Name("ControllerMap").Field("Category", &MapEntry::Category).Field("Device", &MapEntry::Device);
    type.Field("Enabled", &MapEntry::Enabled).Field("Bindings", &MapEntry::Bindings);
  }
};

struct RepeatEntry {
  double Delay = 0.5;
  double Interval = 0.1;
  static void Describe(TypeBuilder<RepeatEntry>& type) {
    type.Name("InputRepeat").Field("Delay", &RepeatEntry::Delay).Field("Interval", &RepeatEntry::Interval);
  }
};

// Names of actions, which Read turns into positions; an empty one leaves that part of the
// navigation unset.
struct NavigationEntry {
  std::string Horizontal;
  std::string Vertical;
  std::string Submit;
  std::string Cancel;
  static void Describe(TypeBuilder<NavigationEntry>& type) {
    type.Name("InputNavigation").Field("Horizontal", &NavigationEntry::Horizontal);
    type.Field("Vertical", &NavigationEntry::Vertical).Field("Submit", &NavigationEntry::Submit);
    type.Field("Cancel", &NavigationEntry::Cancel);
  }
};

// The root of the content. Its lists keep the written order, which lets Read match entry i with
// the written item i.
struct MapFile {
  std::vector<ActionEntry> Actions;
  std::vector<CategoryEntry> Categories;
  RepeatEntry Repeat;
  NavigationEntry Navigation;
  std::vector<MapEntry> Maps;
  static void Describe(TypeBuilder<MapFile>& type) {
    type.Name("InputMap").Field("Actions", &MapFile::Actions).Field("Categories", &MapFile::Categories);
    type.Field("Repeat", &MapFile::Repeat).Field("Navigation", &MapFile::Navigation).Field("Maps", &MapFile::Maps);
  }
};

// Names must match exactly, capitals included. The numbers are SDL's mouse buttons, the same that
// InputEvent::Button carries.
constexpr std::array<std::pair<std::string_view, int>, 5> kMouseButtons{
    {{"Left", 1}, {"Middle", 2}, {"Right", 3}, {"X1", 4}, {"X2", 5}}};
constexpr std::array<std::pair<std::string_view, MouseAxis>, 4> kMouseAxes{
    {{"X", MouseAxis::X}, {"Y", MouseAxis::Y}, {"WheelX", MouseAxis::WheelX}, {"WheelY", MouseAxis::WheelY}}};

// Gives a pointer into the table, or null for an unknown name, so that a number such as 0 need not
// double as "not found". The table must outlive the pointer, as the constants above do.
template <class T, std::size_t N>
const T* FindNamed(const std::array<std::pair<std::string_view, T>, N>& table, std::string_view name) {
  const auto found = std::ranges::find(table, name, &std::pair<std::string_view, T>::first);
  return found != table.end() ? &found->second : nullptr;
}

// The entry of a record as written, to report where its faults are.
const Value& Member(const Value& record, std::string_view key) {
  // Static because the function returns a reference, which must stay valid when the key is absent.
  static const Value kNothing;
  const Value* found = record.Find(key);
  return found != nullptr ? *found : kNothing;
}

// Falls back in the same way when the value is not a list or the index lies past its end, so
// callers need no checks of their own.
const Value& Item(const Value& list, std::size_t index) {
  static const Value kNothing;
  return list.IsList() && index < list.AsList().size() ? list.AsList()[index] : kNothing;
}

// A value that was left out has no place of its own; the fault is then reported at the record
// around it.
SourcePlace PlaceOf(const Value& value, const Value& around) {
  return value.Place().IsKnown() ? value.Place() : around.Place();
}

// Resolves the one input a binding names on its kind of device; false, with a fault, when it names none or more.
bool ResolveSource(const BindingEntry& entry, ControllerKind device, InputBinding& binding, const Value& written,
                   ReadContext& context) {
  // Counts how many of the three are given. A binding with both a Key and an Axis counts 2 and is
  // refused rather than one being silently preferred.
  const int named = static_cast<int>(!entry.Key.empty()) + static_cast<int>(!entry.Button.empty()) +
                    static_cast<int>(!entry.Axis.empty());
  // Reports a fault of a single field. The scope adds the field's name to the path and its place
  // for this one message, and ends with the call.
  const auto report = [&](std::string_view field, std::string message) {
    const ReadContext::Scope scope(context, fmt::format(".{}", field), PlaceOf(Member(written, field), written));
    context.Report(std::move(message));
  };
  if (device == ControllerKind::Keyboard) {
    // With exactly one named and Key not empty, Button and Axis must both be empty.
    if (entry.Key.empty() || named != 1) {
      context.Report("A keyboard binding names one Key, and no Button or Axis");
      return false;
    }
    const SDL_Keycode key = SDL_GetKeyFromName(entry.Key.c_str());
    if (key == SDLK_UNKNOWN) {
      report("Key", fmt::format("There is no key named \"{}\"", entry.Key));
      return false;
    }
    // Source and Code are set only once the name is resolved, here and in the cases below, so a
    // refused binding is left without a half-made source.
    binding.Source = InputSource::Key;
    binding.Code = key;
    return true;
  }
  const std::string_view deviceName = device == ControllerKind::Mouse ? "mouse" : "gamepad";
  // From here on the device is a mouse or a gamepad. Once this check has passed, exactly one of
  // Button and Axis is given, so an empty Button below means that there is an Axis.
  if (!entry.Key.empty() || named != 1) {
    context.Report(fmt::format("A {} binding names one Button or one Axis, and no Key", deviceName));
    return false;
  }
  if (device == ControllerKind::Mouse) {
    if (!entry.Button.empty()) {
      const int* button = FindNamed(kMouseButtons, entry.Button);
      if (button == nullptr) {
        report("Button", fmt::format("There is no mouse button named \"{}\"", entry.Button));
        return false;
      }
      binding.Source = InputSource::MouseButton;
      binding.Code = *button;
      return true;
    }
    const MouseAxis* axis = FindNamed(kMouseAxes, entry.Axis);
    if (axis == nullptr) {
      report("Axis", fmt::format("There is no mouse axis named \"{}\"", entry.Axis));
      return false;
    }
    binding.Source = InputSource::MouseAxis;
    // Code is a plain int shared by all sources, so the enum is stored as its number: WheelY
    // becomes 3. Whoever reads it needs Source to know what it means.
    binding.Code = static_cast<int>(*axis);
    return true;
  }
  if (!entry.Button.empty()) {
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(entry.Button.c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID) {
      report("Button", fmt::format("There is no gamepad button named \"{}\"", entry.Button));
      return false;
    }
    binding.Source = InputSource::GamepadButton;
    binding.Code = button;
    return true;
  }
  const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(entry.Axis.c_str());
  if (axis == SDL_CONTROLLER_AXIS_INVALID) {
    report("Axis", fmt::format("There is no gamepad axis named \"{}\"", entry.Axis));
    return false;
  }
  // Gamepad axes reach at most 1, so a threshold there could hardly be passed. Mouse axes count
  // pixels or wheel steps and have no such upper limit: a threshold of 3 is accepted for them and
  // refused here.
  if (entry.Threshold <= 0 || entry.Threshold >= 1) {
    report("Threshold", fmt::format("A gamepad axis's threshold lies between 0 and 1, not {}", entry.Threshold));
    return false;
  }
  binding.Source = InputSource::GamepadAxis;
  binding.Code = axis;
  return true;
}

}  // namespace

// A fault does not stop the reading: the entry is skipped and the rest goes on, so one run reports
// as many faults as it can and still returns a usable map.
InputMap InputMap::Read(const Value& content, ReadContext& context) {
  MapFile file;
  DescriptionOf<MapFile>().Read(content, &file, context);
  InputMap map;

  const Value& actions = Member(content, "Actions");
  for (std::size_t i = 0; i < file.Actions.size(); ++i) {
    const ActionEntry& entry = file.Actions[i];
    const Value& written = Item(actions, i);
    // Paths count from 1, as Lua tables do: the first action is .Actions[1]. The scope lasts for
    // this pass of the loop, so each report below carries it.
    const ReadContext::Scope scope(context, fmt::format(".Actions[{}]", i + 1), PlaceOf(written, content));
    if (entry.Name.empty()) {
      context.Report("An action needs a Name");
    } else if (map.FindAction(entry.Name) >= 0) {
      // Both names and ids must be unique, since actions are looked up by either. The first entry
      // keeps its place and the later one is dropped.
      context.Report(fmt::format("There is another action named {}", entry.Name));
    } else if (map.FindAction(entry.Id) >= 0) {
      context.Report(fmt::format("{} has the id {}, which {} has already", entry.Name, entry.Id,
                                 map._actions[static_cast<std::size_t>(map.FindAction(entry.Id))].Name));
    } else {
      // The position in this list is what bindings and navigation store, and it can differ from
      // the written index: if the second of three actions is refused, the third lands at position
      // 1. Positions therefore come from FindAction, not from `i`.
      map._actions.push_back({entry.Id, entry.Name, entry.Kind});
    }
  }

  const Value& categories = Member(content, "Categories");
  for (std::size_t i = 0; i < file.Categories.size(); ++i) {
    const CategoryEntry& entry = file.Categories[i];
    const ReadContext::Scope scope(context, fmt::format(".Categories[{}]", i + 1),
                                   PlaceOf(Item(categories, i), content));
    // Entries with the same name are left out of this test, so that "Default" may state the id it
    // already has. The built-in Default holds id 0 until it is renumbered, so { Id = 0, Name =
    // "UI" } counts as taken before that.
    const bool idTaken = std::ranges::any_of(map._categories, [&](const InputCategory& category) {
      return category.Id == entry.Id && category.Name != entry.Name;
    });
    if (entry.Name.empty()) {
      context.Report("A category needs a Name");
    } else if (entry.Name == "Default" && !idTaken) {
      // Default exists before anything is read, so writing it changes its id instead of adding a
      // category. It stays at the front, because other categories are appended behind it.
      map._categories.front().Id = entry.Id;
    } else if (map.FindCategory(entry.Name) >= 0) {
      context.Report(fmt::format("There is another category named {}", entry.Name));
    } else if (idTaken) {
      context.Report(fmt::format("{} has the id {}, which another category has already", entry.Name, entry.Id));
    } else {
      map._categories.push_back({entry.Id, entry.Name});
    }
  }

  {
    const ReadContext::Scope scope(context, ".Repeat", PlaceOf(Member(content, "Repeat"), content));
    // A delay of 0 is allowed and repeats from the start, but an interval must be above 0 for time
    // to pass between repeats. If either value is wrong, both are dropped and the defaults of 0.5
    // and 0.1 seconds stay.
    if (file.Repeat.Delay < 0 || file.Repeat.Interval <= 0) {
      context.Report(
          fmt::format("A repeat waits 0 seconds or more and then repeats more often than never, not "
                      "after {} and every {}",
                      file.Repeat.Delay, file.Repeat.Interval));
    } else {
      map._repeat = {file.Repeat.Delay, file.Repeat.Interval};
    }
  }

  {
    const Value& written = Member(content, "Navigation");
    const ReadContext::Scope scope(context, ".Navigation", PlaceOf(written, content));
    // Writes `target` only on success, so a name that is empty, unknown or of the wrong kind
    // leaves it at -1, which means none.
    const auto resolve = [&](std::string_view field, const std::string& name, bool axis, int& target) {
      if (name.empty()) return;
      const ReadContext::Scope inner(context, fmt::format(".{}", field), PlaceOf(Member(written, field), written));
      const int action = map.FindAction(name);
      if (action < 0) {
        context.Report(fmt::format("There is no action named {}", name));
      } else if (axis && map._actions[static_cast<std::size_t>(action)].Kind != InputActionKind::Axis) {
        context.Report(fmt::format("{} moves the selection both ways, so it is an Axis action", name));
      } else {
        target = action;
      }
    };
    // Moving needs a signed value to tell left from right or up from down, hence an Axis action;
    // Submit and Cancel accept either kind.
    resolve("Horizontal", file.Navigation.Horizontal, true, map._navigation.Horizontal);
    resolve("Vertical", file.Navigation.Vertical, true, map._navigation.Vertical);
    resolve("Submit", file.Navigation.Submit, false, map._navigation.Submit);
    resolve("Cancel", file.Navigation.Cancel, false, map._navigation.Cancel);
  }

  const Value& maps = Member(content, "Maps");
  for (std::size_t i = 0; i < file.Maps.size(); ++i) {
    const MapEntry& entry = file.Maps[i];
    const Value& writtenMap = Item(maps, i);
    const ReadContext::Scope scope(context, fmt::format(".Maps[{}]", i + 1), PlaceOf(writtenMap, content));
    // Category becomes a position in Categories(), not the authored Id: with only UI added under
    // the id 7, it is 1.
    ControllerMap made{.Category = map.FindCategory(entry.Category), .Device = entry.Device, .Enabled = entry.Enabled};
    if (made.Category < 0) {
      const ReadContext::Scope inner(context, ".Category", PlaceOf(Member(writtenMap, "Category"), writtenMap));
      context.Report(fmt::format("There is no category named {}", entry.Category));
      // The whole map is skipped, and faults inside its bindings are not reported until its
      // category can be found.
      continue;
    }
    const Value& bindings = Member(writtenMap, "Bindings");
    for (std::size_t j = 0; j < entry.Bindings.size(); ++j) {
      const BindingEntry& binding = entry.Bindings[j];
      const Value& written = Item(bindings, j);
      const ReadContext::Scope inner(context, fmt::format(".Bindings[{}]", j + 1), PlaceOf(written, writtenMap));
      // Pole, Threshold and Invert are copied as written; Action and the source are filled in
      // below, once their names are resolved.
      InputBinding resolved{.Pole = binding.Pole, .Threshold = binding.Threshold, .Invert = binding.Invert};
      resolved.Action = map.FindAction(binding.Action);
      if (resolved.Action < 0) {
        const ReadContext::Scope field(context, ".Action", PlaceOf(Member(written, "Action"), written));
        context.Report(fmt::format("There is no action named {}", binding.Action));
        // Drops this binding alone; the others of the map are still read.
        continue;
      }
      // Holds for every device, keys and buttons included. ResolveSource adds the upper limit for
      // gamepad axes.
      if (binding.Threshold <= 0) {
        const ReadContext::Scope field(context, ".Threshold", PlaceOf(Member(written, "Threshold"), written));
        context.Report(fmt::format("A threshold lies above 0, not at {}", binding.Threshold));
        continue;
      }
      // ResolveSource has already reported the reason when it says false, so nothing more is said
      // here.
      if (ResolveSource(binding, entry.Device, resolved, written, context)) made.Bindings.push_back(resolved);
    }
    // The map is kept even when none of its bindings were accepted. Two maps for the same category
    // and device stay separate entries, in the order written.
    map._maps.push_back(std::move(made));
  }
  return map;
}

// Searches from the front. Read also uses it while the list is still growing, where -1 means that
// the name is free.
int InputMap::FindAction(std::string_view name) const {
  const auto found = std::ranges::find(_actions, name, &InputAction::Name);
  return found != _actions.end() ? static_cast<int>(found - _actions.begin()) : -1;
}

// Takes the authored id and gives a position; the two differ as soon as ids are not simply
// numbered from 0.
int InputMap::FindAction(int id) const {
  const auto found = std::ranges::find(_actions, id, &InputAction::Id);
  return found != _actions.end() ? static_cast<int>(found - _actions.begin()) : -1;
}

// Position 0 is always Default; -1 means that no such category was accepted.
int InputMap::FindCategory(std::string_view name) const {
  const auto found = std::ranges::find(_categories, name, &InputCategory::Name);
  return found != _categories.end() ? static_cast<int>(found - _categories.begin()) : -1;
}

}  // namespace engine
