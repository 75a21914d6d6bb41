#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/hero/character.h"
#include "core/hero/parameter.h"
#include "core/story/key_chapter_parameters.h"
#include "core/story/objective.h"
#include "core/ui/popup_contracts.h"
#include "engine/content/assets.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/picture.h"
#include "engine/ui/pointer.h"
#include "engine/world/component.h"
#include "engine/world/references.h"
#include "narrative/answers/difficult_condition.h"
#include "ui/notifications.h"
#include "windows/hud_windows/world_window.h"
#include "windows/tooltips/holders.h"

namespace narrative {
class ParameterComponent;
}

namespace windows {

// ---- The rules of the windows about the world, over plain values

// The stage of the empire's picture that a parameter's value selects: prosperity for its own part, order for the
// order and tolerance parts, divine wrath for the frame. Nothing for another parameter, or a value the table leaves
// as it is.
std::optional<int> EmpirePictureModule(core::ParametersList parameter, int value);

// Who a portrait of the empire window shows, by a key chapter parameter.
struct PortraitChoice {
  // False when the value is none the window knows: nothing changes.
  bool Known = false;
  // The candidate the portrait stands for; nothing keeps the one it has.
  std::optional<core::CharacterList> Person;
  // The portrait's entry; nothing hides the portrait.
  std::optional<int> Module;
  // The term of the name shown; with HeroName the hero's name and the surname instead, with Dash a dash.
  std::string NameTerm;
  bool HeroName = false;
  bool Dash = false;
};
PortraitChoice ViceroyPortrait(std::string_view viceroy);
PortraitChoice PatriarchPortrait(std::string_view patriarch, int chapter);

// The panel and picture of a post in the work window: 0 judge, 1 inquisitor, 2 rebel; nothing for another post.
std::optional<int> WorkPostIndex(std::string_view post);
// The war picture of a side: 0 royalist, 1 revolutionary; nothing for no side.
std::optional<int> WarPictureIndex(core::Sides side);
// The term of the hero's post as the chapter panel shows it.
std::string PostTerm(core::PostEnum post);
// What the home window shows for a heir value outside those the game knows.
inline constexpr std::string_view kWrongHeirValue = "Неверное значение";
// What a row of the empire window shows for a value outside every scale.
inline constexpr std::string_view kEmpireNoSegment = "!!!!!";

// NOLINTBEGIN(readability-identifier-naming): the names that the windows' templates give these fields

// The empire as the hero sees it: its parameters as rows, a picture whose parts follow prosperity, order and the
// Keeper's wrath, and the viceroy and the provost with their portraits and names.
class EmpireWindowController : public WorldWindow {
 public:
  engine::Handle<engine::Label> Title;
  std::vector<engine::Handle<engine::Object>> Parameters;
  engine::Handle<engine::Image> ImperatorImage;
  engine::Handle<engine::Image> PatriarkhImage;
  engine::Handle<engine::Image> ProsperityImage;
  engine::Handle<engine::Image> ToleranceImage;
  engine::Handle<engine::Image> OrderImage;
  engine::Handle<engine::Image> FrameLeftImage;
  engine::Handle<engine::Image> FrameRightImage;
  engine::Handle<engine::Image> FrameCenterImage;
  std::vector<engine::Asset<engine::Picture>> ImperatorModules;
  std::vector<engine::Asset<engine::Picture>> PatriarkhModules;
  std::vector<engine::Asset<engine::Picture>> ProsperityModules;
  std::vector<engine::Asset<engine::Picture>> ToleranceModules;
  std::vector<engine::Asset<engine::Picture>> OrderModules;
  std::vector<engine::Asset<engine::Picture>> FrameLeftModules;
  std::vector<engine::Asset<engine::Picture>> FrameRightModules;
  std::vector<engine::Asset<engine::Picture>> FrameCenterModules;
  engine::Handle<engine::Label> ImperatorName;
  engine::Handle<engine::Label> PatriarkhName;
  engine::Handle<CharacterIdentification> Imperator;
  engine::Handle<CharacterIdentification> Patriarkh;
  std::vector<engine::Asset<core::Character>> Imperators;
  std::vector<engine::Asset<core::Character>> Patriarkhs;

