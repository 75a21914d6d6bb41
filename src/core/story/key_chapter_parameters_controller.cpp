/*
 * Holds the running story's state and answers for it: the text flags, the typed choices, and the
 * registries of objectives and game events with their unlock marks. OnCreate publishes the
 * controller and starts listening to two messenger events, and Start then fills the registries,
 * which status queries and earning depend on. Flags and objectives are looked up by name, and a
 * missing one raises an error instead of passing for a default. Character names are built from
 * translations, with the sword nobility's objective and the characters' statuses deciding their
 * form. Two small components at the end write one authored flag each through the published
 * controller.
 */
#include "core/story/key_chapter_parameters_controller.h"

#include <algorithm>

#include "core/events.h"
#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/instance_slot.h"
#include "core/hero/labelled_assets.h"
#include "core/hero/parameters_manager.h"
#include "core/hero/story_links.h"
#include "core/hero/translation.h"
#include "engine/base/date_text.h"
#include "engine/base/log.h"
#include "engine/world/flow.h"

namespace core {
namespace {

// The tag of the object whose flow chooses the next scene.
constexpr std::string_view kFlowTag = "DovezuriDariVezevez";

// Replaces every "<el>" of a name.
std::string ReplaceEl(std::string text, std::string_view with) {
  constexpr std::string_view kMark = "<el>";
  // The search goes on behind the inserted text, so a replacement that itself held the mark could
  // not loop forever. With "el", "Robert <el> Varnel" is cut at 7, becomes "Robert el Varnel", and
  // the search resumes at 9.
  for (std::size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at + with.size())) {
    text.replace(at, kMark.size(), with);
  }
  return text;
}

// Folds each double space to one, as often as one is left.
std::string FoldSpaces(std::string text) {
  // Only one space of the pair is erased and the search stays at the same place, so longer runs
  // shrink as well: three spaces become two, then one. A single space at either end of the text
  // stays.
  for (std::size_t at = text.find("  "); at != std::string::npos; at = text.find("  ", at)) text.erase(at, 1);
  return text;
}

}  // namespace

void KeyChapterParametersController::Describe(engine::TypeBuilder<KeyChapterParametersController>& type) {
  type.Field("AllKeyParameters", &KeyChapterParametersController::AllKeyParameters)
      .Field("KeyChapterParameters", &KeyChapterParametersController::KeyChapterParameters)
      .Method("ChangePeaceTree", &KeyChapterParametersController::ChangePeaceTree);
}

KeyChapterParametersController* KeyChapterParametersController::Initiate() {
  // Creates nothing: it hands out what OnCreate has set, so callers test the result for null.
  return LatestInstance<KeyChapterParametersController>::Get();
}

void KeyChapterParametersController::OnCreate() {
  // Published here and not in Start, so others can reach the flags earlier. Until the registries
  // are filled, though, a status query finds no objective and throws.
  LatestInstance<KeyChapterParametersController>::Set(this);
  Listen(kPost, [this](KeyChapterParamsEnum parameter, PostEnum value) { PostHandler(parameter, value); });
  Listen(kJudgeLucull, [this](KeyChapterParamsEnum parameter, bool value) { JudgeLucullHandler(parameter, value); });
}

void KeyChapterParametersController::Start() {
  // The hook is optional and skipped when unset. It runs before the registries are loaded, so it
  // can't count on finding objectives there.
  if (const auto& load = StoryLinks::Of(GetWorld()).LoadDevKeyChapterParameters) load();
  LoadRegistries();
}

void KeyChapterParametersController::OnDestroy() { LatestInstance<KeyChapterParametersController>::Forget(this); }

// ---- Key list

void KeyChapterParametersController::ThrowMissingKey(std::string_view name) const {
  // This must always throw: both callers use their null entry right after the call. The message
  // carries the active scene and the key, which is what it takes to find a misspelt name.
  throw engine::NullReferenceError("[KeyChapterParametersController] [{}] Параметр {} отсутствует в модели!",
                                   ActiveSceneName(GetWorld()), name);
}

