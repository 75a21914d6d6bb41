#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/hero/parameter.h"
#include "core/settings.h"
#include "core/ui/popup_contracts.h"
#include "engine/content/assets.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/picture.h"
#include "engine/world/component.h"
#include "engine/world/references.h"
#include "ui/hud_window.h"

namespace windows {

// ---- The hero's sheet's rules, over plain values

// The term of the hero's occupation, the key chapter parameter "CharactersActivities"; the child's for a value it
// does not know.
std::string_view CharacterPostTerm(std::string_view activity);
// The term of the hero's estate, the key chapter parameter "Estate": the nobles', the clergy's, or the commoners'
// for every other value.
std::string_view HeroEstateTerm(std::string_view estate);

// How each skull mark of the hero's deaths is drawn.
enum class SkullLook { Active, Inactive, TrueDeath, Untouched };
// For `count` marks and the number of deaths: each mark but the last is a death once that many have come; the
// fourth is the true death when all four have, and the last is touched by nothing else. A sheet with fewer than
// four marks has no true-death mark to show.
std::vector<SkullLook> SkullMarks(std::size_t count, int deaths);

// The hero's sheet: the portrait for the chapter and post, name and surname, occupation, estate, age in words, the
// chapter's parameter rows, the work block of the fourth and fifth chapters, and the skull marks of the deaths. It
// reads the hero's state once, when it starts; only a change of language writes some texts again.
class CharacterWindowManager : public engine::Component, public core::IButtonEvents {
 public:
  // 0 childhood, 1 teen years, 2 youth (shown in the fourth and fifth chapters too).
  std::vector<engine::Handle<engine::Object>> ParameterPanels;
  std::vector<engine::Handle<engine::Object>> ChildhoodParameters;
  std::vector<engine::Handle<engine::Object>> TeenParameters;
  std::vector<engine::Handle<engine::Object>> YouthParameters;
  // The parameter whose value the skull marks count.
  engine::Asset<core::Parameter> LiveParameter;
  engine::Handle<engine::Image> CharacterPortret;
  // 0 childhood, 1 teen, 2 youth, 3 rebel, 4 inquisitor, 5 judge.
  std::vector<engine::Asset<engine::Picture>> CharacterPortrets;
  std::vector<engine::Handle<engine::Image>> LiveImages;
  engine::Asset<engine::Picture> ActiveScull;
  engine::Asset<engine::Picture> InactiveScull;
  engine::Asset<engine::Picture> TrueDeathScull;
  engine::Handle<engine::Label> Age;

  static void Describe(engine::TypeBuilder<CharacterWindowManager>& type);

  // ---- core::IButtonEvents
  void OnSelect(engine::Object* button) override;
  void OnDeselect() override;

  std::string GetCharacterPostKey(const std::string& characterActivity) const;
  std::string AgeInterpretator(int age) const;
  std::string CheckSegment(const core::Parameter& component, int value) const;
  void GetParametersValue(const std::vector<engine::Handle<engine::Object>>& parameters);
  void SetCharacterEstate();
  void RecalculateLayout();
  void DisactiveAllPanels();
  void ChangeLanguageEventHandler();

 protected:
  void Start() override;
  void Update() override;

 private:
  std::string PostText() const;
  void FillTexts();
  void ShowChapter(int chapter);
  void SetPortrait(std::size_t index);
  void SetSkullMarks();

  static constexpr std::string_view _surnameKey = "Surname";  // NOLINT(readability-identifier-naming)

  engine::Handle<engine::Label> _name;
  engine::Handle<engine::Label> _surname;
  engine::Handle<engine::Label> _post;
  engine::Handle<engine::Label> _estate;
  engine::Handle<engine::Label> _workDescription;
  engine::Handle<engine::Object> _work;
  ui::HudWindowButton _hudButton;
};

}  // namespace windows
