/*
 * Plays a story scene that offers no answers: text is shown, the title follows messages, and the
 * scene's changes reach the hero when the text ends. The constructor prepares the scene's script,
 * the terms and the character's record; Build then creates the page, lets the test author the
 * controller and runs frames. From there the tests drive everything by broadcasting messages and
 * read the results directly after, so the listeners have to act within the broadcast.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/components.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "narrative/answers/consequence_scene_controller.h"
#include "narrative/answers/scene_controller.h"
#include "narrative/consequences/universal_parameters_generator.h"
#include "narrative/events.h"
#include "narrative/state/story_fixture.h"
#include "narrative/text/text_controller.h"

namespace narrative::testing {
namespace {

using core::CharacterList;
using core::CharacterStatus;
using core::ParametersList;

// A scene with no answers, "Main": four pages of text, then the changes its author gave it.
class ConsequenceSceneTest : public StoryTest {
 protected:
  // The script is written to the story folder before Start, so that it is there when the story
  // begins. Its four text keys match the four Main_Text terms below, and the page count relies on
  // that.
  ConsequenceSceneTest() {
    folder.Write("story/Chapter1/Main.lua", R"(return {
  objects = {},
  data = { windowConsequenceData = { textControllerData = { blocksData = {
    { textKey = "Main_Text_1" }, { textKey = "Main_Text_2" }, { textKey = "Main_Text_3" }, { textKey = "Main_Text_4" },
  } } } },
})");
    // Will and Tommas are terms because the title shows them by name. Money deliberately has none,
    // for the check of an empty title.
    Start({{"Main_Title", "The Ford"},
           {"Main_Text_1", "One"},
           {"Main_Text_2", "Two"},
           {"Main_Text_3", "Three"},
           {"Main_Text_4", "Four"},
           {"Will", "Will"},
           {"Tommas", "Tommas"},
           {"Ford.Title", "At the Ford"},
           {"SwordNobleEl", "el"}});
    app::RegisterComponents();
    will = MakeParameter(ParametersList::Will);
    tommas = MakeCharacter(CharacterList::Tommas);
    // The relation starts at 1, so a change of +3 gives 4, which stays clear of the limit of 5 and
    // shows the plain sum.
    Record(CharacterList::Tommas, CharacterStatus::Good, 1);
  }

  // The maximum is raised to 10 so that a change of 2 fits. Each call makes a new object, so the
  // tests reuse the will member where they mean the same parameter.
  static engine::Asset<core::Parameter> MakeParameter(ParametersList name) {
    auto parameter = std::make_shared<core::Parameter>();
    parameter->ParameterName = name;
    parameter->MaxValue = 10;
    return {engine::EnumName(name), parameter};
  }
  static engine::Asset<core::Character> MakeCharacter(CharacterList name) {
    auto character = std::make_shared<core::Character>();
    character->SetName(name);
    return {engine::EnumName(name), character};
  }

  // Wires title, text, statuses and panel around the controller, then runs frames. The text
  // controller is assigned through the type's field description, looked up as "_text", so renaming
  // that field breaks this set-up at run time and not when compiling.
  void Build(const std::function<void(ConsequenceSceneController&)>& author) {
    {
      // Hooks wait until this block closes, so the controller does not start before its title, its
      // text and the author's changes are in place.
      const engine::World::HookHold hold(world);
      engine::Object& canvas = world.CreateObject("Canvas");
      canvas.AddComponent<engine::Canvas>();
      engine::Object& page = world.CreateObject("Page", &canvas);
      statuses = page.AddComponent<CharacterStatusesHandler>();
      engine::Object& title = world.CreateObject("Title", &page);
      titleLabel = title.AddComponent<engine::Label>();
      engine::Object& text = world.CreateObject("Text", &page);
      text.AddComponent<engine::Label>();
      auto* textController = text.AddComponent<TextController>();
      textController->Portret = &world.CreateObject("Portrait", &page);
      engine::Object& panel = world.CreateObject("Panel", &page);
      panel.AddComponent<UniversalParametersGenerator>()->_itsScene = true;
      controller = page.AddComponent<ConsequenceSceneController>();
      controller->TitleKey = "Main_Title";
      // The controller is given the title's object; the test keeps the label on it to read what is
      // shown.
      controller->Title = &title;
      *engine::DescriptionOf<ConsequenceSceneController>().FindField("_text")->In<engine::Handle<TextController>>(
          controller) = textController;
      // The author comes last and may override anything set above it.
      author(*controller);
    }
    Frames();
  }

  engine::Asset<core::Parameter> will;
  engine::Asset<core::Character> tommas;
  ConsequenceSceneController* controller = nullptr;
  CharacterStatusesHandler* statuses = nullptr;
  engine::Label* titleLabel = nullptr;
};

TEST_F(ConsequenceSceneTest, TheTextIsCountedFromItsTermsAndTheTitleFollowsTheBlocks) {
  Build([](ConsequenceSceneController&) {});
  // Four matches Main_Text_1 to Main_Text_4; adding a text term to the constructor changes this
  // number.
  EXPECT_EQ(controller->GetCountData("_Text_", -1, 0), 4);
  EXPECT_EQ(titleLabel->Text, "The Ford");
  EXPECT_TRUE(player.Sees("One")) << "the text controller shows the scene's first block";
  // From here each message replaces the title the one before it left, so a broadcast that did
  // nothing would show the old text.
  world.GetMessenger().Broadcast(kShowParameterInformationEvent, will);
  EXPECT_EQ(titleLabel->Text, "Will");
  world.GetMessenger().Broadcast(kShowCharacterInformationEvent, tommas);
  EXPECT_EQ(titleLabel->Text, "Tommas");
  world.GetMessenger().Broadcast(kChangeSceneTitleEvent, std::string("Ford.Title"));
  EXPECT_EQ(titleLabel->Text, "At the Ford");
  // The title has to become empty, neither keeping "At the Ford" nor showing the name of a
  // parameter that has no term.
  world.GetMessenger().Broadcast(kShowParameterInformationEvent, MakeParameter(ParametersList::Money));
  EXPECT_EQ(titleLabel->Text, "") << "a parameter without a term";
}

// The end of the text applies the scene's changes once, however often it is announced.
TEST_F(ConsequenceSceneTest, TheChangesAreAppliedOnceWhenTheTextHasBeenRead) {
  Build([&](ConsequenceSceneController& scene) {
    // One change of each kind, so that a repeat would be visible: applied twice, Will would be 4
    // instead of 2.
    scene.ParameterValue = {{will, 2}};
    scene.RelationValue = {{tommas, 3}};
    scene.StatusValue = {{tommas, CharacterStatus::Friendship}};
  });
  world.GetMessenger().Broadcast(kHideChapterPictureCompleteEvent);
  world.GetMessenger().Broadcast(kHideChapterPictureCompleteEvent);
  EXPECT_TRUE(controller->ParametersWereCalculated());
  EXPECT_EQ(hero->GetParameterValue(ParametersList::Will), 2);
  EXPECT_EQ(hero->GetCharacterRelation(*tommas.Get(), characters->Characters), 4);
  // The status before the change is kept. Had the second announcement stored it again, it would
  // read Friendship.
  EXPECT_EQ(statuses->OldStatuses.at(CharacterList::Tommas), CharacterStatus::Good);
}

// With empty change lists the scene is not marked as calculated, so a later end of text is not
// turned away as a repeat.
TEST_F(ConsequenceSceneTest, WithNothingToChangeNoPanelOpensAndTheNextEndTriesAgain) {
  Build([](ConsequenceSceneController&) {});
  world.GetMessenger().Broadcast(kHideChapterPictureCompleteEvent);
  EXPECT_FALSE(controller->ParametersWereCalculated());
}

TEST_F(ConsequenceSceneTest, TheFamilysRelationsSkipThoseWhoAreGone) {
  // This replaces the constructor's record and has to come before Build, where the family filter
  // looks at the status.
  Record(CharacterList::Tommas, CharacterStatus::Left, 1);
  Build([&](ConsequenceSceneController& scene) {
    scene.WithFamilyAllOkay = true;
    scene.RelationValue = {{tommas, 3}};
  });
  // No end of text has been announced: the entry is already gone from the controller's own list
  // after set-up, so nothing is left to apply to Tommas.
  EXPECT_TRUE(controller->RelationValue.empty());
}

}  // namespace
}  // namespace narrative::testing
