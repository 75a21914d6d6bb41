/*
 * Drives the input manager's stack of contexts and checks which contexts are active, which item is
 * selected and what is logged. Requests such as ActivateContext are queued, so a test asks first,
 * steps a frame with Frame and then reads the stack. SelectOnSwitch or a position decides which
 * item gets the selection, and also whether the context below stays active. The later tests cover
 * cancelling, saved contexts, clearing everything and a second manager.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "input/input_action_ids.h"
#include "input/navigation_fixture.h"
#include "support/log_capture.h"

namespace input::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Lists the order indexes in the sequence in which the context holds its items, so a result of 1,
// 3, 3, 5 would show sorted items with a duplicate kept.
std::vector<int> Orders(const TirelContext& context) {
  std::vector<int> orders;
  for (const TirelControlItem* item : context.Items()) orders.push_back(item->orderIndex);
  return orders;
}

class ContextStackTest : public NavigationTest {
 protected:
  // Contexts A, B and C with a column of three items each, side by side.
  void ThreeScreens() {
    // The order indexes equal the positions in each column, so a[2] is both position 2 and order
    // index 2 until a test adds another item. The frame at the end lets the queued items join.
    a = Column("A", {0, 1, 2}, 100);
    b = Column("B", {0, 1, 2}, 500);
    c = Column("C", {0, 1, 2}, 900);
    Frame();
  }
  // Dereferences the lookup without a check, so it may be used only for a context that exists.
  TirelContext& Context(const std::string& name) const { return *manager->FindContext(name); }

  std::vector<TirelControlItem*> a;
  std::vector<TirelControlItem*> b;
  std::vector<TirelControlItem*> c;
};

TEST_F(ContextStackTest, ItemsAreHeldByOrderIndexAndActivationTakesAPositionAmongThem) {
  TirelControlItem& five = ItemButton("Five", "A", 5);
  TirelControlItem& one = ItemButton("One", "A", 1);
  TirelControlItem& three = ItemButton("Three", "A", 3);
  // Shares order index 3 with the item before it. Equal indexes keep their order of creation, so
  // 5, 1, 3, 3 ends as One, Three, AlsoThree, Five.
  TirelControlItem& alsoThree = ItemButton("AlsoThree", "A", 3);
  // Queued: nothing joins before the manager's pass.
  EXPECT_THAT(Orders(Context("A")), IsEmpty());
  Frame();
  EXPECT_THAT(Context("A").Items(), ElementsAre(&one, &three, &alsoThree, &five));

  manager->ActivateContext("A", 0);
  Frame();
  EXPECT_EQ(Selected(), ObjectOf(&one));
  // A position, not an order index: the third item.
  manager->ActivateContext("A", 2);
  Frame();
  EXPECT_EQ(Selected(), ObjectOf(&alsoThree));
  // The query answers with the item's order index, not its position: position 2 was asked for, and
  // the item there has order index 3.
  EXPECT_EQ(manager->GetSelectedOrderIndexInContext("A"), 3);

  testing_support::LogCapture log;
  // There are four items, so position 7 finds none. The miss is logged, yet the context stays
  // active.
  manager->ActivateContext("A", 7);
  Frame();
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Can't find item with index 7 in context 'A'")));
  EXPECT_TRUE(manager->ContextIsActive("A"));
  (void)three;
  (void)five;
}

TEST_F(ContextStackTest, LastReturnsToTheRememberedOrderIndexEvenAfterItemsCameBeforeIt) {
  ThreeScreens();
  manager->ActivateContext("A", 2);
  Frame();
  manager->ActivateContext("B", SelectOnSwitch::Default);
  Frame();
  EXPECT_FALSE(manager->ContextIsActive("A"));
  EXPECT_EQ(Selected(), ObjectOf(b[0]));
  // A new first item of A moves every position on by one.
  ItemButton("Earlier", "A", -1);
  Frame();
  // The remembered item now stands at position 3, behind Earlier with its -1. Returning to
  // position 2 would select a[1]; going by order index 2 still finds a[2].
  manager->ActivateContext("A", SelectOnSwitch::Last);
  Frame();
  EXPECT_EQ(Selected(), ObjectOf(a[2]));
  // A was still in the stack under B, so going back to it closed B instead of adding a second
  // entry for A.
  EXPECT_THAT(manager->ContextStack(), ElementsAre("A"));

  // Nothing clears the selection and leaves the context below working beside the new top.
  manager->ActivateContext("C", SelectOnSwitch::Nothing);
  Frame();
  EXPECT_TRUE(manager->ContextIsActive("A"));
  EXPECT_TRUE(manager->ContextIsActive("C"));
  // The top gives the selection to its current item; the one below keeps its own for later.
  EXPECT_EQ(Selected(), ObjectOf(c[0]));
  EXPECT_EQ(manager->GetSelectedOrderIndexInContext("A"), 2);
  // Cancel closes C, the top. A is on top again and takes the selection back to the item it had
  // kept.
  manager->PressedCancelButton();
  Frame();
  EXPECT_THAT(manager->ContextStack(), ElementsAre("A"));
  EXPECT_EQ(Selected(), ObjectOf(a[2]));
}

TEST_F(ContextStackTest, OnlyTheTopOfTwoActiveContextsGivesTheSelectionBack) {
  // Whatever order the contexts are kept in, the one under does not take the selection from the one on top.
  const auto under = Column("Under", {0, 1}, 100);
  const auto over = Column("Over", {0, 1}, 600);
  manager->ActivateContext("Under", 1);
  Frame();
  manager->ActivateContext("Over", SelectOnSwitch::Nothing);
  // Several frames give the lower context repeated chances to take the selection, which a single
  // frame might not show.
  Frame(3);
  EXPECT_EQ(Selected(), ObjectOf(over[0]));
  // Navigation moves within the top context, from item 0 to item 1, while the lower one keeps its
  // order index 1.
  ASSERT_TRUE(player.PressKey("Down"));
  EXPECT_EQ(Selected(), ObjectOf(over[1]));
  EXPECT_EQ(manager->GetSelectedOrderIndexInContext("Under"), 1);
}

TEST_F(ContextStackTest, ASwitchToAContextInTheStackClosesEverythingAboveIt) {
  ThreeScreens();
  // All three requests are queued for the same frame and each opens above the one before. With
  // Default the contexts below become inactive, unlike with Nothing, but they stay in the stack.
  for (const char* name : {"A", "B", "C"}) manager->ActivateContext(name, SelectOnSwitch::Default);
  Frame();
  EXPECT_THAT(manager->ContextStack(), ElementsAre("A", "B", "C"));
  EXPECT_FALSE(manager->ContextIsActive("A"));
  EXPECT_FALSE(manager->ContextIsActive("B"));

  // The expected line is looked for at Debug level, so both the log and the capture are set to it.
  // The level is put back to Info before the checks, so a failing one can't leave it changed.
  engine::SetLogLevel(engine::LogLevel::Debug);
  testing_support::LogCapture log(engine::LogLevel::Debug);
  manager->ActivateContext("A", SelectOnSwitch::Default);
  Frame();
  engine::SetLogLevel(engine::LogLevel::Info);
  EXPECT_THAT(log.Lines(), ::testing::Contains(HasSubstr("Reset to Context: A")));
  EXPECT_THAT(manager->ContextStack(), ElementsAre("A"));
  EXPECT_TRUE(manager->ContextIsActive("A"));
  EXPECT_FALSE(manager->ContextIsActive("B"));
  EXPECT_FALSE(manager->ContextIsActive("C"));
  // Activity shows on the controls too: items of the active context navigate explicitly, while
  // those of a closed one have navigation switched off.
  EXPECT_EQ(a[0]->GetObject().GetComponent<engine::Selectable>()->Navigation, engine::NavigationMode::Explicit);
  EXPECT_EQ(c[0]->GetObject().GetComponent<engine::Selectable>()->Navigation, engine::NavigationMode::None);

  // A screen passed on the way down whose controls have gone with it is not woken, and so finds nothing to miss.
  for (const char* name : {"B", "C"}) manager->ActivateContext(name, SelectOnSwitch::Default);
  Frame();
  // The pointers in b must not be followed after this loop, because their objects are destroyed.
  for (TirelControlItem* item : b) world.Destroy(item->GetObject());
  Frame();
  manager->ActivateContext("A", SelectOnSwitch::Last);
  Frame();
  EXPECT_THAT(manager->ContextStack(), ElementsAre("A"));
  EXPECT_TRUE(player.NoErrors());
}

TEST_F(ContextStackTest, RequestsOfAFrameRunByPriorityAndAnUnknownNameIsDroppedAlone) {
  ThreeScreens();
  testing_support::LogCapture log;
  // Asked for in the reverse of the order they run in, since the lowest number goes first: A at 1,
  // Nowhere at 3, B at 5. That gives the stack A, B, and the failed request in the middle does not
  // stop the one after it.
  manager->ActivateContext("B", SelectOnSwitch::Default, 5);
  manager->ActivateContext("Nowhere", SelectOnSwitch::Default, 3);
  manager->ActivateContext("A", SelectOnSwitch::Default, 1);
  Frame();
  EXPECT_THAT(manager->ContextStack(), ElementsAre("A", "B"));
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Context 'Nowhere' is not exist.")));
  // The queue is empty afterwards.
  Frame();
  EXPECT_THAT(manager->ContextStack(), ElementsAre("A", "B"));
  EXPECT_THAT(log.Take(), IsEmpty());

  // Equal priorities keep the order in which they were asked.
  manager->ActivateContext("C", SelectOnSwitch::Default);
  // C opens first, making A, B, C, and then A closes both above it. Run the other way round, the
  // two requests would leave A, C.
  manager->ActivateContext("A", SelectOnSwitch::Default);
  Frame();
  EXPECT_THAT(manager->ContextStack(), ElementsAre("A"));
}

TEST_F(ContextStackTest, CancelSavingAndSelectionRequests) {
  ThreeScreens();
  // With one context open, cancel has nowhere to go.
  manager->ActivateContext("A", SelectOnSwitch::Default, 0, /*savePreviousContext=*/true);
  Frame();
  // No context was open before A, and the saved name is then GameMainContext.
  EXPECT_EQ(manager->SavedContext(), "GameMainContext");
  manager->PressedCancelButton();
  Frame();
  EXPECT_THAT(manager->ContextStack(), ElementsAre("A"));

  manager->ActivateContext("B", SelectOnSwitch::Default, 0, /*savePreviousContext=*/true);
  Frame();
  EXPECT_EQ(manager->SavedContext(), "A");
  // C is opened without saving, so A remains the saved context. Returning therefore closes both C
  // and B, where a cancel would have closed C alone.
  manager->ActivateContext("C", SelectOnSwitch::Default);
  Frame();
  manager->ReturnToSavedContext();
  Frame();
  EXPECT_THAT(manager->ContextStack(), ElementsAre("A"));

  manager->ActivateContext("B", SelectOnSwitch::Default);
  Frame();
  manager->SelectItemInContext("B", 2);
  Frame();
  EXPECT_EQ(Selected(), ObjectOf(b[2]));
  testing_support::LogCapture log;
  // A is in the stack but under B. The request is refused with a message and the selection stays
  // where it was.
  manager->SelectItemInContext("A", 1);
  Frame();
  EXPECT_THAT(log.Take(),
              ElementsAre(HasSubstr("Cen't select Item, because specified context isn't on top of stack: A")));
  EXPECT_EQ(Selected(), ObjectOf(b[2]));
}

