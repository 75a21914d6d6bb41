#pragma once

#include <string>
#include <vector>

#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "narrative/answers/parameter_button_changer.h"
#include "narrative/answers/scene_animation.h"
#include "narrative/answers/scene_controller.h"
#include "narrative/state/story_fixture.h"
#include "ui/events.h"

namespace narrative::testing {

// A story page with answers, built as content builds one: a canvas with the scene controller, the description of
// the choice, and an answers panel of buttons, each with its text, its text colour and a confirm control. The
// answers' terms are the scene's name ("Main"), "_Button_" and their number.
class AnswerPageTest : public StoryTest {
 protected:
  AnswerPageTest();

  // Builds the page with one answer per entry, authored by the function; then each answer is set up as the scene's
  // key injector sets it up.
  void BuildPage(const std::vector<std::function<void(ParameterButtonChanger&)>>& answers);
  ParameterButtonChanger& Answer(int number) const { return *answers.at(number - 1); }
  engine::Object& Confirm(int number) const { return Answer(number).ConfirmButton->GetObject(); }
  engine::Label& TextOf(int number) const { return *Answer(number).ButtonText; }

  // A parameter and a character asset, made as the content would make them.
  static engine::Asset<core::Parameter> Parameter(core::ParametersList name, float min, float max);
  static engine::Asset<core::Character> Character(core::CharacterList name);

  engine::Object* canvas = nullptr;
  SceneController* controller = nullptr;
  ButtonSelected* panel = nullptr;
  CharacterStatusesHandler* statuses = nullptr;
  engine::Label* description = nullptr;
  std::vector<ParameterButtonChanger*> answers;
  // The tooltip requests, as "BigConsequenceEnter Answer1".
  std::vector<std::string> tooltips;

 private:
  // A press on the button chooses the answer, as the scene binds it.
  void Keep(engine::Button& button, ParameterButtonChanger& answer);

  std::vector<engine::Connection> _tooltipListeners;
  std::vector<engine::Connection> _presses;
};

}  // namespace narrative::testing
