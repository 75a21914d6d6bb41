#pragma once

#include <string>
#include <vector>

#include "core/hero/named_asset.h"
#include "core/story/conditions.h"
#include "core/story/objective_enum.h"
#include "engine/content/description.h"
#include "engine/ui/picture.h"

namespace core {

// How windows and timelines group objectives and game events.
VOSTEL_ENUM(EventCategoryEnum, Person = 1, Family = 2, Work = 3, FamilyFinal = 4, Final = 5)
// How an objective ended, as its author marks it; no rule of the game reads it.
VOSTEL_ENUM(State, None, Success, Fail)

// When an objective or game event was earned: the real date and time as text, and the in-game year.
struct EventInfo {
  std::string UnlockDate;
  int UnlockYear = 0;

  static void Describe(engine::TypeBuilder<EventInfo>& type);
};

// What an objective's conditions hold, one list per kind of condition.
struct ObjectiveConditions {
  std::vector<ConditionsByParameter> ByParameters;
  std::vector<ConditionByRelation> ByRelations;
  std::vector<ConditionByStatus> ByStatuses;
  std::vector<ConditionByObjective> ByObjectives;
  std::vector<ConditionByKeyParameter> ByKeyParameters;

  static void Describe(engine::TypeBuilder<ObjectiveConditions>& type);
};

// One line of an objective's conditions: how the popup and the destiny window show it, and what is evaluated.
struct ObjectiveCondition {
  engine::Asset<engine::Picture> Icon;
  std::string Operand1;
  std::string Operator;
  std::string Operand2;
  bool NeedOperandTranslate = false;
  // Shown in the group of alternatives; the reachability check still wants it to hold.
  bool OrCondition = false;
  ObjectiveConditions RealCondition;

  static void Describe(engine::TypeBuilder<ObjectiveCondition>& type);
};

// What objectives and game events share for the windows and tooltips that show either: when it was earned.
class IObjective {
 public:
  virtual ~IObjective() = default;
  virtual const EventInfo& GetEventInfo() const = 0;
};

// A named goal of the story, such as becoming a lawyer; once earned it stays earned. The asset says what it is and
// how it is reached; the controller keeps a copy of each one, which carries whether it has been earned and when,
// and which saved games write back.
class Objective : public IObjective {
 public:
  static void Describe(engine::TypeBuilder<Objective>& type);

  const EventInfo& GetEventInfo() const override { return UnlockInfo; }

  int Chapter() const { return _chapter; }
  void SetChapter(int chapter) { _chapter = chapter; }
  bool PeaceOrWar() const { return _peaceOrWar; }
  // The hero's post the objective belongs to; empty for every post.
  const std::string& Post() const { return _post; }
  int Order() const { return _order; }
  EventCategoryEnum Category() const { return _category; }
  const engine::Asset<engine::Picture>& Picture() const { return _picture; }
  const engine::Asset<engine::Picture>& Icon() const { return _icon; }
  ObjectiveEnum Name() const { return _name; }
  void SetName(ObjectiveEnum name) { _name = name; }
  // As authored; the description shown is the translation of DescriptionTerm.
  const std::string& Description() const { return _description; }
  const std::vector<ObjectiveCondition>& Condition() const { return _condition; }
  void SetCondition(std::vector<ObjectiveCondition> condition) { _condition = std::move(condition); }
  bool Unlocked() const { return _unlocked; }
  void SetUnlocked(bool unlocked) { _unlocked = unlocked; }
  core::State State() const { return _state; }
  EventInfo UnlockInfo;

  const std::string& AssetName() const { return _assetName; }
  void SetAssetName(std::string name) { _assetName = std::move(name); }
  // The stem of its terms: the identifier's name, or the asset's name for an objective without one.
  std::string TermStem() const;
  std::string TitleTerm() const { return TermStem() + ".Title"; }
  std::string DescriptionTerm() const { return TermStem() + ".Description"; }
  // Whether this is the objective another one names: by identifier, or by asset name when it has none.
  bool IsSameAs(const Objective& other) const;

 private:
  int _chapter = 0;
  bool _peaceOrWar = false;
  std::string _post;
  int _order = 0;
  EventCategoryEnum _category = EventCategoryEnum::Person;
  engine::Asset<engine::Picture> _picture;
  engine::Asset<engine::Picture> _icon;
  ObjectiveEnum _name = ObjectiveEnum::None;
  std::string _description;
  std::vector<ObjectiveCondition> _condition;
  bool _unlocked = false;
  core::State _state = core::State::None;
  std::string _assetName;
};

// A remembered moment of the story with a picture, such as a death; known by its asset's name. Like objectives,
// the controller keeps a copy of each that carries whether and when it was unlocked.
class GameEvent : public IObjective {
 public:
  const EventInfo& GetEventInfo() const override { return Info; }

  bool IsDeath = false;
  engine::Asset<engine::Picture> CharacterPortret;
  EventCategoryEnum Category = EventCategoryEnum::Person;
  bool Unlocked = false;
  int Chapter = 0;
  engine::Asset<engine::Picture> Image;
  EventInfo Info;

  static void Describe(engine::TypeBuilder<GameEvent>& type);

  const std::string& AssetName() const { return _assetName; }
  void SetAssetName(std::string name) { _assetName = std::move(name); }

 private:
  std::string _assetName;
};

// The saved state of one objective. Saved games keep a list of them with these keys in this order, the identifier
// as its number.
struct ObjectiveStatuses {
  ObjectiveEnum Name = ObjectiveEnum::None;
  int Chapter = 0;
  bool Status = false;
  std::string UnlockDate;
  int UnlockYear = 0;

  static void Describe(engine::TypeBuilder<ObjectiveStatuses>& type);
};

}  // namespace core

VOSTEL_NAMED_ASSET(core::Objective)
VOSTEL_NAMED_ASSET(core::GameEvent)
