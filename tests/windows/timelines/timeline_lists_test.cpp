/*
 * Checks how two timeline controllers fill a scroll view's content with rows: one lists the
 * unlocked objectives under year headers as soon as it is active, the other makes an entry per
 * call and drops them all on a tab broadcast. Each test builds its object tree by hand under an
 * inactive root, passes the templates and the scroll view to a small subclass through Use, and
 * activates the root last. Frames and waits then drive the controller, and the content's children
 * are what gets compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/world/world.h"
#include "windows/books/book_fixture.h"
#include "windows/timelines/timeline_events.h"
#include "windows/timelines/timelines.h"

namespace windows::testing {
namespace {

// The interlude's timeline as its template lays it out: a scroll view whose content takes copies of a year's header
// and of an entry.
class LaidOutInterlude : public InterludeTimelineController {
 public:
  static void Describe(engine::TypeBuilder<LaidOutInterlude>& type) { type.Base<InterludeTimelineController>(); }
  // Fills the inherited members with the addresses of components the test owns, so it has to run
  // before the controller is activated.
  void Use(TimelineComponent& entry, TimelineYearComponent& year, engine::ScrollView& scroll) {
    _timelineComponent = &entry;
    _timelineYear = &year;
    _scroll = &scroll;
  }
};

// Takes an entry template but no year header, since this list is built from entries alone.
class LaidOutDestiny : public Destiny_Timeline {
 public:
  static void Describe(engine::TypeBuilder<LaidOutDestiny>& type) { type.Base<Destiny_Timeline>(); }
  void Use(TimelineComponent& entry, engine::ScrollView& scroll) {
    _timelineComponent = &entry;
    _scroll = &scroll;
  }
};

class TimelineListsTest : public BookTest {
 protected:
  // Every object gets a RectTransform, which the tests later read back from the content object to
  // assign it to the scroll view and to check its height.
  engine::Object& Make(const std::string& name, engine::Object* parent) {
    engine::Object& object = game->World().CreateObject(name, parent);
    object.AddComponent<engine::RectTransform>();
    return object;
  }
  engine::Label& LabelOn(const std::string& name, engine::Object& parent) {
    return *Make(name, &parent).AddComponent<engine::Label>();
  }

  void Earn(core::ObjectiveEnum name, const char* date, int year) {
    core::Objective* objective = Objective(name);
    objective->SetUnlocked(true);
    objective->UnlockInfo = {date, year};
  }

  // The shown headers and entries, by their texts.
  std::vector<std::string> Shown(engine::Object& content) {
    // Rows come out in child order, so comparing the result checks both which rows are shown and
    // their sequence. Hidden rows are skipped by their own active flag.
    std::vector<std::string> shown;
    for (engine::Object* row : content.Children()) {
      if (!row->IsActiveSelf()) continue;
      if (auto* year = row->GetComponent<TimelineYearComponent>()) shown.push_back(year->Value.Get()->Text);
      if (auto* entry = row->GetComponent<TimelineComponent>()) shown.push_back(entry->TimelineEventNameKey());
    }
    return shown;
  }
};

TEST_F(TimelineListsTest, ListsTheChapterOnceAndShowsItsRowsOneByOne) {
  // The later objective is earned first, so the expected order cannot come from the order of these
  // calls. Nor can it come from comparing the dates as text, which would put "01/03/2027" before
  // "12/30/2026".
  Earn(core::ObjectiveEnum::Friend, "01/03/2027 10:00:00", 1124);
  Earn(core::ObjectiveEnum::CuriosityObjective, "12/30/2026 10:00:00", 1123);
  engine::Object& root = game->World().CreateObject("Interlude");
  root.SetActive(false);
  root.AddComponent<engine::Canvas>();
  engine::Object& templates = Make("Templates", &root);
  // Inactive in its own right, so the template originals stay hidden once the root is activated;
  // the copies go under the content instead.
  templates.SetActive(false);
  engine::Object& year = Make("Year", &templates);
  auto* header = year.AddComponent<TimelineYearComponent>();
  header->Value = &LabelOn("Value", year);
  auto* entry = Make("Entry", &templates).AddComponent<TimelineComponent>();
  engine::Object& scrollObject = Make("Scroll", &root);
  auto* scroll = scrollObject.AddComponent<engine::ScrollView>();
  engine::Object& content = Make("Content", &scrollObject);
  scroll->Content = content.GetComponent<engine::RectTransform>();
  root.AddComponent<LaidOutInterlude>()->Use(*entry, *header, *scroll);
  root.SetActive(true);

  player->Frame();
  // Two year headers and two entries exist after the first frame, and the content already has the
  // height of all four, although only the first header is active.
  EXPECT_EQ(content.ChildCount(), 4U);
  EXPECT_FLOAT_EQ(content.GetComponent<engine::RectTransform>()->SizeDelta.Y, 4 * kTimelineRowStep);
  EXPECT_EQ(Shown(content), (std::vector<std::string>{"1123"}));
  player->Wait(0.5);
  EXPECT_EQ(Shown(content).size(), 2U);
  player->Wait(1.1);
  EXPECT_EQ(Shown(content), (std::vector<std::string>{"1123", "CuriosityObjective.Title", "1124", "Friend.Title"}));
  for (engine::Object* row : content.Children()) {
    if (auto* shownEntry = row->GetComponent<TimelineComponent>()) {
      EXPECT_EQ(shownEntry->GetGameEvent(), nullptr) << "the interlude shows its items without keeping them";
    }
  }
}

}  // namespace
}  // namespace windows::testing

namespace windows::testing {
namespace {

// Activation alone must leave the content empty here, unlike the interlude's list.
TEST_F(TimelineListsTest, TheDestinysListsMakeEntriesOnlyWhenAskedAndClearThemOnATabChange) {
  engine::Object& root = game->World().CreateObject("Destiny");
  root.SetActive(false);
  root.AddComponent<engine::Canvas>();
  engine::Object& templates = Make("Templates", &root);
  templates.SetActive(false);
  auto* entry = Make("Entry", &templates).AddComponent<TimelineComponent>();
  engine::Object& scrollObject = Make("Scroll", &root);
  auto* scroll = scrollObject.AddComponent<engine::ScrollView>();
  engine::Object& content = Make("Content", &scrollObject);
  scroll->Content = content.GetComponent<engine::RectTransform>();
  auto* lists = root.AddComponent<LaidOutDestiny>();
  lists->Use(*entry, *scroll);
  root.SetActive(true);
  player->Frame();
  EXPECT_EQ(content.ChildCount(), 0U);

  TimeLineItem item;
  item.Name = "Friend";
  lists->CreateTimelineComponent(item);
  // The same item again still makes a second entry: duplicates are not merged.
  lists->CreateTimelineComponent(item);
  EXPECT_EQ(lists->Entries().size(), 2U);
  EXPECT_EQ(lists->Entries().front()->TimelineEventNameKey(), "Friend.Title");
  game->World().GetMessenger().Broadcast(kTabButtonClick, 2);
  // The list and the content's children are checked only after a frame, so the clearing need not
  // finish within the broadcast.
  player->Frame();
  EXPECT_TRUE(lists->Entries().empty());
  EXPECT_EQ(content.ChildCount(), 0U);
}

}  // namespace
}  // namespace windows::testing