// The reference leads into the list, so a later write to the same flag shows through it, and a
// change in the list's size can leave it dangling. Copy the text if it has to last.
const std::string& KeyChapterParametersController::GetKeyChapterParameterValue(std::string_view parameterName) const {
  engine::LogDebug("Request KCP {}", parameterName);
  const KeyChapterParameterModel* entry = FindKey(AllKeyParameters, parameterName);
  if (entry == nullptr) ThrowMissingKey(parameterName);
  engine::LogDebug("{}", entry->Value);
  return entry->Value;
}

// Changes existing flags only. A name that isn't in the list throws and adds nothing, so a
// misspelling can't create a second flag. The value itself is not checked.
void KeyChapterParametersController::SetKeyChapterParameterValue(std::string_view parameterName, std::string value) {
  KeyChapterParameterModel* entry = FindKey(AllKeyParameters, parameterName);
  if (entry == nullptr) ThrowMissingKey(parameterName);
  entry->Value = std::move(value);
}

void KeyChapterParametersController::ChangePeaceTree(std::string tree) {
  // Writes the text flag only; the typed PeaceTree in KeyChapterParameters keeps its value.
  // ChangeWarTree works the other way round and touches only the typed field.
  SetKeyChapterParameterValue("PeaceTree", std::move(tree));
}

void KeyChapterParametersController::ChangeWarTree(WarTree tree) {
  // The three names are the whole enum, so this stops only a number cast to WarTree from outside
  // its range.
  if (tree != WarTree::Family && tree != WarTree::Revolutioner && tree != WarTree::Royalist) {
    throw engine::NullReferenceError("[KeyChapterParameters] Ветка {} отсутсвует в этой главе!",
                                     engine::EnumName(tree));
  }
  KeyChapterParameters.SetWarTree(tree);
}

// ---- Names

bool KeyChapterParametersController::GetNobleSwordStatus() const {
  return GetObjectiveStatus(ObjectiveEnum::ДворянствоМеча);
}

bool KeyChapterParametersController::CheckStefanStatus() const {
  const ParametersManager* manager = ParametersManager::Instance();
  const CharacterParametersSerializeHelper* holder = CharacterParametersSerializeHelper::Initiate();
  if (manager == nullptr || holder == nullptr) throw engine::NullReferenceError();
  const CharacterStatus status = manager->GetCharacterStatus(CharacterList::StefanElVarnel, holder->Characters);
  // Any of these four statuses makes SwordNobleName leave out Stefan's mark even when the sword
  // nobility is earned.
  return status == CharacterStatus::Left || status == CharacterStatus::Dead || status == CharacterStatus::Dead2 ||
         status == CharacterStatus::FriendshipBreak;
}

std::string KeyChapterParametersController::GetCharacterTrueName(CharacterList character) const {
  if (character == CharacterList::RobertVarnel || character == CharacterList::StefanElVarnel) {
    // A name that cannot be built this way (a missing term, an objective or character the state lacks) is still
    // shown, by the rule of every other character and without the sword nobility.
    try {
      return SwordNobleName(character);
    } catch (const engine::Error& error) {
      engine::LogError("Отсутствует реплика с таким ключом!");
      engine::LogDebug("{}: {}", engine::EnumName(character), error.what());
      // The mark of the sword nobility is never shown as it stands.
      return FoldSpaces(ReplaceEl(GetNameByStatus(character), ""));
    }
  }
  return GetNameByStatus(character);
}

std::string KeyChapterParametersController::SwordNobleName(CharacterList character) const {
  engine::World& world = GetWorld();
  const std::string term = engine::EnumName(character);
  // Tested before translating, so that a missing term takes the fallback in GetCharacterTrueName.
  if (!HasTranslation(world, term)) throw engine::Error("The term {} has no translation", term);
  const std::string name = Translate(world, term);
  // Removing the mark leaves the spaces on both sides of it: "Robert <el> Varnel" would keep two
  // between the words, hence the folding.
  if (!GetNobleSwordStatus()) return FoldSpaces(ReplaceEl(name, ""));
  // Only Stefan's status counts here; Robert's name depends on the objective alone.
  if (character == CharacterList::StefanElVarnel && CheckStefanStatus()) return FoldSpaces(ReplaceEl(name, ""));
  return ReplaceEl(name, Translate(world, "SwordNobleEl"));
}

