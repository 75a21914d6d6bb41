/*
 * Checks the windows opened from the HUD in two layers. Plain tests come first and call the
 * picking rules on bare values: stages, portraits, posts, tabs and listing order. The fixture
 * tests then enter a story scene, set parameters, post, side or objectives through the shared
 * managers, and open a window by its HUD button. They read labels, images and selection back from
 * the object tree. State is set before a window opens, and a test that changes it later opens the
 * window again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/ui/ui_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"
#include "engine/world/content_access.h"
#include "engine/world/templates.h"
#include "ui/hud.h"
#include "windows/hud_windows/destiny_window.h"
#include "windows/hud_windows/world_windows.h"
#include "windows/menus/menu_fixture.h"

namespace windows::testing {
namespace {

using core::ObjectiveEnum;
using core::ParametersList;
using core::PostEnum;

// ---- The rules, over plain values

TEST(EmpirePicture, EachPartFollowsItsParameterByTheStagesOfItsTable) {
  // Each row gives a parameter, its value and the picture stage expected. For Prosperity, 3 gives
  // stage 1, 4 and 6 share stage 2, 8 gives 3 and 10 gives 4. A value past the end of a table,
  // such as 11, or below it, such as -1, gives no stage. GWrath has none from 5 on, and Tolerance
  // drives no picture.
  const struct {
    ParametersList Parameter;
    int Value;
    std::optional<int> Module;
  } kCases[] = {
      {ParametersList::Prosperity, 0, 0},
      {ParametersList::Prosperity, 3, 1},
      {ParametersList::Prosperity, 4, 2},
      {ParametersList::Prosperity, 6, 2},
      {ParametersList::Prosperity, 8, 3},
      {ParametersList::Prosperity, 10, 4},
      {ParametersList::Prosperity, 11, std::nullopt},
      {ParametersList::Order, 8, 3},
      {ParametersList::Order, 10, 4},
      {ParametersList::Order, -1, std::nullopt},
      {ParametersList::GWrath, 4, 2},
      {ParametersList::GWrath, 5, std::nullopt},
      {ParametersList::GWrath, 10, std::nullopt},
      {ParametersList::Tolerance, 5, std::nullopt},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(EmpirePictureModule(c.Parameter, c.Value), c.Module) << engine::EnumName(c.Parameter) << " " << c.Value;
  }
}

TEST(EmpirePortraits, TheProvostInTheWarIsAnEmptyPlaceAndAnUnknownNameChangesNothing) {
  // The same name gives different answers by chapter: in chapter 5 Kassiy becomes a dash with
  // neither module nor person, while in chapter 4 he has module 0 and his person.
  const PortraitChoice war = PatriarchPortrait("Kassiy", 5);
  EXPECT_TRUE(war.Known && war.Dash && !war.Module && !war.Person);
  const PortraitChoice peace = PatriarchPortrait("Kassiy", 4);
  EXPECT_EQ(peace.Person, core::CharacterList::Kassiy);
  EXPECT_EQ(peace.Module, 0);
  // The hero as provost is shown by the hero's own name, and chapter 5 does not turn that into a
  // dash.
  EXPECT_TRUE(PatriarchPortrait("Hero", 5).HeroName);
  EXPECT_FALSE(PatriarchPortrait("None", 3).Module) << "no provost hides the portrait";
  // Known tells two empty answers apart. "None" is a recognised value with a picture of its own
  // for the viceroy, while an unlisted or empty name reports Known as false.
  EXPECT_FALSE(PatriarchPortrait("Someone", 3).Known);
  EXPECT_EQ(ViceroyPortrait("None").Module, 2);
  EXPECT_EQ(ViceroyPortrait("None").NameTerm, "No");
  EXPECT_FALSE(ViceroyPortrait("").Known);
}

TEST(PostsAndSides, AnythingButTheThreePostsAndTheTwoSidesLeavesThePicture) {
  EXPECT_EQ(WorkPostIndex("Judge"), 0);
  EXPECT_EQ(WorkPostIndex("Inquisitor"), 1);
  EXPECT_EQ(WorkPostIndex("Rebel"), 2);
  // No index means that the caller has no picture to set, which differs from index 0, a real
  // picture.
  EXPECT_EQ(WorkPostIndex("None"), std::nullopt);
  EXPECT_EQ(WarPictureIndex(core::Sides::Royalist), 0);
  EXPECT_EQ(WarPictureIndex(core::Sides::Revolutionary), 1);
  EXPECT_EQ(WarPictureIndex(core::Sides::None), std::nullopt);
}

TEST(DestinyListing, EarnedObjectivesComeFirstInTheirCategoryAndOnlyThoseOfThePostAreListed) {
  std::vector<core::Objective> registry(5);
  // The chapters alternate and the earned entries sit in the middle, so neither registry order nor
  // a sort by chapter number would give the expected result.
  const struct {
    int Chapter;
    bool Unlocked;
    const char* Name;
  } kMade[] = {{2, false, "A"}, {1, false, "B"}, {2, true, "C"}, {1, true, "D"}, {2, false, "E"}};
  // The expected listing holds indexes into this registry. Chapter 2 owns 0, 2 and 4, and 2 is
  // earned, so it gives 2, 0, 4. Chapter 1 owns 1 and 3, and 3 is earned, so it gives 3, 1.
  for (std::size_t i = 0; i < registry.size(); ++i) {
    registry[i].SetChapter(kMade[i].Chapter);
    registry[i].SetUnlocked(kMade[i].Unlocked);
    registry[i].SetAssetName(kMade[i].Name);
  }
  // Chapter 2 comes first, as its first objective does; in each, the earned one leads and the rest keep their order.
  EXPECT_THAT(DestinyListing(registry, ""), ::testing::ElementsAre(2, 0, 4, 3, 1));

  // An objective with an empty post belongs to every post. A compound value such as
  // "JudgeInquisitor" matches a post that it contains.
  EXPECT_TRUE(BelongsToPost("", "Judge"));
  EXPECT_TRUE(BelongsToPost("JudgeInquisitor", "Judge"));
  EXPECT_FALSE(BelongsToPost("Rebel", "Judge"));
  EXPECT_TRUE(BelongsToPost("Rebel", "")) << "no post lists every objective";
}

TEST(DestinyTabs, OnlyReachedChaptersOpenAndTheirIdentifiersNameThem) {
  // Identifiers run up to Btn5 and carry the chapter counted from one. A number past the last
  // chapter or an empty string gives no chapter rather than a nearby one.
  EXPECT_EQ(TabChapter("Btn3"), 3);
  EXPECT_EQ(TabChapter("Btn6"), std::nullopt);
  EXPECT_EQ(TabChapter(""), std::nullopt);
  EXPECT_EQ(TabId(5), "Btn5");
  // Here the tab is an index counted from zero, unlike the number in its identifier. Index 1 is
  // the second tab, open in chapter 2, while index 2 needs chapter 3.
  EXPECT_TRUE(TabInteractable(1, 2));
  EXPECT_FALSE(TabInteractable(2, 2)) << "in chapter 2 the third tab is greyed";
  EXPECT_EQ(ColumnOf(core::EventCategoryEnum::FamilyFinal), DestinyColumn::FamilyFinal);
  // A category value without a column of its own falls back to Person, so such an objective still
  // has a place in the window.
  EXPECT_EQ(ColumnOf(static_cast<core::EventCategoryEnum>(9)), DestinyColumn::Person);
}

// ---- The windows, opened from the HUD of a story scene

class WorldWindowsTest : public MenuTest {
 protected:
  // A story scene of the chapter, with the hero in the post, as a loaded game reaches it.
  void Enter(int chapter, PostEnum post = PostEnum::None) {
    // The menu has to be reached before the save is made, and the save before the post is set, so
    // that the post goes into the new game's state.
    ReachMainMenu();
    // A new game of the chapter, as the name entry makes one.
    MakeSave("Anselm", chapter);
    SetPost(post);
    core::GameManager::Instance()->LoadScene("Ch1_LampProcession");
    // One loaded scene could still be the menu, so the wait also needs the HUD's button to be
    // there and to answer a press. The click in Open relies on that.
    ASSERT_TRUE(player->WaitUntil(
        [this] {
          engine::Object* button = player->Find("Hud/Bar/Buttons/DestinyButton");
          return game->World().LoadedScenes().size() == 1 && button != nullptr && player->Pressable(*button);
        },
        100'000, "the story's page"));
    player->Wait(1);
    player->TakeErrors();
  }

  // This is the controller shared with the game, so what a test changes through it is what a
  // window finds when it opens.
  static core::KeyChapterParametersController& Story() { return *core::KeyChapterParametersController::Initiate(); }

  static void SetPost(PostEnum post) {
    // The post is kept in two places, as text in the list of named parameters and as an enum in
    // KeyChapterParameters. Both are set together so that readers of either one agree.
    Story().SetKeyChapterParameterValue("Post", engine::EnumName(post));
    Story().KeyChapterParameters.SetPost(post);
  }

  static void Set(ParametersList parameter, int value) {
    core::ParametersManager& hero = *core::ParametersManager::Instance();
    // The lookup's result is dereferenced at once, so the parameter has to be one that the manager
    // holds.
    hero.SetParameterValuePermanently(*hero.GetParameterByName(parameter), value);
  }

  // The objective has to be in the current registry. A test that replaces the registries must take
  // what it needs from them first.
  static void Earn(ObjectiveEnum objective) { Story().GetObjectiveByName(objective)->SetUnlocked(true); }

  // Presses a HUD button and frames until its window stands open.
  engine::Object& Open(const std::string& button, const std::string& window) {
    // EXPECT is used here because the ASSERT macros return without a value and so do not compile
    // in a function that returns a reference.
    EXPECT_TRUE(player->Click("Hud/Bar/Buttons/" + button));
    EXPECT_TRUE(player->WaitUntil(
        [&] {
          // The name is compared, not just the presence of a window, because another window may
          // still be open when the button is pressed. Going from Destiny to Soul without closing
          // depends on this.
          engine::Object* open = core::UIManager::Initiate()->OpenedWindow();
          return open != nullptr && open->Name() == window;
        },
        120, window));
    // The extra wait lets the opening finish before a test reads texts or clicks inside the
    // window.
    player->Wait(1.5);
    return *core::UIManager::Initiate()->OpenedWindow();
  }

  std::string TextAt(engine::Object& window, const std::string& path) const {
    // The path is relative to the object passed in, so any object can serve as the root. A missing
    // object fails the test and yields an empty string instead of a null access.
    engine::Object* found = window.Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found != nullptr ? found->GetComponent<engine::Label>()->Text : std::string();
  }

  std::string PictureAt(engine::Object& window, const std::string& path) const {
    engine::Object* found = window.Find(path);
    EXPECT_NE(found, nullptr) << path;
    // The key names the image's source, which lets tests compare pictures by name, such as
    // "tab_pressed", without looking at pixels.
    return found != nullptr ? found->GetComponent<engine::Image>()->Source.Key() : std::string();
  }

  // The story page's own texts, without the HUD's.
  std::vector<std::string> PageTexts() const {
    std::vector<std::string> page;
    for (const std::string& text : player->VisibleTexts()) page.push_back(text);
    return page;
  }

  // Screenshots of a window in English, Russian and Japanese, for a look by eye.
  void ShotInThreeLanguages(const std::string& button, const std::string& window) {
    for (const auto& [language, code] : {std::pair{core::Languages::Eng, "en"}, std::pair{core::Languages::Rus, "ru"},
                                         std::pair{core::Languages::Jap, "ja"}}) {
      // The language is set before the window opens, and the window is closed again at the end of
      // the round. The next round's press therefore opens it afresh in the next language instead
      // of closing it.
      SetLanguage(language);
      Open(button, window);
      Shot(window + "_" + code);
      EXPECT_TRUE(player->Click("Hud/Bar/Buttons/" + button)) << "the same button closes it";
      player->Wait(1);
    }
    // Back to English, since the other checks compare against English texts.
    SetLanguage(core::Languages::Eng);
  }
};

TEST_F(WorldWindowsTest, TheDestinyWindowOpensOnTheChapterWithOnlyTheChaptersReachedToChoose) {
  Enter(3);
  // Earned before the window opens, so that the list is built with this objective already unlocked
  // and placed at the head of its column.
  Earn(ObjectiveEnum::Friend);
  engine::Object& window = Open("DestinyButton", "Window_Destiny");
  auto& destiny = *window.GetComponent<DestinyWindow>();
  // The hero is in chapter 3, so the window starts on Btn3 with that chapter's panel active. The
  // tabs up to it can be pressed and the fourth cannot.
  EXPECT_EQ(destiny.ActiveTabId(), "Btn3");
  EXPECT_TRUE(destiny.ChapterPanel(3)->IsActiveSelf());
  EXPECT_TRUE(player->Pressable(*window.Find("Desk/Book/LeftPage/Tabs/Tab1")));
  EXPECT_FALSE(player->Pressable(*window.Find("Desk/Book/LeftPage/Tabs/Tab4"))) << "chapter 4 is not reached";
  EXPECT_EQ(PictureAt(window, "Desk/Book/LeftPage/Tabs/Tab3"), "tab_pressed");

  // The first chapter's tab shows its objectives, the earned friend first and in full ink.
  ASSERT_TRUE(player->Click(*window.Find("Desk/Book/LeftPage/Tabs/Tab1")));
  player->Wait(1.5);
  EXPECT_EQ(destiny.ActiveTabId(), "Btn1");
  EXPECT_TRUE(player->Sees("A Friend for Life"));
  // The first child of the Person column is the first objective listed there. Checking the child
  // itself proves the order, which seeing the title somewhere on the page would not.
  engine::Object* first = destiny.Container(1, DestinyColumn::Person)->Find("Container")->Children().front();
  EXPECT_EQ(first->Find("Title")->GetComponent<engine::Label>()->Text, "A Friend for Life");
  EXPECT_EQ(first->Find("Title")->GetComponent<engine::Label>()->Tint, (engine::Color{0, 0, 0, 1}));
  // Nothing has been clicked in the list yet, so the right page must have been filled by the
  // change of tab.
  EXPECT_EQ(TextAt(window, "Desk/Book/RightPage/Detail/Name"), "A Friend for Life") << "the tab's first objective";

  // Choosing the tab already chosen changes nothing.
  ASSERT_TRUE(player->Click(*window.Find("Desk/Book/LeftPage/Tabs/Tab1")));
  player->Wait(1);
  EXPECT_EQ(destiny.ActiveTabId(), "Btn1");
  EXPECT_TRUE(destiny.ChapterPanel(1)->IsActiveSelf());
  EXPECT_TRUE(player->NoErrors());
}

TEST_F(WorldWindowsTest, KeysReachTheTabsAndTheObjectivesOfTheDestinyWindow) {
  Enter(2);
  engine::Object& window = Open("DestinyButton", "Window_Destiny");
  auto& destiny = *window.GetComponent<DestinyWindow>();
  ASSERT_TRUE(player->PressKey("Tab"));
  // The selection belongs to the world's UI system and spans the HUD and the window, which is why
  // the keys can pass from one to the other.
  engine::UiSystem& ui = engine::UiSystem::Of(game->World());
  // The window is navigated with the HUD above it: down from the HUD's button leads into the window, to the tabs or
  // to the objectives right beneath it, and up from those to the tabs.
  ASSERT_EQ(ui.Selected()->Name(), "DestinyButton");
  ASSERT_TRUE(player->PressKey("Down"));
  if (ui.Selected()->Name() == "ObjectiveElement") {
    ASSERT_TRUE(player->PressKey("Up"));
  }
  ASSERT_EQ(ui.Selected()->Name().substr(0, 3), "Tab");

  // Left to the first chapter's tab, and Enter chooses it; the selection stays on it.
  for (int step = 0; step < 4 && ui.Selected()->Name() != "Tab1"; ++step) ASSERT_TRUE(player->PressKey("Left"));
  ASSERT_TRUE(player->PressKey("Return"));
  player->Wait(1.5);
  EXPECT_EQ(destiny.ActiveTabId(), "Btn1");
  ASSERT_EQ(ui.Selected()->Name(), "Tab1");

  // Down to its objectives: the one selected is shown in the pane.
  const auto onAnObjective = [&] { return ui.Selected() != nullptr && ui.Selected()->Name() == "ObjectiveElement"; };
  for (int step = 0; step < 6 && !onAnObjective(); ++step) {
    ASSERT_TRUE(player->PressKey("Down"));
    player->Wait(0.2);
  }
  ASSERT_TRUE(onAnObjective());
  // A second step down must land on an objective again, which shows that the keys move within the
  // list and not just into it.
  ASSERT_TRUE(player->PressKey("Down"));
  player->Wait(0.2);
  ASSERT_TRUE(onAnObjective());
  EXPECT_EQ(TextAt(window, "Desk/Book/RightPage/Detail/Name"),
            ui.Selected()->Find("Title")->GetComponent<engine::Label>()->Text);
}

TEST_F(WorldWindowsTest, ADestinyWindowOfAHundredAndTwelveObjectivesListsThemAllAndReachesTheLast) {
  Enter(2);
  // All are copies of one objective and so share its category, which puts them in the Person
  // column. The copy is taken before SetRegistries replaces the registry.
  std::vector<core::Objective> many(112, *Story().GetObjectiveByName(ObjectiveEnum::Friend));
  // Titled by the objectives the content has, in turn, so that every element reads as one.
  const ObjectiveEnum kTitled[] = {
      ObjectiveEnum::Friend,        ObjectiveEnum::CuriosityObjective,   ObjectiveEnum::ActivityObjective,
      ObjectiveEnum::WillObjective, ObjectiveEnum::FamilyBondsObjective, ObjectiveEnum::Savior};
  for (std::size_t i = 0; i < many.size(); ++i) {
    many[i].SetName(kTitled[i % std::size(kTitled)]);
    // Even indexes go to chapter 1 and odd ones to chapter 2, 56 each. Every third one is earned,
    // so both chapters mix earned and unearned entries.
    many[i].SetChapter(i % 2 == 0 ? 1 : 2);
    many[i].SetUnlocked(i % 3 == 0);
  }
  // The registry is replaced before the window opens, so the window builds its lists from these
  // objectives.
  Story().SetRegistries(many, {});
  engine::Object& window = Open("DestinyButton", "Window_Destiny");
  auto& destiny = *window.GetComponent<DestinyWindow>();
  EXPECT_EQ(destiny.Objectives().size(), 112U);
  // The last of the chapter, scrolled into view, answers the pointer as the first did.
  engine::Object* panel = destiny.ChapterPanel(2);
  // Position 0 is the lower end of the scroll. The two frames after it let the layout take the new
  // position before the pointer is tested.
  panel->GetComponent<engine::ScrollView>()->SetVerticalPosition(0);
  player->Frame(2);
  // With earned entries first, the last child is the last unearned one of chapter 2. Index 111 is
  // earned, as 111 is divisible by 3, so this is index 109, titled by entry 109 % 6 = 1.
  engine::Object* last = destiny.Container(2, DestinyColumn::Person)->Find("Container")->Children().back();
  EXPECT_TRUE(player->Pressable(*last));
  ASSERT_TRUE(player->Click(*last));
  const std::string title = last->Find("Title")->GetComponent<engine::Label>()->Text;
  EXPECT_FALSE(title.empty());
  EXPECT_EQ(TextAt(window, "Desk/Book/RightPage/Detail/Name"), title);
  Shot("Window_Destiny_many");
}

TEST_F(WorldWindowsTest, TheWorkWindowShowsThePanelAndPictureOfEachPostAndTheWorkOfTheHero) {
  const struct {
    PostEnum Post;
    const char* Panel;
    const char* Picture;
  } kPosts[] = {{PostEnum::Judge, "Judge", "work_judge"},
                {PostEnum::Inquisitor, "Inquisitor", "work_examiner"},
                {PostEnum::Rebel, "Rebel", "work_tribune"}};
  Enter(4, PostEnum::Judge);
  Set(ParametersList::Authority, 7);
  for (const auto& post : kPosts) {
    // The post changes while the scene stays loaded. Each round opens the window anew and closes
    // it at the end, so the panel and picture are chosen again for the new post.
    SetPost(post.Post);
    engine::Object& window = Open("WorkButton", "Window_Work");
    for (const char* panel : {"Judge", "Inquisitor", "Rebel"}) {
      // Both sides are compared for equality, so the post's own panel must be active and the other
      // two inactive.
      EXPECT_EQ(window.Find(std::string("Desk/Book/LeftPage/") + panel)->IsActiveSelf(),
                std::string(panel) == post.Panel)
          << post.Panel;
    }
    EXPECT_EQ(PictureAt(window, "Desk/Book/LeftPage/Picture/Image"), post.Picture);
    EXPECT_EQ(TextAt(window, "Desk/Book/RightPage/Rows/Authority/Value"), "7");
    EXPECT_FALSE(TextAt(window, "Desk/Book/RightPage/Rows/Authority/Name").empty());
    ASSERT_TRUE(player->Click("Hud/Bar/Buttons/WorkButton"));
    player->Wait(1);
  }
  EXPECT_TRUE(player->NoErrors());
}

TEST_F(WorldWindowsTest, TheEmpireWindowsPictureFollowsTheProvinceAndTheProvostLeavesInTheWar) {
  Enter(4);
  // The values fall on different stages of the tables: Prosperity 8 gives fields 3 and Order 10
  // gives walls 4. GWrath 5 has no stage, so the left frame keeps the picture it already had.
  Set(ParametersList::Prosperity, 8);
  Set(ParametersList::Order, 10);
  Set(ParametersList::GWrath, 5);
  engine::Object& window = Open("EmpireButton", "Window_Empire");
  EXPECT_EQ(PictureAt(window, "Desk/Book/LeftPage/Province/Fields"), "empire_fields_3");
  EXPECT_EQ(PictureAt(window, "Desk/Book/LeftPage/Province/Walls"), "empire_walls_4");
  EXPECT_EQ(PictureAt(window, "Desk/Book/LeftPage/Province/Lamps"), "empire_lamps_4");
  EXPECT_EQ(PictureAt(window, "Desk/Book/LeftPage/Province/FrameLeft"), "empire_frame_left_2") << "wrath 5 leaves it";
  EXPECT_TRUE(player->Sees("Eudo Marrin"));
  EXPECT_TRUE(player->Sees("No one")) << "no viceroy yet";
  EXPECT_TRUE(player->Sees("The Empire"));
  ASSERT_TRUE(player->Click("Hud/Bar/Buttons/EmpireButton"));
  player->Wait(1);

  // Chapter 5 is the war. The window has been closed, and the next opening reads the new chapter
  // without the scene being loaded again.
  core::GameManager::Instance()->SetChapter(5);
  engine::Object& war = Open("EmpireButton", "Window_Empire");
  EXPECT_EQ(TextAt(war, "Desk/Book/LeftPage/Provost/Name"), "—");
  // The portrait's object stays in the tree and just its image component is disabled, so the
  // lookup still finds it.
  EXPECT_FALSE(war.Find("Desk/Book/LeftPage/Provost/Portrait/Image")->GetComponent<engine::Image>()->IsEnabled());
  EXPECT_TRUE(player->NoErrors());
}

TEST_F(WorldWindowsTest, TheHomeWindowNamesTheHeirUntilTheHouseBreaksApart) {
  Enter(4);
  // The heir is stored as a number, and 2 stands for the person checked below.
  Set(ParametersList::Heir, 2);
  engine::Object& window = Open("HomeButton", "Window_Home");
  EXPECT_FALSE(TextAt(window, "Desk/Book/RightPage/Family/Heir/Value").empty());
  EXPECT_EQ(window.GetComponent<HomeWindowController>()->HeirPerson()->Name(), core::CharacterList::GloriaMoretti);
  EXPECT_TRUE(window.Find("Desk/Book/RightPage/Family")->IsActiveInHierarchy());
  ASSERT_TRUE(player->Click("Hud/Bar/Buttons/HomeButton"));
  player->Wait(1);

  Earn(ObjectiveEnum::СемьяРаспалась);
  engine::Object& broken = Open("HomeButton", "Window_Home");
  // The hierarchy check also holds when a parent of the row is switched off, so it does not matter
  // whether the row or the whole family block is hidden.
  EXPECT_FALSE(broken.Find("Desk/Book/RightPage/Family/Heir")->IsActiveInHierarchy());
  EXPECT_TRUE(player->Sees("The House Divided"));
  EXPECT_EQ(PictureAt(broken, "Desk/Book/LeftPage/Picture/Image"), "home_broken");
  EXPECT_TRUE(player->NoErrors());
}

TEST_F(WorldWindowsTest, AMapPlaceShowsItsTaleOnATapAndHidesItOnTheNext) {
  Enter(4);
  engine::Object& window = Open("MapButton", "Window_Map");
  engine::Object& weir = *window.Find("Desk/Book/LeftPage/Map/Places/Weir");
  ASSERT_TRUE(player->Click(weir));
  player->Wait(0.5);
  EXPECT_TRUE(player->Sees("A bar of stones across the Sallen. Every salt barge is hauled up it by hand, and pays."));
  // The path starts at the place itself, so this reads that place's own seal. Text and seal change
  // together on both taps.
  EXPECT_EQ(PictureAt(weir, "Seal"), "map_mark_lit");
  ASSERT_TRUE(player->Click(weir));
  player->Wait(0.5);
  EXPECT_FALSE(player->Sees("A bar of stones across the Sallen. Every salt barge is hauled up it by hand, and pays."));
  EXPECT_EQ(PictureAt(weir, "Seal"), "map_mark");
  EXPECT_TRUE(player->NoErrors());
}

TEST_F(WorldWindowsTest, AGamepadReachesAPlaceOfTheMapAndTellsOfIt) {
  Enter(4);
  Open("MapButton", "Window_Map");
  player->PlugInGamepad();
  ASSERT_TRUE(player->PressButton("back"));
  engine::UiSystem& ui = engine::UiSystem::Of(game->World());
  const auto onAPlace = [&] {
    const engine::Object* selected = ui.Selected();
    // A place is recognised by its component, because the places carry different names.
    return selected != nullptr && selected->GetComponent<MapAreaItemBehaviour>() != nullptr;
  };
  for (int step = 0; step < 6 && !onAPlace(); ++step) {
    ASSERT_TRUE(player->PressButton("dpdown"));
    player->Wait(0.2);
  }
  ASSERT_TRUE(onAPlace());
  // The place is held by reference from here on, so both presses are checked against the same one.
  auto& place = *ui.Selected()->GetComponent<MapAreaItemBehaviour>();
  ASSERT_TRUE(player->PressButton("a"));
  player->Wait(0.5);
  EXPECT_TRUE(place.isShowingNotification);
  // The key of the tale is built from the object's name: Weir would give "Map.Weir.Text". Renaming
  // a place's object therefore changes which text is looked up.
  EXPECT_TRUE(player->Sees(core::Translate(game->World(), "Map." + place.GetObject().Name() + ".Text")));
  ASSERT_TRUE(player->PressButton("a"));
  player->Wait(0.5);
  EXPECT_FALSE(place.isShowingNotification);
}

TEST_F(WorldWindowsTest, TheRisingsWindowShowsTheSideTakenAndTheCrownWhenBothAreEarned) {
  Enter(5);
  engine::Object& window = Open("InsurrectionButton", "Window_Insurrection");
  EXPECT_TRUE(player->Sees("You have taken no side yet"));
  // With no side taken the icon is drawn in black at half opacity, in contrast to the full ink of
  // something earned.
  EXPECT_EQ(window.Find("Desk/Book/LeftPage/NoSide/Icon")->GetComponent<engine::Image>()->Tint,
            (engine::Color{0, 0, 0, 0.5F}));
  ASSERT_TRUE(player->Click("Hud/Bar/Buttons/InsurrectionButton"));
  player->Wait(1);

  // Both sides' objectives are earned, and the Crown takes precedence over the other one.
  Earn(ObjectiveEnum::Мятежник);
  Earn(ObjectiveEnum::ЗащитникИмперии);
  Open("InsurrectionButton", "Window_Insurrection");
  EXPECT_TRUE(player->Sees("You stand with the Crown"));
  EXPECT_TRUE(player->Sees("With the Crown")) << "its objective's row, in full ink";
  EXPECT_TRUE(player->NoErrors());
}

TEST_F(WorldWindowsTest, TheWarWindowWhereTheStoryPlacesItShowsTheBannerOfTheHerosSide) {
  Enter(5);
  Story().KeyChapterParameters.SetSide(core::Sides::Revolutionary);
  // This window is shown by its path instead of a HUD button, so the Open helper does not apply
  // and the opened window is fetched by hand.
  core::UIManager::Initiate()->Show(nullptr, "screens/windows/Window_War", nullptr);
  player->Wait(1);
  engine::Object& window = *core::UIManager::Initiate()->OpenedWindow();
  // The revolutionary side has picture index 1, which is this banner.
  EXPECT_EQ(PictureAt(window, "Desk/Book/LeftPage/Picture/Image"), "war_commons");
  EXPECT_FALSE(TextAt(window, "Desk/Book/RightPage/Rows/Army/Name").empty());
  Shot("Window_War_en");
  EXPECT_TRUE(player->NoErrors());
}

TEST_F(WorldWindowsTest, TheChapterPanelSetsItsGaugesToTheHeroAndNamesThePost) {
  Enter(4, PostEnum::Rebel);
  Set(ParametersList::Justice, 6);
  engine::World& world = game->World();
  // A page of the story lays it where it needs it; here, over the dialogs.
  engine::Object& dialogs = core::UIManager::Initiate()->DialogCanvas->GetObject();
  // The panel is not a window that the UI manager opens. It is instantiated as a child of the
  // dialog canvas, and it needs frames to run before its values can be read.
  engine::Object& panel =
      engine::ContentAccess::Of(world).Trees->Instantiate(world, "screens/windows/ChapterPanel", &dialogs);
  player->Frame(2);
  EXPECT_EQ(panel.Find("Rows/Justice/SimpleSlider")->GetComponent<engine::Slider>()->Value, 6);
  // The post's enum name and its shown name differ: Rebel reads as "Tribune".
  EXPECT_EQ(panel.Find("Post/Value")->GetComponent<engine::Label>()->Text, "Tribune");
  EXPECT_TRUE(player->NoErrors());
}

TEST_F(WorldWindowsTest, GoingFromWindowToWindowAndBackLeavesTheStoryOnTheSamePage) {
  Enter(5);
  // Taken with no window open, and compared after the last one has closed, so that both lists
  // describe the same state.
  const std::vector<std::string> before = PageTexts();
  Open("DestinyButton", "Window_Destiny");
  // Pressed while the previous window is still open, so one window has to give way to the next
  // without a close in between.
  Open("SoulButton", "Window_Soul");
  EXPECT_TRUE(player->Sees("A lamp burns in every house of Vostel. What it lights in you is yours to keep."));
  Open("EmpireButton", "Window_Empire");
  ASSERT_TRUE(player->Click("Hud/Bar/Buttons/EmpireButton"));
  player->Wait(1.5);
  EXPECT_EQ(core::UIManager::Initiate()->OpenedWindow(), nullptr);
  EXPECT_EQ(PageTexts(), before);
  EXPECT_TRUE(player->NoErrors());
}

TEST_F(WorldWindowsTest, EveryWindowIsLookedAtInEnglishRussianAndJapanese) {
  Enter(5, PostEnum::Judge);
  // Gives the Destiny window an earned objective to draw beside the unearned ones.
  Earn(ObjectiveEnum::Friend);
  ShotInThreeLanguages("DestinyButton", "Window_Destiny");
  ShotInThreeLanguages("EmpireButton", "Window_Empire");
  ShotInThreeLanguages("WorkButton", "Window_Work");
  ShotInThreeLanguages("SoulButton", "Window_Soul");
  ShotInThreeLanguages("HomeButton", "Window_Home");
  ShotInThreeLanguages("MapButton", "Window_Map");
  ShotInThreeLanguages("InsurrectionButton", "Window_Insurrection");
  EXPECT_TRUE(player->NoErrors());
}

}  // namespace
}  // namespace windows::testing
