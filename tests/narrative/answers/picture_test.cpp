/*
 * Covers the hand-over from a scene's picture to its answers: the overlay that covers the picture,
 * the fade of the answers panel and the swapping of pictures by text blocks. The fixture builds
 * the objects and links them through StreamVideo, EndAnimationHelper and TextBlockEventsHandler,
 * which react to broadcast messages. Its animators have no real clips, so the tests play the
 * animation's part themselves, by announcing its end or calling its steps. Each test runs frames
 * first, so that the components have started before it acts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/animator_controller.h"
#include "engine/base/pixels.h"
#include "engine/ui/image.h"
#include "narrative/answers/parameter_button_changer.h"
#include "narrative/answers/picture_overlay.h"
#include "narrative/answers/scene_animation.h"
#include "narrative/events.h"
#include "narrative/state/story_fixture.h"

namespace narrative::testing {
namespace {

using ::testing::ElementsAre;

// An animator that knows the parameters the picture's and the overlay's animations use.
std::shared_ptr<const engine::AnimatorController> PictureAnimations() {
  // One idle state with an empty clip is enough, because the tests look at parameters and not at
  // motion. The list joins the needs of picture and overlay, so that one function serves every
  // animator here.
  auto controller = std::make_shared<engine::AnimatorController>();
  using engine::ParameterKind;
  controller->Parameters = {{"Show", ParameterKind::Trigger},
                            {"Hide", ParameterKind::Trigger},
                            {"SwapPictureAnim", ParameterKind::Trigger},
                            {"IsPictureHide", ParameterKind::Bool},
                            {"IsPictureAnimated", ParameterKind::Bool},
                            {"IsHide", ParameterKind::Bool}};
  controller->States.push_back({"Idle", std::make_shared<engine::AnimationClip>()});
  return controller;
}

// The pixels are empty: the tests ask which picture is set and not what it looks like.
engine::Asset<engine::Picture> PictureNamed(const std::string& name) {
  return {name, std::make_shared<engine::Picture>(std::make_shared<const engine::Pixels>())};
}

// The page's picture with its overlay, the answers panel and the handler of the text blocks' effects.
class PictureTest : public StoryTest {
 protected:
  PictureTest() {
    Start();
    // Listening begins before the objects exist, so messages sent while they start are in the
    // heard list too.
    Hear(kHideChapterPictureCompleteEvent);
    Hear(kStartScenePictureAnimationEvent);
    // The hold lasts to the end of the constructor, so no component starts before the links below
    // are made.
    const engine::World::HookHold hold(world);
    picture = &world.CreateObject("Picture");
    picture->AddComponent<engine::Image>();
    picture->AddComponent<engine::Animator>()->Controller = PictureAnimations();
    engine::Object& overlayObject = world.CreateObject("Overlay", picture);
    overlay = overlayObject.AddComponent<engine::CanvasGroup>();
    overlayObject.AddComponent<engine::Animator>()->Controller = PictureAnimations();
    stream = picture->AddComponent<StreamVideo>();
    stream->ButtonsOverlay = overlay;
    helper = picture->AddComponent<EndAnimationHelper>();
    engine::Object& panelObject = world.CreateObject("Answers");
    // The panel begins switched off, as the helper is the one to show it once the overlay has
    // covered the text.
    panelObject.SetActive(false);
    panel = panelObject.AddComponent<engine::CanvasGroup>();
    panelObject.AddComponent<ButtonsPanelFadeAnimator>();
    helper->Panel = &panelObject;
    engine::Object& consequencePicture = world.CreateObject("ConsequencePicture");
    consequencePicture.AddComponent<engine::Image>();
    consequencePicture.AddComponent<engine::Animator>()->Controller = PictureAnimations();
    // This helper is kept in a local because the handler needs it; the tests reach its picture by
    // name.
    auto* consequenceHelper = consequencePicture.AddComponent<EndAnimationHelper>();
    // The consequence page is not shown while the main text is read.
    consequencePicture.SetActive(false);
    auto* handler = world.CreateObject("Effects").AddComponent<TextBlockEventsHandler>();
    handler->_scenePictureAnimatorMain = helper;
    handler->_scenePictureAnimatorConsequence = consequenceHelper;
  }

  engine::Object* picture = nullptr;
  engine::CanvasGroup* overlay = nullptr;
  engine::CanvasGroup* panel = nullptr;
  StreamVideo* stream = nullptr;
  EndAnimationHelper* helper = nullptr;
};

TEST_F(PictureTest, AnOverlayCutOffMidFadeStartsClearAndAReadPageStaysCovered) {
  Frames();
  // Switching the picture off and on stands for leaving in the middle of a fade. No frame runs
  // before the check, so the reset to 0 has to happen as the picture is switched on.
  picture->SetActive(false);
  overlay->Alpha = 0.4F;
  picture->SetActive(true);
  EXPECT_EQ(overlay->Alpha, 0.0F);

  // The overlay is off when the message arrives, so the hidden state has to be kept by the stream
  // and not by the overlay's animator.
  overlay->GetObject().SetActive(false);
  world.GetMessenger().Broadcast(kHideChapterPictureEvent);
  EXPECT_TRUE(stream->PictureHidden()) << "remembered even with no overlay to show";
  overlay->GetObject().SetActive(true);
  // The same off and on as before, now with the page read: the overlay comes back at 1 instead of
  // 0, and its animator is told again that the picture is hidden.
  picture->SetActive(false);
  picture->SetActive(true);
  EXPECT_EQ(overlay->Alpha, 1.0F);
  EXPECT_TRUE(overlay->GetObject().GetComponent<engine::Animator>()->GetBool("IsPictureHide"));
}

TEST_F(PictureTest, ThePictureMovesAsThePlayerWants) {
  Frames();
  auto* animator = picture->GetComponent<engine::Animator>();
  EXPECT_TRUE(animator->GetBool("IsPictureAnimated"));
  // The setting is changed before the message goes out, because the message carries no value and
  // the listener has to look the setting up.
  game->GameSettings.UseScenePictureAnimations = false;
  world.GetMessenger().Broadcast(kOnPictureAnimationChangedEvent);
  EXPECT_FALSE(animator->GetBool("IsPictureAnimated"));
}

// When the overlay has covered the read text, the picture gives way to the answers panel, which fades in over a
// second at the default speed. The panel was authored opaque: showing it ends a first fade at once, before the
// helper listens for the end of the one it starts.
TEST_F(PictureTest, TheEndOfTheOverlayHidesThePictureAndFadesTheAnswersIn) {
  Frames();
  world.GetMessenger().Broadcast(kButtonsOverlayShowRoutineCompleteEvent);
  EXPECT_FALSE(picture->IsActiveSelf());
  EXPECT_TRUE(panel->GetObject().IsActiveSelf());
  EXPECT_THAT(heard, ElementsAre("StartScenePictureAnimationEvent", "HideChapterPictureCompleteEvent"));
  // Buttons are blocked for the length of the fade, so that an answer cannot be pressed while it
  // is still appearing.
  EXPECT_TRUE(ui->IsButtonsBlocked());
  // Half of the one-second fade should leave the alpha near 0.5; the wide bounds allow for the
  // length of frames.
  player.Wait(0.5);
  EXPECT_GT(panel->Alpha, 0.3F);
  EXPECT_LT(panel->Alpha, 0.7F);
  // That makes 1.1 seconds in all, just past the end of the fade, so the alpha has to be exactly
  // 1.
  player.Wait(0.6);
  EXPECT_EQ(panel->Alpha, 1.0F);
  // The third message comes with the end of the fade; the check before the wait had only the first
  // two.
  EXPECT_THAT(heard, ElementsAre("StartScenePictureAnimationEvent", "HideChapterPictureCompleteEvent",
                                 "StartScenePictureAnimationEvent"));
  EXPECT_FALSE(ui->IsButtonsBlocked());
  EXPECT_TRUE(panel->BlocksRaycasts);
}

TEST_F(PictureTest, ABlockChangesThePictureAtOnceWhenNoneIsShownAndBySwappingOtherwise) {
  Frames();
  const auto mill = PictureNamed("mill");
  const auto river = PictureNamed("river");
  // The flag picks the page: true goes to the consequence picture, false to the main one.
  world.GetMessenger().Broadcast(kTextBlockChangePictureEvent, mill, true);
  // The object is switched off, so the search has to include inactive ones.
  auto* consequence = world.FindObject("ConsequencePicture", true)->GetComponent<engine::Image>();
  EXPECT_EQ(consequence->Source, mill) << "nothing to swap from";
  auto* image = picture->GetComponent<engine::Image>();
  // The main picture is given a source first, since with none the new picture would be set at once
  // and there would be no swap to see.
  image->SetPicture(mill);
  world.GetMessenger().Broadcast(kTextBlockChangePictureEvent, river, false);
  EXPECT_EQ(image->Source, mill) << "the swap's animation shows the new one halfway";
  // The clip is empty and will not call these steps, so the test does, in the order of the
  // animation: the change of picture, then its end.
  helper->SwapPicture();
  helper->SwapPictureEnd();
  EXPECT_EQ(image->Source, river);
}

}  // namespace
}  // namespace narrative::testing