  static void Describe(engine::TypeBuilder<EmpireWindowController>& type);

  std::string CheckSegment(const core::Parameter& parameter, int value) const;
  void SetPictureParts(const narrative::ParameterComponent& row);
  void SetCharacters();
  void SetSpriteToImage(engine::Image& image, const engine::Asset<engine::Picture>& picture) const;
  void ChangeLanguageEventHandler();

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  // The entry of a module list; a list too short is a fault of the content.
  const engine::Asset<engine::Picture>& Module(const std::vector<engine::Asset<engine::Picture>>& modules, int index,
                                               std::string_view list) const;
  void ShowPortrait(const PortraitChoice& choice, engine::Handle<engine::Image>& image,
                    engine::Handle<engine::Label>& name, engine::Handle<CharacterIdentification>& person,
                    const std::vector<engine::Asset<core::Character>>& candidates,
                    const std::vector<engine::Asset<engine::Picture>>& modules, std::string_view list);

  engine::Connection _languageChanged;
};

// The hero's work: the panel and picture of the post, and the work parameters as rows.
class WorkWindowController : public WorldWindow {
 public:
  engine::Handle<engine::Image> WorkImage;
  std::vector<engine::Asset<engine::Picture>> WorkSprites;
  engine::Handle<engine::Object> JudgePanel;
  engine::Handle<engine::Object> InquisitorPanel;
  engine::Handle<engine::Object> RebelPanel;
  std::vector<engine::Handle<engine::Object>> Parameters;

  static void Describe(engine::TypeBuilder<WorkWindowController>& type);

  std::string CheckSegment(const core::Parameter& parameter, int value) const;
  void RecalculateLayout();

 protected:
  void Start() override;
};

// The hero's soul: its parameters as rows, each on the slider its template has.
class SoulWindowController : public WorldWindow {
 public:
  std::vector<engine::Handle<engine::Object>> Parameters;

  static void Describe(engine::TypeBuilder<SoulWindowController>& type);

  std::string CheckSegment(const core::Parameter& parameter, int value) const;

 protected:
  void Start() override;
};

// The war as the hero's side sees it: its picture and the war parameters as rows. The window manager has no HUD
// button for it; content places it where the story uses it.
class WarWindowController : public WorldWindow {
 public:
  std::vector<engine::Handle<engine::Object>> Parameters;
  engine::Handle<engine::Image> WarImage;
  std::vector<engine::Asset<engine::Picture>> WarSprites;

  static void Describe(engine::TypeBuilder<WarWindowController>& type);

  std::string CheckSegment(const core::Parameter& parameter, int value) const;

 protected:
  void Start() override;
};

// The house: its parameters as rows and the heir the father named; once the family has broken apart, a panel that
// tells of it with its own rows instead.
class HomeWindowController : public WorldWindow {
 public:
  engine::Handle<engine::Object> ParametersPanel;
  engine::Handle<engine::Object> FamilyBrokenPanel;
  engine::Handle<engine::Object> Heir;
  engine::Asset<core::Parameter> HeirParameter;
  engine::Handle<engine::Image> SceneImage;
  engine::Asset<engine::Picture> FamilyBrokenSprite;
  engine::Asset<core::Character> Stefan;
  engine::Asset<core::Character> Gloria;
  engine::Asset<core::Character> Natan;
  std::vector<engine::Handle<engine::Object>> HomeParameters;
  std::vector<engine::Handle<engine::Object>> FamilyBrokenParameters;

  static void Describe(engine::TypeBuilder<HomeWindowController>& type);

