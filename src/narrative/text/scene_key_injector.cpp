/*
 * Turns the active scene's name into term keys and passes them to the title, the answer buttons
 * and the text controllers. Init sets the master key, which the later lookups are built on, and
 * then has the buttons prepared before the texts. Counting terms decides how many buttons and
 * blocks are filled, and the scene database supplies the record that goes with each. The
 * consequence text can also be built later, by the number of the answer.
 */
#include "narrative/text/scene_key_injector.h"

#include <fmt/format.h>

#include <regex>

#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "engine/base/log.h"
#include "engine/content/terms.h"
#include "engine/world/content_access.h"
#include "narrative/answers/parameter_button_changer.h"
#include "narrative/answers/scene_controller.h"
#include "narrative/consequences/scene_consequence_generator.h"
#include "narrative/text/scenes_database.h"
#include "narrative/text/text_controller.h"

namespace narrative {

void SceneKeyInjector::Describe(engine::TypeBuilder<SceneKeyInjector>& type) {
  using T = SceneKeyInjector;
  type.Field("MasterKey", &T::MasterKey)
      .Field("SceneTitle", &T::SceneTitle)
      .Field("MainTextBlock", &T::MainTextBlock)
      .Field("ConsequenceTextBlock", &T::ConsequenceTextBlock)
      .Field("Buttons", &T::Buttons)
      .Field("consequenceObject", &T::ConsequenceObject)
      .Field("mainText", &T::MainText)
      .Method("Init", &T::Init)
      .Method("GenerateConsequenceText", &T::GenerateConsequenceText)
      .Method("DisableBook", &T::DisableBook);
}

void SceneKeyInjector::OnCreate() {
  if (MainTextBlock) MainTextBlock->SubscribeToEvents();
}

void SceneKeyInjector::Init() {
  MasterKey = core::ActiveSceneName(GetWorld());
  GenerateKeysForScene();
}

// Counting stops at the first gap: with Camp_Button_1, Camp_Button_2 and Camp_Button_4 the result
// is 2. For index 3 and _ConsequenceText_ the first term asked for is Camp_ConsequenceText_3_1.
// With addData, more terms than Buttons has places make at() throw.
int SceneKeyInjector::GetCountData(const std::string& addedKey, int index, bool addData) {
  const auto suffix = [index](int n) { return index < 0 ? fmt::format("{}", n) : fmt::format("{}_{}", index, n); };
  int n = 1;
  while (core::HasTranslation(GetWorld(), MasterKey + addedKey + suffix(n))) {
    if (addData) Buttons.at(static_cast<std::size_t>(n - 1))->ButtonTextKey = fmt::format("{}_Button_{}", MasterKey, n);
    ++n;
  }
  return n - 1;
}

void SceneKeyInjector::GenerateKeysForScene() {
  _buttonsCount = GetCountData("_Button_", -1, true);
  ScenesDatabase& database = ScenesDatabase::Of(GetWorld());
  for (int j = 0; j < _buttonsCount; ++j) {
    ParameterButtonChanger& button = *Buttons.at(static_cast<std::size_t>(j));
    // The database counts answers from 0 while their terms count from 1, so Camp_Button_1 goes
    // with record 0.
    database.GetParameterButtonData(MasterKey, false, j).SetData(button);
    button.Init();
  }
  // Buttons the scene has no answer for are set up with what they were authored with.
  for (std::size_t j = static_cast<std::size_t>(_buttonsCount); j < Buttons.size(); ++j) {
    if (Buttons[j]) Buttons[j]->Init();
  }
  // A scene without answer terms stops here and gets neither title nor texts.
  if (MasterKey.empty() || _buttonsCount == 0) return;
  GenerateTitleText();
  if (MainText && MainText->IsActiveInHierarchy()) GenerateMainText(GetCountData("_Text_", -1, false));
  if (ConsequenceObject && ConsequenceObject->IsActiveInHierarchy()) {
    const core::GameManager* manager = core::GameManager::Instance();
    if (manager == nullptr) throw engine::NullReferenceError("There is no game manager to name the answer chosen");
    GenerateConsequenceText(manager->LastSelectedOption());
    DisableBook();
  }
}

void SceneKeyInjector::GenerateTitleText() const { SceneTitle->TitleKey = MasterKey + "_Title"; }

void SceneKeyInjector::GenerateMainText(int count) {
  TextController& text = *MainTextBlock;
  text.GenerateTextBlocks(MasterKey, count, false, 0);
  text.TextKey = MasterKey;
  text.BlocksData = ScenesDatabase::Of(GetWorld()).GetTextControllerData(MasterKey, true, 0);
  text.Init();
}

void SceneKeyInjector::GenerateConsequenceText(int buttonIndex) {
  // Both the terms and the text record use the answer's number from 1, while Buttons is read one
  // lower: answer 2 takes the terms from Camp_ConsequenceText_2_1 on, text record 2 and
  // Buttons[1].
  const int count = GetCountData("_ConsequenceText_", buttonIndex, false);
  TextController& text = *ConsequenceTextBlock;
  text.GenerateTextBlocks(MasterKey, count, true, buttonIndex);
  text.TextKey = MasterKey;
  if (buttonIndex < 1 || buttonIndex > static_cast<int>(Buttons.size())) {
    throw engine::Error("The scene has no answer {}", buttonIndex);
  }
  ParameterButtonChanger& button = *Buttons[static_cast<std::size_t>(buttonIndex - 1)];
  // An answer without a consequence object, or whose object holds no generator, still gets its
  // text; just the objectives and events are left out.
  if (button.Consequence) {
    if (auto* generator = button.Consequence->GetComponentInChildren<SceneConsequenceGenerator>(true)) {
      generator->ShowObjective = button.ShowObjectives();
      generator->SetObjective(button.MainObjective(), button.Objectives());
      generator->Events = button.Events();
    }
  }
  text.BlocksData = ScenesDatabase::Of(GetWorld()).GetTextControllerData(MasterKey, false, buttonIndex);
  text.Init();
}

void SceneKeyInjector::DisableBook() {
  if (engine::Object* book = GetObject().Find("Book")) book->SetActive(false);
}

}  // namespace narrative
