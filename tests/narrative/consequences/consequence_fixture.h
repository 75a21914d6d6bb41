#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/hero/character.h"
#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/parameter.h"
#include "core/hero/parameters_manager.h"
#include "core/hero/story_models.h"
#include "core/managers/game_manager.h"
#include "core/managers/game_services.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/story/objective.h"
#include "core/ui/popup_contracts.h"
#include "core/ui/ui_manager.h"
#include "engine/content/assets.h"
#include "engine/content/content_files.h"
#include "engine/content/terms.h"
#include "engine/store/prefs_store.h"
#include "engine/ui/button.h"
#include "engine/world/templates.h"
#include "narrative/answers/parameter_button_changer.h"
#include "narrative/answers/scene_controller.h"
#include "narrative/consequences/scene_consequence_generator.h"
#include "narrative/consequences/universal_parameters_generator.h"
#include "support/folders.h"
#include "support/player.h"

namespace narrative::testing {

// The popups that announce objectives and game events: each notes what it shows, and closes as the real ones do,
// with the event that lets the consequence screen announce the next item.
class TestObjectivePopup : public engine::Component, public core::IObjectivePopup {
 public:
  static void Describe(engine::TypeBuilder<TestObjectivePopup>& type);
  void SetAchievementInfo(const core::Objective& objective, const std::string& title,
                          const engine::Asset<engine::Picture>& icon, const engine::Asset<engine::Picture>& picture,
                          const std::string& description) override;
  void Close();
};

class TestEventPopup : public engine::Component, public core::IEventPopup {
 public:
  static void Describe(engine::TypeBuilder<TestEventPopup>& type);
  void SetContent(core::GameEvent& gameEvent, bool choiceEvent) override;
  void Close();
};

// The family and relations windows, which open on the character they are asked for.
class TestCharacterWindow : public engine::Component, public core::IButtonEvents, public ICharacterWindow {
 public:
  static void Describe(engine::TypeBuilder<TestCharacterWindow>& type);
  void OnSelect(engine::Object* button) override;
  void OnDeselect() override {}
  void ShowCharacter(const core::Character& character) override;
};

// Assets made in code, as the content would give them.
engine::Asset<core::Parameter> MakeParameter(core::ParametersList name, core::ParameterCategory category,
                                             float minValue, float maxValue, std::vector<core::Scale> scales = {});
engine::Asset<core::Character> MakeCharacter(core::CharacterList name, bool family = false);
engine::Asset<core::Objective> MakeObjective(core::ObjectiveEnum name);
engine::Asset<core::GameEvent> MakeGameEvent(const std::string& name);

// A story scene at its consequence, played through a headless window: the managers the screens read, the flow
// (which counts its "Click"s), the popups above, and one answer's consequence object holding either screen, built
// as content would lay it out. The scene's state machine and its animation are stood in for as a scene without
// steps answers them: the hide animation ends at once, and the postgame ends as soon as it begins.
class ConsequenceTest : public ::testing::Test {
 public:
  // What the popups announced, in order.
  std::vector<std::string> announced;

 protected:
  ConsequenceTest();
  ~ConsequenceTest() override;

  engine::World& World() { return stage.World(); }
  testing_support::Player& Player() { return stage.Player(); }

  // The hero's state after the answer.
  void SetParameter(const engine::Asset<core::Parameter>& parameter, int value);
  void SetCharacter(core::CharacterList character, int relation, core::CharacterStatus status);
  // The objectives and game events the story knows, earned or not.
  void Register(const std::map<core::ObjectiveEnum, bool>& objectives, const std::vector<std::string>& events = {});

  // The chosen answer, its consequence object switched on: the answer's screen starts.
  SceneConsequenceGenerator& ChooseAnswer(const std::vector<core::ParameterValue>& parameters,
                                          const std::vector<core::RelationValue>& relations = {},
                                          const std::vector<core::StatusValue>& statuses = {});
  // A universal panel shown, as its owner configures it.
  UniversalParametersGenerator& ShowPanel(bool itsScene, const std::vector<core::ParameterValue>& parameters,
                                          const std::vector<core::RelationValue>& relations = {},
                                          const std::vector<core::StatusValue>& statuses = {});

  // Presses Next as the player would; refused while it is switched off.
  ::testing::AssertionResult PressNext();
  // Presses Next until the pages are over, the fade-out and the postgame included.
  void ReadAllPages(int maxPresses = 12);
  // The texts of the page now shown, in tree order.
  std::vector<std::string> ShownTexts();
  // The names on the character page shown, or the rows' names on the category panel shown.
  engine::Object* ShownPage() const;

  testing_support::Stage stage;
  testing_support::TempFolder folder;
  std::optional<engine::ContentFiles> files;
  std::unique_ptr<engine::Terms> terms;
  std::unique_ptr<engine::Assets> assets;
  std::unique_ptr<engine::ContentTrees> trees;
  engine::PrefsStore store;
  std::unique_ptr<core::Screen> screen;

  core::GameManager* game = nullptr;
  core::ParametersManager* hero = nullptr;
  core::CharacterParametersSerializeHelper* characters = nullptr;
  core::KeyChapterParametersController* story = nullptr;
  core::UIManager* windows = nullptr;
  engine::Object* consequence = nullptr;
  engine::Button* next = nullptr;
  engine::Object* answerObject = nullptr;

  int clicks = 0;
  int hideStates = 0;
  int postgames = 0;
  int panelsClosed = 0;

 private:
  engine::Object& BuildPage(engine::Object& parent, bool universal);
  std::vector<engine::Connection> _connections;
};

}  // namespace narrative::testing
