/*
 * Ties the hero's numbers to the enum values by which the story picks a parameter, to the keys
 * they are described under, and to the defaults of a new game. kListedFields holds a member
 * pointer for each ParametersList value, and both Find overloads go through it. The Describe
 * functions pair each field with its key, and ResetToDefault copies the authored defaults into a
 * fresh ModelParameters. These lists are kept in step by hand: a new parameter needs the enum, its
 * count, the table and the description, and with a starting value also the defaults and their
 * copy.
 */
#include "core/hero/model_parameters.h"

#include <array>

namespace core {
namespace {

// The field of each listed parameter, in the order of the list's values.
constexpr std::array<int ModelParameters::*, kParameterCount> kListedFields = {
    &ModelParameters::Will,
    &ModelParameters::FamilyReputation,
    &ModelParameters::Death,
    &ModelParameters::Money,
    &ModelParameters::Reputation,
    &ModelParameters::Profession,
    &ModelParameters::ConspiracyBrother,
    &ModelParameters::ConspiracySister,
    &ModelParameters::Curiosity,
    &ModelParameters::Activity,
    &ModelParameters::Discipline,
    &ModelParameters::Cunning,
    &ModelParameters::Spirituality,
    &ModelParameters::State,
    &ModelParameters::Church,
    &ModelParameters::Prosperity,
    &ModelParameters::Tolerance,
    &ModelParameters::Order,
    &ModelParameters::GWrath,
    &ModelParameters::Carier,
    &ModelParameters::Justice,
    &ModelParameters::Authority,
    &ModelParameters::Toleration,
    &ModelParameters::Protest,
    &ModelParameters::Repression,
    &ModelParameters::Unity,
    &ModelParameters::Volition,
    &ModelParameters::Rule,
    &ModelParameters::Love,
    &ModelParameters::Army,
    &ModelParameters::Control,
    &ModelParameters::Weight,
    &ModelParameters::Cruelty,
    &ModelParameters::Сontention,
    &ModelParameters::Diplomacy,
    &ModelParameters::Manipulation,
    &ModelParameters::Theology,
    &ModelParameters::Valor,
    &ModelParameters::Sabotage,
    &ModelParameters::Preaching,
    &ModelParameters::Heir,
    &ModelParameters::Insurrection,
    &ModelParameters::CommonerMans,
    &ModelParameters::NoblesMans,
    &ModelParameters::PriestsMans,
};

}  // namespace

// Describes all 64 fields in the order of their declaration. The key is a separate literal from
// the member pointer, so renaming a field in C++ leaves saved games readable as long as the
// literal stays, while a changed literal no longer matches the key in older saves.
void ModelParameters::Describe(engine::TypeBuilder<ModelParameters>& type) {
  type.Field("Will", &ModelParameters::Will);
  type.Field("FamilyReputation", &ModelParameters::FamilyReputation);
  type.Field("RuleDegree", &ModelParameters::RuleDegree);
  type.Field("Blood", &ModelParameters::Blood);
  type.Field("Character", &ModelParameters::Character);
  type.Field("Death", &ModelParameters::Death);
  type.Field("Honor", &ModelParameters::Honor);
  type.Field("Heir", &ModelParameters::Heir);
  type.Field("Sister", &ModelParameters::Sister);
  type.Field("Brother", &ModelParameters::Brother);
  type.Field("Father", &ModelParameters::Father);
  type.Field("Rule", &ModelParameters::Rule);
  type.Field("Duel", &ModelParameters::Duel);
  type.Field("Nobles", &ModelParameters::Nobles);
  type.Field("Tax", &ModelParameters::Tax);
  type.Field("Support", &ModelParameters::Support);
  type.Field("Money", &ModelParameters::Money);
  type.Field("Trust", &ModelParameters::Trust);
  type.Field("Reputation", &ModelParameters::Reputation);
  type.Field("SocialTension", &ModelParameters::SocialTension);
  type.Field("Class", &ModelParameters::Class);
  type.Field("Profession", &ModelParameters::Profession);
  type.Field("Confession", &ModelParameters::Confession);
  type.Field("Employ", &ModelParameters::Employ);
  type.Field("Work", &ModelParameters::Work);
  type.Field("Pray", &ModelParameters::Pray);
  type.Field("Love", &ModelParameters::Love);
  type.Field("Spirit", &ModelParameters::Spirit);
  type.Field("ConspiracyBrother", &ModelParameters::ConspiracyBrother);
  type.Field("ConspiracySister", &ModelParameters::ConspiracySister);
  type.Field("Curiosity", &ModelParameters::Curiosity);
  type.Field("Activity", &ModelParameters::Activity);
  type.Field("Discipline", &ModelParameters::Discipline);
  type.Field("Cunning", &ModelParameters::Cunning);
  type.Field("Spirituality", &ModelParameters::Spirituality);
  type.Field("Volition", &ModelParameters::Volition);
  type.Field("State", &ModelParameters::State);
  type.Field("Church", &ModelParameters::Church);
  type.Field("Prosperity", &ModelParameters::Prosperity);
  type.Field("Tolerance", &ModelParameters::Tolerance);
  type.Field("Order", &ModelParameters::Order);
  type.Field("GWrath", &ModelParameters::GWrath);
  type.Field("Unity", &ModelParameters::Unity);
  type.Field("Carier", &ModelParameters::Carier);
  type.Field("Justice", &ModelParameters::Justice);
  type.Field("Authority", &ModelParameters::Authority);
  type.Field("Toleration", &ModelParameters::Toleration);
  type.Field("Protest", &ModelParameters::Protest);
  type.Field("Repression", &ModelParameters::Repression);
  type.Field("Army", &ModelParameters::Army);
  type.Field("Control", &ModelParameters::Control);
  type.Field("Weight", &ModelParameters::Weight);
  type.Field("Cruelty", &ModelParameters::Cruelty);
  // Both the key and the member are spelled with the Cyrillic first letter. Typing a Latin C here
  // would not compile for the member, but in the literal it would pass unnoticed and give a
  // different key.
  type.Field("Сontention", &ModelParameters::Сontention);
  type.Field("Diplomacy", &ModelParameters::Diplomacy);
  type.Field("Manipulation", &ModelParameters::Manipulation);
  type.Field("Theology", &ModelParameters::Theology);
  type.Field("Valor", &ModelParameters::Valor);
  type.Field("Sabotage", &ModelParameters::Sabotage);
  type.Field("Preaching", &ModelParameters::Preaching);
  type.Field("Insurrection", &ModelParameters::Insurrection);
  type.Field("CommonerMans", &ModelParameters::CommonerMans);
  type.Field("NoblesMans", &ModelParameters::NoblesMans);
  type.Field("PriestsMans", &ModelParameters::PriestsMans);
}

// Turns the enum value into an index and applies the member pointer found there to this object.
// Money is 3, and entry 3 of kListedFields is &ModelParameters::Money, so the result points at
// this object's Money. The table must therefore follow the enum's numbers, not the order of the
// struct's fields, where Money comes seventeenth. The pointer is valid only while this object
// lives, and writing through it applies no bounds.
int* ModelParameters::Find(ParametersList parameter) {
  const auto index = static_cast<int>(parameter);
  // The accepted range is 0 to 44. The test comes before the lookup because at() would throw for a
  // larger number, whereas callers expect nullptr and decide for themselves: ParametersManager
  // throws when reading and does nothing when setting.
  if (index < 0 || index >= kParameterCount) return nullptr;
  return &(this->*kListedFields.at(static_cast<std::size_t>(index)));
}

const int* ModelParameters::Find(ParametersList parameter) const {
  // Shares the lookup with the overload above. The cast only serves to call it; nothing is
  // written, and the result is const again for the caller.
  return const_cast<ModelParameters*>(this)->Find(parameter);
}

// Describes the 44 authored defaults. Their order differs from that of ModelParameters, which does
// no harm because ResetToDefault matches the two by field name and not by position.
void ParametersDefault::Describe(engine::TypeBuilder<ParametersDefault>& type) {
  type.Field("Curiosity", &ParametersDefault::Curiosity);
  type.Field("Activity", &ParametersDefault::Activity);
  type.Field("Discipline", &ParametersDefault::Discipline);
  type.Field("Cunning", &ParametersDefault::Cunning);
  type.Field("Spirituality", &ParametersDefault::Spirituality);
  type.Field("Diplomacy", &ParametersDefault::Diplomacy);
  type.Field("Manipulation", &ParametersDefault::Manipulation);
  type.Field("Theology", &ParametersDefault::Theology);
  type.Field("Valor", &ParametersDefault::Valor);
  type.Field("Sabotage", &ParametersDefault::Sabotage);
  type.Field("Preaching", &ParametersDefault::Preaching);
  type.Field("Will", &ParametersDefault::Will);
  type.Field("Character", &ParametersDefault::Character);
  type.Field("Death", &ParametersDefault::Death);
  type.Field("Honor", &ParametersDefault::Honor);
  type.Field("Rule", &ParametersDefault::Rule);
  type.Field("Trust", &ParametersDefault::Trust);
  type.Field("Employ", &ParametersDefault::Employ);
  type.Field("Work", &ParametersDefault::Work);
  type.Field("Pray", &ParametersDefault::Pray);
  type.Field("Spirit", &ParametersDefault::Spirit);
  type.Field("State", &ParametersDefault::State);
  type.Field("Church", &ParametersDefault::Church);
  type.Field("Prosperity", &ParametersDefault::Prosperity);
  type.Field("Tolerance", &ParametersDefault::Tolerance);
  type.Field("Order", &ParametersDefault::Order);
  type.Field("GWrath", &ParametersDefault::GWrath);
  type.Field("Carier", &ParametersDefault::Carier);
  type.Field("Justice", &ParametersDefault::Justice);
  type.Field("Authority", &ParametersDefault::Authority);
  type.Field("Toleration", &ParametersDefault::Toleration);
  type.Field("Protest", &ParametersDefault::Protest);
  type.Field("Repression", &ParametersDefault::Repression);
  type.Field("Unity", &ParametersDefault::Unity);
  type.Field("Money", &ParametersDefault::Money);
  type.Field("Love", &ParametersDefault::Love);
  type.Field("Reputation", &ParametersDefault::Reputation);
  type.Field("Volition", &ParametersDefault::Volition);
  type.Field("Heir", &ParametersDefault::Heir);
  type.Field("Insurrection", &ParametersDefault::Insurrection);
  type.Field("Army", &ParametersDefault::Army);
  type.Field("CommonerMans", &ParametersDefault::CommonerMans);
  type.Field("NoblesMans", &ParametersDefault::NoblesMans);
  type.Field("PriestsMans", &ParametersDefault::PriestsMans);
}

// Copies field by field, so a default added to the struct has no effect on a new game until it
// gets a line here. Of the 44 values, 37 belong to listed parameters and seven do not: Character,
// Honor, Trust, Employ, Work, Pray and Spirit. The values are taken as authored, without clamping
// to the bounds of the Parameter assets.
ModelParameters ParametersDefault::ResetToDefault() const {
  // Starts with every field at 0, and the 20 fields not assigned below stay there. Eight of them
  // are listed parameters: FamilyReputation, Profession, ConspiracyBrother, ConspiracySister,
  // Control, Weight, Cruelty and Сontention.
  ModelParameters model;
  model.Curiosity = Curiosity;
  model.Activity = Activity;
  model.Discipline = Discipline;
  model.Cunning = Cunning;
  model.Spirituality = Spirituality;
  model.Diplomacy = Diplomacy;
  model.Manipulation = Manipulation;
  model.Theology = Theology;
  model.Valor = Valor;
  model.Sabotage = Sabotage;
  model.Preaching = Preaching;
  model.Will = Will;
  model.Character = Character;
  model.Death = Death;
  model.Honor = Honor;
  model.Rule = Rule;
  model.Trust = Trust;
  model.Employ = Employ;
  model.Work = Work;
  model.Pray = Pray;
  model.Spirit = Spirit;
  model.State = State;
  model.Church = Church;
  model.Prosperity = Prosperity;
  model.Tolerance = Tolerance;
  model.Order = Order;
  model.GWrath = GWrath;
  model.Carier = Carier;
  model.Justice = Justice;
  model.Authority = Authority;
  model.Toleration = Toleration;
  model.Protest = Protest;
  model.Repression = Repression;
  model.Unity = Unity;
  model.Money = Money;
  model.Love = Love;
  model.Reputation = Reputation;
  model.Volition = Volition;
  model.Heir = Heir;
  model.Insurrection = Insurrection;
  model.Army = Army;
  model.CommonerMans = CommonerMans;
  model.NoblesMans = NoblesMans;
  model.PriestsMans = PriestsMans;
  return model;
}

}  // namespace core
