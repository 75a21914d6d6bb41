/*
 * Opens the story popups one after another in three languages and takes pictures of them, checking
 * little beyond that each one opens. All languages share one game, so every pass sets the chapter,
 * the side and the post again before the popups that depend on them. Without the environment
 * variable the test is skipped before anything is opened.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/managers/resource_loader.h"
#include "windows/popups/case_of_year.h"
#include "windows/popups/interlude_popup.h"
#include "windows/popups/popup_fixture.h"

namespace windows {
namespace {

// Saves every story popup in English, Russian and Japanese when VOSTEL_SCREENSHOTS names a folder, for a person to
// look at.
class StoryPopupsLook : public testing::StoryPopupTest {
 protected:
  void Look(const std::string& name, const std::function<engine::Handle<engine::Object>()>& open,
            const std::function<void(engine::Object&)>& then = {}) {
    const engine::Handle<engine::Object> popup = open();
    // In a helper a failed ASSERT returns only from the helper, so one popup that doesn't open
    // costs its own pictures and the rest still follow.
    ASSERT_TRUE(popup) << name;
    player.Wait(0.5);
    Shot(name + "_" + language);
    // The optional step moves the popup on, for example to its next page or its panel, and a
    // second picture shows where it got to.
    if (then) {
      then(*popup);
      player.Wait(0.6);
      Shot(name + "_more_" + language);
    }
    // Tested again because the step before may have closed the popup, which leaves the handle
    // empty. What is still open is destroyed, so it can't stand in the next picture.
    if (popup) game.World().Destroy(*popup);
    player.Frame();
  }
  template <class T>
  T Asset(std::string_view key) {
    return *core::ResourceLoader::Of(game.World()).LoadAsset<T>(game.World(), key).Get();
  }

  std::string language;
};

TEST_F(StoryPopupsLook, InEveryLanguage) {
  if (std::getenv("VOSTEL_SCREENSHOTS") == nullptr) GTEST_SKIP() << "VOSTEL_SCREENSHOTS names no folder";
  // The interludes and the help content are handed over by address, so they are made outside the
  // loop and outlive every popup that shows them.
  core::Interlude longIce = Asset<core::Interlude>("Interlude.TheLongIce");
  core::Interlude apprentice = Asset<core::Interlude>("Interlude.TheApprenticeYears");
  const core::InformationPopupContentKeeper help{
      .FirstTitleKey = "Popup.FinalsRemind.Title",
      .SubtitleKey = "Popup.Objective.Conditions",
      .Image = core::ResourceLoader::Of(game.World()).LoadAsset<engine::Picture>(game.World(), "weir_dawn"),
      .MainText = "Interlude.TheLongIce.Text_2"};
  for (const auto& [code, name] : std::vector<std::pair<core::Languages, std::string>>{
           {core::Languages::Eng, "en"}, {core::Languages::Rus, "ru"}, {core::Languages::Jap, "ja"}}) {
    language = name;
    SetLanguage(code);
    // The pass before ended in chapter 4, so each language starts again from chapter 1.
    Manager().SetChapter(1);
    Look("information", [&] { return Windows().ShowInfoPopupEvent(&help, false); });
    Look("event", [&] {
      auto& events = Story().AllGameEvents();
      return Windows().ShowEventPopupEvent(events.front(), true);
    });
    Look("objective",
         [&] { return Windows().ShowObjectivePopupEvent(*Story().GetObjectiveByName(core::ObjectiveEnum::Friend)); });
    Look("trigger", [&] { return Windows().ShowTriggerScenePopupEvent(); });
    Look("finals", [&] { return Windows().ShowGameFinalsRemindPopup(); });
    Look("restart", [&] { return Windows().ShowGameRestartPopup(); });
    Look(
        "interlude", [&] { return Windows().ShowInterludePopupEvent(&longIce); },
        [](engine::Object& popup) { popup.GetComponent<InterludePopupController>()->ClosePopupButton_Click(); });
    Look(
        "conversion", [&] { return Windows().ShowInterludePopupEvent(&apprentice); },
        [](engine::Object& popup) { popup.GetComponent<InterludePopupController>()->ClosePopupButton_Click(); });
    Manager().SetChapter(5);
    Story().GetObjectiveByName(core::ObjectiveEnum::Мятежник)->SetUnlocked(true);
    // The side is shown once a game, and the three languages share this one, so the mark is put
    // back before each showing.
    Manager().ShowInsurrectionSide = false;
    Look("insurrection", [&] { return Windows().ShowInsurrectionSidePopup(); });
    Manager().SetChapter(4);
    // The book lists cases by the hero's post, so one must be set for it to have the judge's
    // cases.
    Story().SetKeyChapterParameterValue("Post", "Judge");
    Look("case_book", [&] { return Windows().OpenCaseOfYearWindow(); });
    Look(
        "case", [&] { return Windows().ShowPopup(Asset<core::Case>("Case.TheMillersDebt")); },
        [](engine::Object& popup) { popup.GetComponent<CaseOfYearPopupController>()->NextPage(); });
  }
}

}  // namespace
}  // namespace windows
