#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/story/objective.h"
#include "engine/content/assets.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/picture.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/component.h"
#include "engine/world/references.h"
#include "engine/world/routine.h"
#include "windows/hud_windows/world_window.h"

namespace narrative {
class ButtonsPanelFadeAnimator;
class ButtonsPanelFadeOutAnimator;
}  // namespace narrative

namespace windows {

class ObjectiveConditionComponent;

// ---- The destiny window's rules, over plain values

// The five category columns of a chapter's panel, in the order the window lists its containers.
enum class DestinyColumn { Person, Family, Work, Final, FamilyFinal };

// Where an objective of a category goes: its own column, or the person column for a category outside the five.
DestinyColumn ColumnOf(core::EventCategoryEnum category);
// Whether an objective belongs to the hero's post: it names none, or its posts contain the post's value.
bool BelongsToPost(std::string_view objectivePost, std::string_view post);
// The order in which the window lists the registry: grouped by chapter, then by category, each group in the
// registry order of its first member; within a category the earned ones first, each part in registry order; only
// those of the post. The result holds positions in the registry.
std::vector<std::size_t> DestinyListing(const std::vector<core::Objective>& registry, std::string_view post);
// The chapter a tab's identifier names, "Btn1" to "Btn5"; nothing for any other.
std::optional<int> TabChapter(std::string_view tabId);
// The identifier of a chapter's tab.
std::string TabId(int chapter);
// Whether the tab at a position, counted from 0, can be chosen in a chapter: only those of chapters reached.
constexpr bool TabInteractable(int index, int chapter) { return index < chapter; }

// A key for grouping objectives in a selection; no rule reads it.
struct ObjectiveSelectionAttribute {
  std::int32_t GroupKey = 0;
  std::string Selector;

  static void Describe(engine::TypeBuilder<ObjectiveSelectionAttribute>& type);
};

// The arrows and dots of a paged panel; it only holds them.
class NavigationBar : public engine::Component {
 public:
  engine::Handle<engine::Button> LeftArrow;
  engine::Handle<engine::Button> RightArrow;
  std::vector<engine::Handle<engine::RectTransform>> Dots;

  static void Describe(engine::TypeBuilder<NavigationBar>& type);
};

// NOLINTBEGIN(readability-identifier-naming): the names that the window's template gives these fields and operations

// The window of the story's objectives, chapter by chapter. Each chapter has a tab and a panel of five category
// columns, filled anew at each opening with the objectives of the hero's post, the earned ones first and in full
// ink; the others faded. A detail pane shows the objective under the pointer or the selection. The timeline beside
// it follows the chosen tab through the messenger. Only the chapters reached can be chosen; the window never closes
// itself: the window manager takes it away.
class DestinyWindow : public WorldWindow {
 public:
  engine::Handle<engine::Object> ObjectiveElement;
  engine::Handle<windows::ObjectiveConditionComponent> ObjectiveConditionComponent;
  engine::Handle<engine::RectTransform> ConditionContrainer;
  // Six per chapter: its panel, then its person, family, work, final and family-final containers.
  engine::Handle<engine::Object> FirstChapterWindow;
  engine::Handle<engine::Object> FirstChapterPersonContainer;
  engine::Handle<engine::Object> FirstChapterFamilyContainer;
  engine::Handle<engine::Object> FirstChapterWorkContainer;
  engine::Handle<engine::Object> FirstChapterFinalContainer;
  engine::Handle<engine::Object> FirstChapterFamilyFinalContainer;
  engine::Handle<engine::Object> SecondChapterWindow;
  engine::Handle<engine::Object> SecondChapterPersonContainer;
  engine::Handle<engine::Object> SecondChapterFamilyContainer;
  engine::Handle<engine::Object> SecondChapterWorkContainer;
  engine::Handle<engine::Object> SecondChapterFinalContainer;
  engine::Handle<engine::Object> SecondChapterFamilyFinalContainer;
  engine::Handle<engine::Object> ThirdChapterWindow;
  engine::Handle<engine::Object> ThirdChapterPersonContainer;
  engine::Handle<engine::Object> ThirdChapterFamilyContainer;
  engine::Handle<engine::Object> ThirdChapterWorkContainer;
  engine::Handle<engine::Object> ThirdChapterFinalContainer;
  engine::Handle<engine::Object> ThirdChapterFamilyFinalContainer;
  engine::Handle<engine::Object> FourthChapterWindow;
  engine::Handle<engine::Object> FourthChapterPersonContainer;
  engine::Handle<engine::Object> FourthChapterFamilyContainer;
  engine::Handle<engine::Object> FourthChapterWorkContainer;
  engine::Handle<engine::Object> FourthChapterFinalContainer;
  engine::Handle<engine::Object> FourthChapterFamilyFinalContainer;
  engine::Handle<engine::Object> FifthChapterWindow;
  engine::Handle<engine::Object> FifthChapterPersonContainer;
  engine::Handle<engine::Object> FifthChapterFamilyContainer;
  engine::Handle<engine::Object> FifthChapterWorkContainer;
  engine::Handle<engine::Object> FifthChapterFinalContainer;
  engine::Handle<engine::Object> FifthChapterFamilyFinalContainer;
  std::vector<engine::Handle<engine::Object>> Tabs;
  engine::Asset<engine::Picture> PressedSpFrite;
  engine::Asset<engine::Picture> NormalSprite;
  engine::Handle<engine::Image> Picture;
  engine::Handle<engine::Label> TimelineTitle;
  engine::Handle<engine::Label> Name;
  engine::Handle<engine::Label> Description;
  engine::Handle<engine::CanvasGroup> objectivesGroup;
  engine::Handle<narrative::ButtonsPanelFadeAnimator> fadeIn;
  engine::Handle<narrative::ButtonsPanelFadeOutAnimator> fadeOut;