std::string KeyChapterParametersController::GetNameByStatus(CharacterList character) const {
  std::string term = engine::EnumName(character);
  if (character == CharacterList::GloriaMoretti) {
    const ParametersManager* manager = ParametersManager::Instance();
    const CharacterParametersSerializeHelper* holder = CharacterParametersSerializeHelper::Initiate();
    if (manager == nullptr || holder == nullptr) throw engine::NullReferenceError();
    // Gloria is the one character whose term follows her status. Any status other than the two
    // below keeps the enum's name as the term.
    const CharacterStatus status = manager->GetCharacterStatus(character, holder->Characters);
    if (status == CharacterStatus::InTheHouse) term = "GloriaMorettiInTheHouse";
    if (status == CharacterStatus::Wedding) term = "GloriaMorettiWedding";
  }
  return Translate(GetWorld(), term);
}

// ---- Objectives and game events

std::vector<Objective> KeyChapterParametersController::GetAllGameObjective() const {
  std::vector<Objective> objectives;
  for (const engine::Asset<Objective>& asset : LoadLabelled<Objective>(GetWorld(), "Objectives")) {
    // Each asset is copied, so unlocking an objective later marks the registry's copy and not the
    // loaded asset.
    objectives.push_back(*asset.Get());
  }
  return objectives;
}

std::vector<GameEvent> KeyChapterParametersController::GetAllGameEvents() const {
  std::vector<GameEvent> events;
  for (const engine::Asset<GameEvent>& asset : LoadLabelled<GameEvent>(GetWorld(), "EventPopups")) {
    events.push_back(*asset.Get());
  }
  return events;
}

// Replaces both registries as a whole, so unlock marks set since the last load give way to those
// in the assets.
void KeyChapterParametersController::LoadRegistries() { SetRegistries(GetAllGameObjective(), GetAllGameEvents()); }

void KeyChapterParametersController::SetRegistries(std::vector<Objective> objectives, std::vector<GameEvent> events) {
  // Pointers and references taken from the old registries, such as a result of GetObjectiveByName,
  // must not be used after this.
  _allGameObjectives = std::move(objectives);
  _allGameEvents = std::move(events);
}

Objective* KeyChapterParametersController::GetObjectiveByName(ObjectiveEnum name) {
  const auto found = std::ranges::find_if(_allGameObjectives, [&](const Objective& o) { return o.Name() == name; });
  // Points at the registry's own entry, so a change through it is a change of the story's state.
  // An unknown name gives nullptr, unlike Registered, which throws.
  return found != _allGameObjectives.end() ? &*found : nullptr;
}

const Objective* KeyChapterParametersController::GetObjectiveByName(ObjectiveEnum name) const {
  return const_cast<KeyChapterParametersController*>(this)->GetObjectiveByName(name);
}

const Objective& KeyChapterParametersController::Registered(const Objective& objective) const {
  // The objective passed in may be a copy with outdated marks. It serves only to find the
  // registry's entry, whose state is the one that counts.
  const auto found =
      std::ranges::find_if(_allGameObjectives, [&](const Objective& o) { return o.IsSameAs(objective); });
  if (found == _allGameObjectives.end()) {
    throw engine::NullReferenceError("The objective {} is not registered", objective.TermStem());
  }
  return *found;
}

bool KeyChapterParametersController::GetObjectiveStatus(const Objective& objective) const {
  return Registered(objective).Unlocked();
}

bool KeyChapterParametersController::GetObjectiveStatus(ObjectiveEnum objective) const {
  const Objective* found = GetObjectiveByName(objective);
  // An unknown objective is an error and not "locked", so a gap in the registry can't pass for an
  // objective the player has yet to earn.
  if (found == nullptr)
    throw engine::NullReferenceError("The objective {} is not registered", engine::EnumName(objective));
  return found->Unlocked();
}

