/*
 * Runs single rows, a character page, the picture overlay, a consequence script and a next button
 * in a headless world, apart from the full consequence screen. Tests build the objects by hand,
 * set the hero's state through the fixture, then call a method or broadcast an event and let
 * frames pass. Two kinds of slider are covered: a parameter row animates its own and lands on the
 * exact total, while a relation row is moved by its page and stops a little beyond it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events.h"
#include "engine/ui/slider.h"
#include "narrative/answers/picture_overlay.h"
#include "narrative/answers/scene_animation.h"
#include "narrative/consequences/character_page.h"
#include "narrative/consequences/consequence_fixture.h"
#include "narrative/consequences/row_fields.h"
#include "narrative/consequences/rows.h"
#include "narrative/events.h"
#include "ui/holders.h"

namespace narrative::testing {
namespace {

using core::CharacterList;
using core::CharacterStatus;
using core::ParameterCategory;
using core::ParametersList;

class Rows : public ConsequenceTest {
 protected:
  // A row with both sliders, each with a strip container, shown.
  ParameterComponent& Row(const engine::Asset<core::Parameter>& parameter) {
    engine::World& world = World();
    engine::Object& object = world.CreateObject("Row");
    // The row stays switched off until its parameter and both sliders are in place, since
    // switching it on makes it choose a slider. The tests read ActiveSlider right after this
    // helper, without a frame between.
    object.SetActive(false);
    auto* row = object.AddComponent<ParameterComponent>();
    object.AddComponent<ParameterGetSet>()->Parameter = parameter;
    for (auto* field : {&row->SimpleSlider, &row->TwoSideSlider}) {
      engine::Object& slider = world.CreateObject("Slider", &object);
      slider.AddComponent<engine::Slider>();
      slider.AddComponent<ui::ParameterSliderComponent>()->ScaleContainer =
          world.CreateObject("Strip", &slider).AddComponent<engine::RectTransform>();
      *field = &slider;
    }
    object.SetActive(true);
    return *row;
  }

  // Frames until the routine of the row's slider has ended, counted.
  int FramesUntilStill(const engine::Slider& slider, int maxFrames = 1000) {
    // Stillness means one frame with exactly the same value, so a routine that paused for a frame
    // would count as ended. That still frame is left out of the result: a slider that does not
    // move gives 0, and one that never settles gives maxFrames.
    float last = slider.Value;
    for (int frame = 1; frame <= maxFrames; ++frame) {
      Player().Frame();
      if (slider.Value == last) return frame - 1;
      last = slider.Value;
    }
    return maxFrames;
  }
};

TEST_F(Rows, ARowChoosesItsSliderByItsRangeAndMovesItAtTwoUnitsASecondToTheExactTotal) {
  ParameterComponent& row = Row(MakeParameter(ParametersList::Order, ParameterCategory::WarParameter, -10, 10));
  EXPECT_EQ(row.ActiveSlider.TryGet(), row.TwoSideSlider.TryGet());
  EXPECT_FALSE(row.SimpleSlider->IsActiveSelf());
  engine::Slider& slider = *row.AnimatedSlider.Get();
  EXPECT_EQ(slider.MinValue, -10);
  slider.SetValue(3);
  // The arguments after the row are the total and the change; only the sign of the change matters
  // for the direction. From 3 to 7 is 4 units, at two a second 2 seconds, or 120 frames at 60 a
  // second; the tolerance covers the closing frames.
  row.StartSliderAnimation(&row, 7, 4);
  const int frames = FramesUntilStill(slider);
  EXPECT_NEAR(frames, 120, 2);
  EXPECT_EQ(slider.Value, 7);

  // A fall ends exactly too; a change of 0 falls.
  row.StartSliderAnimation(&row, 6, 0);
  FramesUntilStill(slider);
  EXPECT_EQ(slider.Value, 6);

  // Without the row handed over, the slider only jumps to the total.
  row.StartSliderAnimation(nullptr, -2, 3);
  // No frame has run since the call, so the jump has to happen inside it.
  EXPECT_EQ(slider.Value, -2);

  // The range -10 to 12 reaches below zero but does not mirror around it, so the row falls back to
  // the simple slider.
  ParameterComponent& simple = Row(MakeParameter(ParametersList::Money, ParameterCategory::WorkParameter, -10, 12));
  EXPECT_EQ(simple.ActiveSlider.TryGet(), simple.SimpleSlider.TryGet());
  EXPECT_FALSE(simple.TwoSideSlider->IsActiveSelf());
}

TEST_F(Rows, ASliderAtTheEndOfItsRangeEndsAtOnce) {
  ParameterComponent& row = Row(MakeParameter(ParametersList::Money, ParameterCategory::WorkParameter, 0, 10));
  engine::Slider& slider = *row.AnimatedSlider.Get();
  slider.SetValue(10);
  // The slider already stands at its maximum of 10, so a rise has no step to take and not one
  // frame moves it.
  row.StartSliderAnimation(&row, 10, 3);
  EXPECT_EQ(FramesUntilStill(slider), 0);
  EXPECT_EQ(slider.Value, 10);
}

TEST_F(Rows, ArrowsPointDownForNoChangeAndEveryChoiceOfSliderAddsAStrip) {
  auto parameter = MakeParameter(ParametersList::Order, ParameterCategory::WarParameter, -10, 10);
  // The asset hands out a const parameter, so the prefab is written through a cast. It is set
  // before the row is built, and the row shares the same parameter object.
  const_cast<core::Parameter*>(parameter.Get())->ScalePrefab = "screens/strips/Order";
  ParameterComponent& row = Row(parameter);
  row.PossitiveArrow = {"up", nullptr};
  row.NegativeArrow = {"down", nullptr};
  // A change of 0 counts as a fall, the same rule the sliders follow, so arrow and movement agree.
  EXPECT_EQ(row.GetParameterArrow(0).Key(), "down");
  EXPECT_EQ(row.GetParameterArrow(1).Key(), "up");
  row.GetActiveSlider(*parameter.Get());
  row.GetActiveSlider(*parameter.Get());
  // Choosing a slider does not empty its strip container, so the number of strips follows the
  // number of calls.
  EXPECT_EQ(row.TwoSideSlider->Find("Strip")->ChildCount(), 2U);
}

TEST_F(Rows, AChapterBookDeathRowShowsItsSegmentButNoValue) {
  // The one segment covers 0 to 1, so the hero's value of 1 finds it and the description is
  // filled. The value text stays empty and both sliders are switched off, because the segment
  // alone tells the state.
  const auto death = MakeParameter(ParametersList::Death, ParameterCategory::CharacterParameter, 0, 1, {{"a", 0, 1}});
  SetParameter(death, 1);
  ParameterComponent& row = Row(death);
  engine::World& world = World();
  row.Name = world.CreateObject("Name", &row.GetObject()).AddComponent<engine::Label>();
  row.TextValue = world.CreateObject("Value", &row.GetObject()).AddComponent<engine::Label>();
  row.Descr = world.CreateObject("Descr", &row.GetObject()).AddComponent<engine::Label>();
  row.ConfigureParameterComponent();
  EXPECT_EQ(row.Name->Text, "Death");
  EXPECT_EQ(row.TextValue->Text, "");
  EXPECT_EQ(row.Descr->Text, "alive");
  EXPECT_FALSE(row.SimpleSlider->IsActiveSelf());
  EXPECT_FALSE(row.TwoSideSlider->IsActiveSelf());

  // A change of language names the row and its segment anew.
  row.Name->Text.clear();
  row.Descr->Text.clear();
  World().GetMessenger().Broadcast(core::kChangeLanguageEvent);
  EXPECT_EQ(row.Name->Text, "Death");
  EXPECT_EQ(row.Descr->Text, "alive");
}

TEST_F(Rows, ACharacterPageStepsItsRelationRowPastTheTotalInTheChangesDirection) {
  // The page takes the total from the character's saved relation; the row's Value carries only the
  // change, which gives the direction.
  SetCharacter(CharacterList::Tommas, -1, CharacterStatus::Good);
  engine::World& world = World();
  engine::Object& object = world.CreateObject("Page");
  auto* page = object.AddComponent<NPS_PanelComponent>();
  page->Character = MakeCharacter(CharacterList::Tommas);
  auto* row = world.CreateObject("Relation", &object).AddComponent<RelationComponent>();
  row->Slider = world.CreateObject("Slider", &row->GetObject()).AddComponent<engine::Slider>();
  row->Slider->MinValue = -5;
  row->Slider->MaxValue = 5;
  Player().Frame();
  struct Case {
    float From;
    int Change;
    float Lowest;
    float Highest;
  };
  // The total is -1: the slider stops within a step past it, and a change of 0 runs down; one already past the
  // total in its direction does not move.
  for (const Case c : {Case{1, 0, -1.21F, -1}, Case{-3, 2, -1, -0.79F}, Case{-2, 0, -2, -2}}) {
    // From 1 with a change of 0 the slider falls to just below -1, and from -3 with a change of 2
    // it rises to just above it. From -2 it is already past the total in the falling direction and
    // stays.
    row->Slider->SetValue(c.From);
    row->Value = c.Change;
    World().GetMessenger().Broadcast(kShowRelationSliderAnimation, row);
    Player().Wait(1);
    EXPECT_GE(row->Slider->Value, c.Lowest) << c.From << " by " << c.Change;
    EXPECT_LE(row->Slider->Value, c.Highest) << c.From << " by " << c.Change;
  }
}

TEST_F(Rows, TheFirstConsequencePictureIsSetAtOnceAndTheNextIsSwappedInByTheOverlay) {
  engine::World& world = World();
  engine::Object& overlay = world.CreateObject("ScenePicture");
  // A hidden overlay has no old picture to fade from, so the first event sets the image directly
  // and switches the overlay on.
  overlay.SetActive(false);
  engine::Object& picture = world.CreateObject("ConsequencePicture", &overlay);
  auto* image = picture.AddComponent<engine::Image>();
  auto* swapper = picture.AddComponent<EndAnimationHelper>();
  overlay.AddComponent<StreamVideo>()->ConsequencePicture = image;
  auto* behaviour = world.CreateObject("Pictures").AddComponent<SceneConsequencePictureBehaviour>();
  behaviour->ScenePicture = &overlay;
  const auto drawn = [](std::string key) {
    return engine::Asset<engine::Picture>(std::move(key), std::make_shared<engine::Picture>(nullptr));
  };
  const engine::Asset<engine::Picture> mill = drawn("mill");
  const engine::Asset<engine::Picture> weir = drawn("weir");
  World().GetMessenger().Broadcast(kTurnOnConsequencePictureEvent, mill);
  EXPECT_TRUE(overlay.IsActiveSelf());
  EXPECT_EQ(image->Source.Key(), "mill");
  Player().Frame();
  World().GetMessenger().Broadcast(kTurnOnConsequencePictureEvent, weir);
  EXPECT_EQ(image->Source.Key(), "mill") << "the swap waits for the middle of its animation";
  // Called by hand in place of the animation, which would call it at its middle; until then the
  // new picture is only held ready.
  swapper->SwapPicture();
  EXPECT_EQ(image->Source.Key(), "weir");
}

TEST_F(Rows, AConsequenceScriptAppliesParametersThenRelationsThenStatusesOnce) {
  const auto will = MakeParameter(ParametersList::Will, ParameterCategory::CharacterParameter, 0, 10);
  SetParameter(will, 2);
  SetCharacter(CharacterList::Tommas, 4, CharacterStatus::Good);
  engine::Object& object = World().CreateObject("Script");
  object.SetActive(false);
  auto* script = object.AddComponent<ConsequenceScript>();
  // Both changes to the same parameter count: 2 + 3 + 9 is 14, held at the maximum of 10. The
  // relation goes from 4 by 3 to 7 and is held at 5.
  script->Parameters = {{will, 3}, {will, 9}};
  script->Relations = {{MakeCharacter(CharacterList::Tommas), 3}};
  script->Statuses = {{MakeCharacter(CharacterList::Tommas), CharacterStatus::Anger}};
  object.SetActive(true);
  Player().Frame();
  // Switching the object off and on again must not apply the lists a second time.
  object.SetActive(false);
  object.SetActive(true);
  Player().Frame();
  EXPECT_EQ(hero->GetParameterValue(*will.Get()), 10);
  EXPECT_EQ(characters->Characters.front().Relation, 5);
  EXPECT_EQ(characters->Characters.front().Status, CharacterStatus::Anger);
}

TEST_F(Rows, AConsequenceNextButtonWithAnEarnedObjectiveMovesTheStoryOnAtOnce) {
  Register({{core::ObjectiveEnum::Friend, true}, {core::ObjectiveEnum::Lawyer, false}});
  auto* button = World().CreateObject("Next").AddComponent<ConsequenceNextButton>();
  button->ShowObjective = true;
  button->Objective = MakeObjective(core::ObjectiveEnum::Friend);
  button->NextButton();
  // An objective already earned has nothing to announce, so a single press clicks and no popup
  // opens.
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(announced.empty());
  button->Objective = MakeObjective(core::ObjectiveEnum::Lawyer);
  // For an objective not yet earned the first press is spent on the objective and leaves the count
  // at 1; the second press moves the story on.
  button->NextButton();
  EXPECT_EQ(clicks, 1);
  button->NextButton();
  EXPECT_EQ(clicks, 2);
  button->ShowObjective = false;
  button->NextButton();
  EXPECT_EQ(clicks, 3);
}

}  // namespace
}  // namespace narrative::testing