  static void Describe(engine::TypeBuilder<DestinyWindow>& type);

  void TabButton_Click(const std::string& btn);
  void EnableTab(engine::Object* tab) const;
  void Objective_Click(engine::Object* element);
  void PointerExitHandler();
  void NavigationBarLeftButton_Click(engine::Object* page1, engine::Object* page2);
  void NavigationBarRightButton_Click(engine::Object* page1, engine::Object* page2);
  void EnableObjectiveTab(int chapter);

  const std::string& ActiveTabId() const { return activeTabId; }
  const std::vector<engine::Handle<engine::Object>>& Objectives() const { return _objectives; }
  const std::vector<engine::Handle<engine::Object>>& Conditions() const { return _conditions; }
  // The panel of a chapter, 1 to 5, or nullptr.
  engine::Object* ChapterPanel(int chapter) const;
  // A chapter's container of a column, or nullptr.
  engine::Object* Container(int chapter, DestinyColumn column) const;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void BuildObjectiveList();
  // The rectangle under which an objective's element goes; throws for a chapter outside 1 to 5.
  engine::RectTransform& GetObjectiveContainer(const core::Objective& objective) const;
  void SetTabsState() const;
  void ShowTabSprites(int pressedChapter) const;
  engine::Routine RefreshObjectivesCoroutine(int chapter);
  // The element of the true death follows the last chapter shown among 3 to 5; without one nothing moves.
  void MoveTrueDeath(int chapter) const;
  engine::Object* FirstElementOf(int chapter) const;
  void ClearDetail();
  // The bindings of the template name objects by their paths from the window's object.
  engine::Object* At(const std::string& path) const;
  void EnableTabAt(const std::string& tab) const { EnableTab(At(tab)); }
  void ObjectiveClickAt(const std::string& element) { Objective_Click(At(element)); }
  void NavigationBarLeftAt(const std::string& page1, const std::string& page2) {
    NavigationBarLeftButton_Click(At(page1), At(page2));
  }
  void NavigationBarRightAt(const std::string& page1, const std::string& page2) {
    NavigationBarRightButton_Click(At(page1), At(page2));
  }
  void SelectShownTab() const;

  std::vector<engine::Handle<engine::Object>> _conditions;
  std::string activeTabId;
  std::vector<engine::Handle<engine::Object>> _objectives;
  std::vector<std::pair<engine::Handle<engine::Object>, engine::Handle<engine::Object>>> TabPanel;
  const std::vector<core::Objective>* _allObjectives = nullptr;
  const std::vector<core::GameEvent>* _allGameEvents = nullptr;
  std::string _timelineTitleKey;
  engine::Asset<engine::Picture> _windowPicture;
};

// On an objective's element of the destiny window: the pointer entering it, or keys and gamepads selecting it,
// show it in the window's detail pane. It watches its control's selection rather than taking it.
class ObjectiveEnter : public engine::Component, public engine::IPointerEnterHandler {
 public:
  static void Describe(engine::TypeBuilder<ObjectiveEnter>& /*type*/) {}

  void OnPointerEnter(const engine::PointerEvent& event) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Handle<DestinyWindow> _destinyWindow;
  bool _wasSelected = false;
};

// NOLINTEND(readability-identifier-naming)

}  // namespace windows