  void ShowFamilyInfo();
  void ShowFamilyBrokenPanel();
  void SetHeir();
  std::string GetHeirName(int heirValue);
  void ConfigureFamilyBrokenParameters() const;
  std::string CheckSegment(const core::Parameter& parameter, int value) const;
  void ChangeLanguageEventHandler() { SetHeir(); }
  const core::Character* HeirPerson() const { return _heir.Get(); }

 protected:
  void Start() override;

 private:
  engine::Asset<core::Character> _heir;
  engine::Connection _languageChanged;
};

// The map of the town; its areas and flags do the rest.
class MapWindowController : public WorldWindow {
 public:
  static void Describe(engine::TypeBuilder<MapWindowController>& /*type*/) {}
};

// A place on the map: a click shows its tooltip and marks the place, the next hides both; the place goes back to
// its normal look whenever its tooltip closes. Keys and gamepads press it as a click.
class MapAreaItemBehaviour : public ui::Notification, public engine::ISubmitHandler {
 public:
  engine::Handle<engine::Image> Picture;
  engine::Handle<engine::Label> Text;
  engine::Asset<engine::Picture> EnterSprite;
  engine::Asset<engine::Picture> ExitSprite;

  static void Describe(engine::TypeBuilder<MapAreaItemBehaviour>& type);

  void OnPointerClick(const engine::PointerEvent& event) override;
  void OnNotificationClosed() override;
  void OnSubmit() override;

 private:
  void ShowLook(bool marked) const;
};

// A flag that changes while the pointer is over it. It stands before a control and hands the pointer on.
class SpriteSwapper : public engine::Component,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler {
 public:
  engine::Handle<engine::Image> Flag;
  engine::Asset<engine::Picture> EnterSprite;
  engine::Asset<engine::Picture> ExitSprite;

  static void Describe(engine::TypeBuilder<SpriteSwapper>& type);

  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
};

// The rising: its parameters as rows, the side the hero has taken, and rows of what each side asks.
class InsurrectionWindowController : public WorldWindow {
 public:
  std::vector<engine::Handle<engine::Object>> _parameters;
  engine::Handle<engine::Object> _noSidePanel;
  engine::Handle<engine::Object> _haveSidePanel;
  engine::Handle<engine::Label> _windowTitle;
  engine::Handle<engine::Label> _insurrectionSideValue;
  std::string _rebelSideValueKey;
  std::string _empireSideValueKey;
  std::string _windowTitleKey;
  engine::Asset<core::Objective> _empireObjective;
  engine::Asset<core::Objective> _rebelObjective;

  static void Describe(engine::TypeBuilder<InsurrectionWindowController>& type);

  void ConfigureWindow();
  void LocalizeText();
  void Confugureparameters() const;

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  // Shows the panel of the side taken, or the one of no side, with its text; images too when asked.
  void ShowSide(bool images);
};

// One row of the rising's window: an objective, or a condition on a parameter, in full ink when it holds now and
// faded when not. Its tooltip shows the objective behind it.
class Insurrection : public engine::Component, public core::IGameEventComponent {
 public:
  bool _itsObjective = false;
  bool _itsParameter = false;
  engine::Asset<core::Objective> _objective;
  narrative::DifficultConditionByParameter _parameter;
  engine::Handle<engine::Image> _icon;
  engine::Handle<engine::Label> _textField;

  static void Describe(engine::TypeBuilder<Insurrection>& type);

  core::IObjective* GetGameEvent() override;
  bool GetParameterValue() const { return _parameter.GetCompareValue(); }

 protected:
  void Start() override;
};

// A panel of the chapter's window: the sliders of its work and family rows at the hero's values, and the post.
class ChapterWindowManager : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> WorkParameters;
  std::vector<engine::Handle<engine::Object>> FamilyParameters;
  engine::Handle<engine::Object> Post;

  static void Describe(engine::TypeBuilder<ChapterWindowManager>& type);

 protected:
  void Start() override;
};

// NOLINTEND(readability-identifier-naming)

}  // namespace windows
