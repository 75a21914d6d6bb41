#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/hero/named_asset.h"
#include "engine/content/description.h"
#include "engine/ui/picture.h"

namespace core {

// The hero's parameters that the story names. Each has an authored Parameter asset and a field of the same name
// in ModelParameters; the member's name is also the term of its display name and the stem of its segment terms.
// `Сontention` begins with a Cyrillic letter, and so do its terms and its key in saved games.
VOSTEL_ENUM(ParametersList, Will = 0, FamilyReputation = 1, Death = 2, Money = 3, Reputation = 4, Profession = 5,
            ConspiracyBrother = 6, ConspiracySister = 7, Curiosity = 8, Activity = 9, Discipline = 10, Cunning = 11,
            Spirituality = 12, State = 13, Church = 14, Prosperity = 15, Tolerance = 16, Order = 17, GWrath = 18,
            Carier = 19, Justice = 20, Authority = 21, Toleration = 22, Protest = 23, Repression = 24, Unity = 25,
            Volition = 26, Rule = 27, Love = 28, Army = 29, Control = 30, Weight = 31, Cruelty = 32, Сontention = 33,
            Diplomacy = 34, Manipulation = 35, Theology = 36, Valor = 37, Sabotage = 38, Preaching = 39, Heir = 40,
            Insurrection = 41, CommonerMans = 42, NoblesMans = 43, PriestsMans = 44)

inline constexpr int kParameterCount = 45;

// Groups parameters for the windows and consequence panels that list them.
VOSTEL_ENUM(ParameterCategory, CharacterParameter, FamilyParameter, HomeParameter, EmpireParameter, WorkParameter,
            WarParameter, SoulParameter, Objectives, Relations, Insurrection)

// A named stretch of a parameter's range, both bounds included; its position from 1 numbers its term.
struct Scale {
  std::string Name;
  int MinValue = 0;
  int MaxValue = 0;

  static void Describe(engine::TypeBuilder<Scale>& type);
};

// What the story says of one parameter: how it is grouped and drawn, how its range is cut into segments, and the
// bounds that changes are clamped to. One asset per member of ParametersList, under assets/parameters.
class Parameter {
 public:
  ParametersList ParameterName = ParametersList::Will;
  core::ParameterCategory ParameterCategory = core::ParameterCategory::CharacterParameter;
  engine::Asset<engine::Picture> Icon;
  std::vector<Scale> Scales;
  // The template of the segment strip drawn under a row's slider, by its content path; may be empty.
  std::string ScalePrefab;
  float MinValue = 0;
  float MaxValue = 0;

  static void Describe(engine::TypeBuilder<Parameter>& type);

  const std::string& AssetName() const { return _assetName; }
  void SetAssetName(std::string name) { _assetName = std::move(name); }
  // "Will (Parameter)": how logs name the asset.
  std::string DisplayText() const;

 private:
  std::string _assetName;
};

// `value` clamped to the parameter's bounds. The value is compared as a float and a bound is truncated towards
// zero; the maximum is tested first, so bounds the wrong way round give the maximum whenever it is reached.
int ClampToBounds(const Parameter& parameter, int value);

// The position, from 1, of the first segment that holds the value; nothing when none does.
std::optional<int> SegmentNumber(const std::vector<Scale>& scales, int value);
// "Will.Segment2": the term of the segment that holds the value; nothing when none does. Rows, tooltips and the
// manager all name a value's segment through this.
std::optional<std::string> SegmentTerm(const Parameter& parameter, int value);

}  // namespace core

VOSTEL_NAMED_ASSET(core::Parameter)