std::string KeyChapterParametersController::UnlockDateNow() const {
  // Takes the date from the world's clock, in local time. The invariant culture keeps the text's
  // form the same whatever the player's language.
  return engine::FormatDate(engine::ToLocalDateTime(GetWorld().GetClock().Date()), engine::InvariantCulture());
}

void KeyChapterParametersController::EarnObjective(const Objective& objective) {
  // Registered returns a const reference, but the entry belongs to this object's own registry and
  // this method is not const, so the cast allows the writes below.
  auto& registered = const_cast<Objective&>(Registered(objective));
  if (registered.Unlocked()) {
    // An objective earned before keeps its first date and year and opens no popup. The flow object
    // gets its "Click" event directly from here instead.
    engine::TriggerFlowEvent(GetWorld(), kFlowTag, "Click");
    return;
  }
  const auto& show = StoryLinks::Of(GetWorld()).ShowObjective;
  // Checked before anything is changed, so without a window the objective stays locked and can be
  // earned later.
  if (!show) throw engine::NullReferenceError("Nothing shows the objective popup: the window manager is missing");
  show(objective);
  // Marked only after the popup call returns: if that call throws, the objective stays locked, and
  // code running inside it still finds the objective locked here.
  registered.SetUnlocked(true);
  registered.UnlockInfo = {UnlockDateNow(), StoryYear(GetWorld())};
}

void KeyChapterParametersController::EarnGameEvent(const GameEvent& gameEvent) {
  // Matched by asset name, so the caller's own copy will do and is left unchanged; the marks go to
  // the registry's entry.
  const auto found = std::ranges::find(_allGameEvents, gameEvent.AssetName(), &GameEvent::AssetName);
  if (found == _allGameEvents.end()) {
    throw engine::NullReferenceError("There is no game event {}", gameEvent.AssetName());
  }
  // Earning an event twice changes nothing, and the first date and year stay.
  if (found->Unlocked) return;
  found->Unlocked = true;
  found->Info = {UnlockDateNow(), StoryYear(GetWorld())};
}

// The objective is taken by value because the routine can wait long after the caller's own object
// is gone.
engine::Routine KeyChapterParametersController::CheckSlot(Objective objective) {
  const StoryLinks& links = StoryLinks::Of(GetWorld());
  while (!links.SlotEmpty || !links.SlotEmpty()) co_await engine::Seconds(1);
  // Reached once SlotEmpty is set and answers true, asked once a second; an unset hook counts as
  // an occupied slot. This only shows the popup and marks nothing as unlocked, and an unset
  // ShowObjective is passed over where EarnObjective would throw.
  if (links.ShowObjective) links.ShowObjective(objective);
}

// ---- Setter components

void KeyChapterParametersChanger::Describe(engine::TypeBuilder<KeyChapterParametersChanger>& type) {
  type.Field("Parameter", &KeyChapterParametersChanger::Parameter);
}

// Writes on the press, without waiting for the release. The authored name must be in the flag
// list, or the write throws.
void KeyChapterParametersChanger::OnPointerDown(const engine::PointerEvent& /*event*/) {
  KeyChapterParametersController* story = KeyChapterParametersController::Initiate();
  if (story == nullptr) throw engine::NullReferenceError();
  story->SetKeyChapterParameterValue(Parameter.Name, Parameter.Value);
}

void KeyChapterParametersOnEnableChanger::Describe(engine::TypeBuilder<KeyChapterParametersOnEnableChanger>& type) {
  type.Field("Parameter", &KeyChapterParametersOnEnableChanger::Parameter);
}

// Writes without any input from the player, as soon as the component is enabled. The controller
// must have been created by then, and enabling it again overwrites whatever the flag was set to in
// between.
void KeyChapterParametersOnEnableChanger::OnEnable() {
  KeyChapterParametersController* story = KeyChapterParametersController::Initiate();
  if (story == nullptr) throw engine::NullReferenceError();
  story->SetKeyChapterParameterValue(Parameter.Name, Parameter.Value);
}

}  // namespace core