TEST_F(ContextStackTest, ReachabilityAndQueriesOfContextsThatDoNotExist) {
  manager->AddContext({.contextName = "Menu", .isButtonsControlled = true});
  manager->AddContext({.contextName = "Overlay"});
  manager->AddContext({.contextName = "Dialog", .isButtonsControlled = true});
  // Nothing keeps the contexts below in place and these contexts have no items, so reachability
  // here depends on the stack and the isButtonsControlled flag.
  manager->ActivateContext("Menu", SelectOnSwitch::Nothing);
  manager->ActivateContext("Overlay", SelectOnSwitch::Nothing);
  Frame();
  // The topmost buttons-controlled context is the one the buttons reach, through any that are not.
  EXPECT_TRUE(manager->ContextInStackAndReachable("Menu"));
  EXPECT_FALSE(manager->ContextInStackAndReachable("Overlay"));
  // Dialog is buttons-controlled and now lies above Menu, so the buttons stop at it and no longer
  // reach Menu.
  manager->ActivateContext("Dialog", SelectOnSwitch::Nothing);
  Frame();
  EXPECT_FALSE(manager->ContextInStackAndReachable("Menu"));
  EXPECT_TRUE(manager->ContextInStackAndReachable("Dialog"));
  EXPECT_FALSE(manager->ContextInStackAndReachable("A"));

  testing_support::LogCapture log;
  EXPECT_FALSE(manager->ContextIsActive("Ghost"));
  EXPECT_FALSE(manager->ContextIsClickOnSelect("Ghost"));
  EXPECT_FALSE(manager->ContextIsButtonControlled("Ghost"));
  // An unknown context gives -1 here and false in the queries above. None of these calls, nor the
  // deactivation below, changes the stack.
  EXPECT_EQ(manager->GetSelectedOrderIndexInContext("Ghost"), -1);
  manager->DeactivateSubContext("Ghost");
  EXPECT_THAT(log.Take(), ::testing::Each(HasSubstr("There is no context 'Ghost'")));
  EXPECT_THAT(manager->ContextStack(), ElementsAre("Menu", "Overlay", "Dialog"));
}

