#pragma once

#include "core/hero/parameter.h"
#include "engine/content/description.h"

namespace core {

// The hero's whole numeric state: 64 whole numbers, 45 of which the story addresses through ParametersList and the
// rest through the windows that read them by name. Saved games keep it as one JSON object whose keys are these
// names in this order, so neither may change; `Сontention` begins with the Cyrillic letter Es.
struct ModelParameters {
  int Will = 0;
  int FamilyReputation = 0;
  int RuleDegree = 0;
  int Blood = 0;
  int Character = 0;
  int Death = 0;
  int Honor = 0;
  int Heir = 0;
  int Sister = 0;
  int Brother = 0;
  int Father = 0;
  int Rule = 0;
  int Duel = 0;
  int Nobles = 0;
  int Tax = 0;
  int Support = 0;
  int Money = 0;
  int Trust = 0;
  int Reputation = 0;
  int SocialTension = 0;
  int Class = 0;
  int Profession = 0;
  int Confession = 0;
  int Employ = 0;
  int Work = 0;
  int Pray = 0;
  int Love = 0;
  int Spirit = 0;
  int ConspiracyBrother = 0;
  int ConspiracySister = 0;
  int Curiosity = 0;
  int Activity = 0;
  int Discipline = 0;
  int Cunning = 0;
  int Spirituality = 0;
  int Volition = 0;
  int State = 0;
  int Church = 0;
  int Prosperity = 0;
  int Tolerance = 0;
  int Order = 0;
  int GWrath = 0;
  int Unity = 0;
  int Carier = 0;
  int Justice = 0;
  int Authority = 0;
  int Toleration = 0;
  int Protest = 0;
  int Repression = 0;
  int Army = 0;
  int Control = 0;
  int Weight = 0;
  int Cruelty = 0;
  int Сontention = 0;  // NOLINT(readability-identifier-naming): the saved key begins with a Cyrillic letter
  int Diplomacy = 0;
  int Manipulation = 0;
  int Theology = 0;
  int Valor = 0;
  int Sabotage = 0;
  int Preaching = 0;
  int Insurrection = 0;
  int CommonerMans = 0;
  int NoblesMans = 0;
  int PriestsMans = 0;

  static void Describe(engine::TypeBuilder<ModelParameters>& type);

  // The field of a listed parameter; nullptr for a value outside the list.
  int* Find(ParametersList parameter);
  const int* Find(ParametersList parameter) const;
};

// The starting values of a new game, authored once. Every listed parameter the hero starts with comes from here;
// the fields it does not hold start at 0.
struct ParametersDefault {
  int Curiosity = 0;
  int Activity = 0;
  int Discipline = 0;
  int Cunning = 0;
  int Spirituality = 0;
  int Diplomacy = 0;
  int Manipulation = 0;
  int Theology = 0;
  int Valor = 0;
  int Sabotage = 0;
  int Preaching = 0;
  int Will = 0;
  int Character = 0;
  int Death = 0;
  int Honor = 0;
  int Rule = 0;
  int Trust = 0;
  int Employ = 0;
  int Work = 0;
  int Pray = 0;
  int Spirit = 0;
  int State = 0;
  int Church = 0;
  int Prosperity = 0;
  int Tolerance = 0;
  int Order = 0;
  int GWrath = 0;
  int Carier = 0;
  int Justice = 0;
  int Authority = 0;
  int Toleration = 0;
  int Protest = 0;
  int Repression = 0;
  int Unity = 0;
  int Money = 0;
  int Love = 0;
  int Reputation = 0;
  int Volition = 0;
  int Heir = 0;
  int Insurrection = 0;
  int Army = 0;
  int CommonerMans = 0;
  int NoblesMans = 0;
  int PriestsMans = 0;

  static void Describe(engine::TypeBuilder<ParametersDefault>& type);

  // A new game's parameters: each field of the defaults feeds the field of the same name.
  ModelParameters ResetToDefault() const;
};

}  // namespace core