TEST_F(ContextStackTest, ClearingDeactivatesEverythingAndRemakesTheAuthoredContexts) {
  // Kept survives a clear and Fresh is remade by it. Named, used further down, is not in this list
  // and comes into being when its item asks for it.
  const std::vector<ContextStruct> authored{{.contextName = "Kept", .doNotDestroyOnClear = true},
                                            {.contextName = "Fresh"}};
  // The clear remakes contexts from these settings. The manager is already running when they are
  // set, so the loop below adds the contexts by hand this first time.
  manager->conSettings = engine::Asset<TirelContextSettings>(
      "contexts", std::make_shared<TirelContextSettings>(TirelContextSettings{authored}));
  for (const ContextStruct& each : authored) manager->AddContext(each);
  int kept = 0;
  int fresh = 0;
  int named = 0;
  // The caller holds the returned connection until the test ends. The counter is captured by
  // reference and so must outlive it.
  const auto counted = [&](TirelControlItem& item, int& clicks) {
    return item.GetObject().GetComponent<engine::Button>()->OnClick.AddListener([&clicks] { ++clicks; });
  };
  TirelControlItem& keptItem = ItemButton("Kept", "Kept", 0, InputActionIds::Y_Button);
  TirelControlItem& freshItem = ItemButton("Fresh", "Fresh", 0, InputActionIds::Y_Button);
  TirelControlItem& namedItem = ItemButton("Named", "Named", 0, InputActionIds::Y_Button);
  const engine::Connection c1 = counted(keptItem, kept);
  const engine::Connection c2 = counted(freshItem, fresh);
  const engine::Connection c3 = counted(namedItem, named);
  manager->ActivateContext("Kept", SelectOnSwitch::Nothing);
  manager->ActivateContext("Fresh", SelectOnSwitch::Nothing);
  // With Nothing, each lower context stays active. All three items listen to the same button, so
  // one press counts once for each.
  manager->ActivateContext("Named", SelectOnSwitch::Nothing);
  Frame();
  player.PlugInGamepad();
  ASSERT_TRUE(player.PressButton("y"));
  EXPECT_EQ(std::vector({kept, fresh, named}), std::vector({1, 1, 1}));

  // A request still queued is dropped with the rest.
  manager->ActivateContext("Kept", 0);
  manager->ClearAllContexts();
  EXPECT_THAT(manager->ContextStack(), IsEmpty());
  Frame();
  EXPECT_THAT(manager->ContextStack(), IsEmpty());
  for (const char* name : {"Kept", "Fresh", "Named"}) EXPECT_FALSE(manager->ContextIsActive(name)) << name;
  // The kept context has its items and subscriptions; the authored one is made anew; one made on first use keeps
  // its items, without their subscriptions.
  EXPECT_THAT(manager->FindContext("Kept")->Items(), ElementsAre(&keptItem));
  EXPECT_THAT(manager->FindContext("Fresh")->Items(), IsEmpty());
  EXPECT_THAT(manager->FindContext("Named")->Items(), ElementsAre(&namedItem));
  for (const char* name : {"Kept", "Fresh", "Named"}) manager->ActivateContext(name, SelectOnSwitch::Nothing);
  Frame();
  ASSERT_TRUE(player.PressButton("y"));
  // Kept goes from 1 to 2. Fresh stays at 1 because its new context holds no items, and Named
  // stays at 1 because its item is held but no longer subscribed.
  EXPECT_EQ(std::vector({kept, fresh, named}), std::vector({2, 1, 1}));
}

TEST_F(ContextStackTest, AManagerMadeLaterTakesItselfAwayAndTheFirstGoesOn) {
  TirelControlItem& item = ItemButton("Item", "A", 0, InputActionIds::Y_Button);
  int clicks = 0;
  const engine::Connection counting =
      item.GetObject().GetComponent<engine::Button>()->OnClick.AddListener([&clicks] { ++clicks; });
  // Remembered before MakeManager is called, to compare with the instance afterwards.
  TirelInputManager* first = manager;
  // The later manager's object is expected to be destroyed within the frame, so a handle is kept
  // to ask about it.
  const engine::Handle<engine::Object> later(&MakeManager({}, "LaterScene").GetObject());
  manager->ActivateContext("A", 0);
  Frame();
  EXPECT_FALSE(later.IsAlive());
  EXPECT_EQ(TirelInputManager::Instance(), first);
  player.PlugInGamepad();
  ASSERT_TRUE(player.PressButton("y"));
  // Exactly one click: the item's subscription outlived the second manager's removal and was not
  // doubled by it.
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace input::testing
