/*
 * Builds the objective list once when the window is created, then switches chapters by showing one
 * of five panels instead of rebuilding. DestinyListing decides which objectives appear and in what
 * order, and BuildObjectiveList copies a template element for each into its chapter and category
 * container. Tab presses and the opening itself meet in RefreshObjectivesCoroutine, which swaps
 * the panel and moves both the detail pane and the selection along. The pane is filled through
 * Objective_Click, which ObjectiveEnter also calls for the pointer and for key or gamepad
 * selection. activeTabId links these steps: when it is empty, no fade-out comes first.
 */
#include "windows/hud_windows/destiny_window.h"

#include <algorithm>
#include <map>

#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/story/objective_initializer.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "narrative/answers/scene_animation.h"
#include "ui/layout_widgets.h"
#include "ui/pointer_relay.h"
#include "ui/popups/popup_text.h"
#include "windows/timelines/timeline_events.h"
#include "windows/tooltips/objective_tooltip.h"

namespace windows {

namespace {

// Bounds the tab identifiers, the panels and the container table alike. Raising it also needs a
// new row in Container and a new entry in ChapterPanel.
constexpr int kChapters = 5;
// How long a refresh waits after starting the fade-out before it changes the content. The animator
// is not asked when it has finished, so this value alone sets the moment of the swap.
constexpr double kTabFadeSeconds = 0.35;
constexpr engine::Color kEarnedTitle{0, 0, 0, 1};
constexpr engine::Color kLockedTitle{0.5F, 0.5F, 0.5F, 1};
constexpr engine::Color kEarnedIcon{1, 1, 1, 1};
constexpr engine::Color kLockedIcon{1, 1, 1, 0.5F};
constexpr engine::Color kTabShown{0, 0, 0, 1};
constexpr engine::Color kTabGreyed{0.5F, 0.5F, 0.5F, 1};

// Yields nullptr for a missing element, or for one without an initializer, so callers can pass
// unresolved handles straight in. Hidden children are searched too, because the elements of
// chapters not shown sit under inactive panels.
const core::Objective* ObjectiveOf(const engine::Object* element) {
  if (element == nullptr) return nullptr;
  const auto* initializer = element->GetComponentInChildren<core::ObjectiveInitializer>(/*includeHidden=*/true);
  return initializer != nullptr ? initializer->Objective() : nullptr;
}

}  // namespace

// Container uses the result as an array index, so every category has to map to one of the five
// columns; the default branch guarantees that.
DestinyColumn ColumnOf(core::EventCategoryEnum category) {
  switch (category) {
    case core::EventCategoryEnum::Family:
      return DestinyColumn::Family;
    case core::EventCategoryEnum::Work:
      return DestinyColumn::Work;
    case core::EventCategoryEnum::FamilyFinal:
      return DestinyColumn::FamilyFinal;
    case core::EventCategoryEnum::Final:
      return DestinyColumn::Final;
    default:
      return DestinyColumn::Person;
  }
}

// This is a plain, case-sensitive substring search, so one objective can list several posts in a
// single string. An empty hero's post matches every objective, since an empty string is found at
// position 0.
bool BelongsToPost(std::string_view objectivePost, std::string_view post) {
  return objectivePost.empty() || objectivePost.find(post) != std::string_view::npos;
}

// Works in two passes: the first groups positions by chapter and category, the second writes them
// out. For example, with 0 = chapter 2 Work locked, 1 = chapter 1 Person earned and 2 = chapter 2
// Work earned, all of the hero's post, the chapters are met as 2, 1 and the result is 2, 0, 1.
std::vector<std::size_t> DestinyListing(const std::vector<core::Objective>& registry, std::string_view post) {
  // Groups keep the registry order of their first member: chapters first, then categories within each.
  std::vector<int> chapters;
  // The maps serve only for lookup by key. The order of first appearance lives in the vectors,
  // because walking a std::map would sort the groups by number.
  std::map<int, std::vector<int>> categories;
  std::map<std::pair<int, int>, std::vector<std::size_t>> members;
  for (std::size_t i = 0; i < registry.size(); ++i) {
    const int chapter = registry[i].Chapter();
    const int category = static_cast<int>(registry[i].Category());
    if (std::find(chapters.begin(), chapters.end(), chapter) == chapters.end()) chapters.push_back(chapter);
    std::vector<int>& order = categories[chapter];
    if (std::find(order.begin(), order.end(), category) == order.end()) order.push_back(category);
    members[{chapter, category}].push_back(i);
  }
  std::vector<std::size_t> listing;
  for (const int chapter : chapters) {
    for (const int category : categories[chapter]) {
      std::vector<std::size_t> group = members[{chapter, category}];
      // The partition must be stable: the earned ones move to the front while both halves keep
      // their registry order. It works on a copy of the group, so the registry itself is not
      // reordered.
      std::stable_partition(group.begin(), group.end(), [&](std::size_t i) { return registry[i].Unlocked(); });
      for (const std::size_t i : group) {
        // The post is tested only here, after grouping, so an objective of another post is left
        // out but can still have fixed the place of its chapter or category.
        if (BelongsToPost(registry[i].Post(), post)) listing.push_back(i);
      }
    }
  }
  return listing;
}

// Compares against the identifiers TabId makes instead of parsing digits, so "Btn3" gives 3 while
// "Btn03" and "Btn6" give nothing.
std::optional<int> TabChapter(std::string_view tabId) {
  for (int chapter = 1; chapter <= kChapters; ++chapter) {
    if (tabId == TabId(chapter)) return chapter;
  }
  return std::nullopt;
}

std::string TabId(int chapter) { return "Btn" + std::to_string(chapter); }

void ObjectiveSelectionAttribute::Describe(engine::TypeBuilder<ObjectiveSelectionAttribute>& type) {
  type.Field("GroupKey", &ObjectiveSelectionAttribute::GroupKey)
      .Field("Selector", &ObjectiveSelectionAttribute::Selector);
}

void NavigationBar::Describe(engine::TypeBuilder<NavigationBar>& type) {
  type.Field("LeftArrow", &NavigationBar::LeftArrow)
      .Field("RightArrow", &NavigationBar::RightArrow)
      .Field("Dots", &NavigationBar::Dots);
}

// ---- DestinyWindow

void DestinyWindow::Describe(engine::TypeBuilder<DestinyWindow>& type) {
  using T = DestinyWindow;
  // The strings are the names the template binds to, so they must stay as they are even if a
  // member is renamed. "EnableTab", "Objective_Click" and the two navigation names lead to the
  // variants that take object paths, which resolve them through At before calling the methods that
  // take objects.
  type.Field("ObjectiveElement", &T::ObjectiveElement)
      .Field("ObjectiveConditionComponent", &T::ObjectiveConditionComponent)
      .Field("ConditionContrainer", &T::ConditionContrainer)
      .Field("FirstChapterWindow", &T::FirstChapterWindow)
      .Field("FirstChapterPersonContainer", &T::FirstChapterPersonContainer)
      .Field("FirstChapterFamilyContainer", &T::FirstChapterFamilyContainer)
      .Field("FirstChapterWorkContainer", &T::FirstChapterWorkContainer)
      .Field("FirstChapterFinalContainer", &T::FirstChapterFinalContainer)
      .Field("FirstChapterFamilyFinalContainer", &T::FirstChapterFamilyFinalContainer)
      .Field("SecondChapterWindow", &T::SecondChapterWindow)
      .Field("SecondChapterPersonContainer", &T::SecondChapterPersonContainer)
      .Field("SecondChapterFamilyContainer", &T::SecondChapterFamilyContainer)
      .Field("SecondChapterWorkContainer", &T::SecondChapterWorkContainer)
      .Field("SecondChapterFinalContainer", &T::SecondChapterFinalContainer)
      .Field("SecondChapterFamilyFinalContainer", &T::SecondChapterFamilyFinalContainer)
      .Field("ThirdChapterWindow", &T::ThirdChapterWindow)
      .Field("ThirdChapterPersonContainer", &T::ThirdChapterPersonContainer)
      .Field("ThirdChapterFamilyContainer", &T::ThirdChapterFamilyContainer)
      .Field("ThirdChapterWorkContainer", &T::ThirdChapterWorkContainer)
      .Field("ThirdChapterFinalContainer", &T::ThirdChapterFinalContainer)
      .Field("ThirdChapterFamilyFinalContainer", &T::ThirdChapterFamilyFinalContainer)
      .Field("FourthChapterWindow", &T::FourthChapterWindow)
      .Field("FourthChapterPersonContainer", &T::FourthChapterPersonContainer)
      .Field("FourthChapterFamilyContainer", &T::FourthChapterFamilyContainer)
      .Field("FourthChapterWorkContainer", &T::FourthChapterWorkContainer)
      .Field("FourthChapterFinalContainer", &T::FourthChapterFinalContainer)
      .Field("FourthChapterFamilyFinalContainer", &T::FourthChapterFamilyFinalContainer)
      .Field("FifthChapterWindow", &T::FifthChapterWindow)
      .Field("FifthChapterPersonContainer", &T::FifthChapterPersonContainer)
      .Field("FifthChapterFamilyContainer", &T::FifthChapterFamilyContainer)
      .Field("FifthChapterWorkContainer", &T::FifthChapterWorkContainer)
      .Field("FifthChapterFinalContainer", &T::FifthChapterFinalContainer)
      .Field("FifthChapterFamilyFinalContainer", &T::FifthChapterFamilyFinalContainer)
      .Field("Tabs", &T::Tabs)
      .Field("PressedSpFrite", &T::PressedSpFrite)
      .Field("NormalSprite", &T::NormalSprite)
      .Field("Picture", &T::Picture)
      .Field("TimelineTitle", &T::TimelineTitle)
      .Field("Name", &T::Name)
      .Field("Description", &T::Description)
      .Field("objectivesGroup", &T::objectivesGroup)
      .Field("fadeIn", &T::fadeIn)
      .Field("fadeOut", &T::fadeOut)
      .Field("_timelineTitleKey", &T::_timelineTitleKey)
      .Method("TabButton_Click", &T::TabButton_Click)
      .Method("EnableTab", &T::EnableTabAt)
      .Method("Objective_Click", &T::ObjectiveClickAt)
      .Method("PointerExitHandler", &T::PointerExitHandler)
      .Method("NavigationBarLeftButton_Click", &T::NavigationBarLeftAt)
      .Method("NavigationBarRightButton_Click", &T::NavigationBarRightAt)
      .Method("EnableObjectiveTab", &T::EnableObjectiveTab);
}

// An empty path means "no object" and gives nullptr, which the callers accept: EnableTab then
// hides every panel and Objective_Click clears the pane. A path that is given but leads nowhere
// throws, so a wrong binding shows itself at once.
engine::Object* DestinyWindow::At(const std::string& path) const {
  if (path.empty()) return nullptr;
  engine::Object* found = GetObject().Find(path);
  if (found == nullptr)
    throw engine::Error("[DestinyWindow] There is nothing at {} below {}", path, GetObject().Path());
  return found;
}

// Chapters count from 1 and the array from 0. The result is nullptr both for a chapter outside the
// range and for a panel handle that does not resolve, so callers check it each time.
engine::Object* DestinyWindow::ChapterPanel(int chapter) const {
  const engine::Handle<engine::Object>* panels[] = {&FirstChapterWindow, &SecondChapterWindow, &ThirdChapterWindow,
                                                    &FourthChapterWindow, &FifthChapterWindow};
  if (chapter < 1 || chapter > kChapters) return nullptr;
  return panels[chapter - 1]->TryGet();
}

// The column's enum value is the second index, so the rows and DestinyColumn must keep the same
// order. Chapter 4 with Work, for instance, reads table[3][2], the FourthChapterWorkContainer.
engine::Object* DestinyWindow::Container(int chapter, DestinyColumn column) const {
  // The containers of each chapter, in the order of DestinyColumn.
  const engine::Handle<engine::Object>* table[kChapters][5] = {
      {&FirstChapterPersonContainer, &FirstChapterFamilyContainer, &FirstChapterWorkContainer,
       &FirstChapterFinalContainer, &FirstChapterFamilyFinalContainer},
      {&SecondChapterPersonContainer, &SecondChapterFamilyContainer, &SecondChapterWorkContainer,
       &SecondChapterFinalContainer, &SecondChapterFamilyFinalContainer},
      {&ThirdChapterPersonContainer, &ThirdChapterFamilyContainer, &ThirdChapterWorkContainer,
       &ThirdChapterFinalContainer, &ThirdChapterFamilyFinalContainer},
      {&FourthChapterPersonContainer, &FourthChapterFamilyContainer, &FourthChapterWorkContainer,
       &FourthChapterFinalContainer, &FourthChapterFamilyFinalContainer},
      {&FifthChapterPersonContainer, &FifthChapterFamilyContainer, &FifthChapterWorkContainer,
       &FifthChapterFinalContainer, &FifthChapterFamilyFinalContainer},
  };
  if (chapter < 1 || chapter > kChapters) return nullptr;
  return table[chapter - 1][static_cast<int>(column)]->TryGet();
}

// The order matters: the registry pointer is needed by BuildObjectiveList, and the elements it
// makes are needed by EnableObjectiveTab to fill the detail pane. TabPanel has to be filled before
// the refresh as well, since SelectShownTab walks it.
void DestinyWindow::OnCreate() {
  core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
  if (story == nullptr)
    throw engine::NullReferenceError("[DestinyWindow] There is no key chapter parameters controller");
  // Only addresses are kept, so the controller's lists must outlive this window's use of them.
  _allObjectives = &story->AllGameObjectives();
  _allGameEvents = &story->AllGameEvents();
  // Remembers the template's own picture before any objective replaces it; ClearDetail and
  // objectives without a picture fall back to it.
  if (const engine::Image* picture = Picture.TryGet()) _windowPicture = picture->Source;
  TabPanel.clear();
  // The tab at position i belongs to chapter i + 1. Tabs past the fifth get no pair, and the list
  // may be shorter than five.
  for (std::size_t i = 0; i < Tabs.size() && i < kChapters; ++i) {
    TabPanel.emplace_back(Tabs[i], ChapterPanel(static_cast<int>(i) + 1));
  }
  BuildObjectiveList();
  const core::GameManager* game = core::GameManager::Instance();
  // Without a game manager the chapter is 0, which shows no panel and leaves the detail pane
  // empty.
  EnableObjectiveTab(game != nullptr ? game->Chapter() : 0);
  SetTabsState();
  ui::ShowTerm(GetWorld(), TimelineTitle, _timelineTitleKey);
}

// With the identifier cleared, the next refresh takes the branch without a fade-out, and a press
// on the tab last shown is no longer refused as a repeat.
void DestinyWindow::OnDisable() { activeTabId.clear(); }

void DestinyWindow::BuildObjectiveList() {
  const core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
  const std::string post = story->GetKeyChapterParameterValue("Post");
  engine::Object* element = ObjectiveElement.TryGet();
  if (element == nullptr) throw engine::NullReferenceError("[DestinyWindow] There is no objective element to copy");
  engine::World& world = GetWorld();
  // Copies are made in listing order and _objectives keeps that order, which FirstElementOf relies
  // on to find the first listed element of a chapter.
  for (const std::size_t i : DestinyListing(*_allObjectives, post)) {
    const core::Objective& objective = (*_allObjectives)[i];
    // Found before the copy is made, so an objective with a bad chapter or a missing container
    // throws without leaving a stray element behind.
    engine::RectTransform& container = GetObjectiveContainer(objective);
    engine::Object& made = world.Instantiate(*element, &container.GetObject());
    // Set explicitly so that the copies show even when the template element is itself inactive.
    made.SetActive(true);
    if (auto* rect = made.GetComponent<engine::RectTransform>()) rect->Scale = {1, 1};
    auto* initializer = made.GetComponentInChildren<core::ObjectiveInitializer>(/*includeHidden=*/true);
    if (initializer == nullptr) throw engine::Error("[DestinyWindow] {} shows no objective", made.Path());
    initializer->ConfigureObjective(objective, /*needCheck=*/false, /*isNot=*/false);
    _objectives.emplace_back(&made);
    if (engine::Label* title = initializer->ObjectiveName.TryGet()) {
      // The tint reflects the objective's state at the time of building; an objective earned later
      // does not recolour its element here.
      title->Tint = objective.Unlocked() ? kEarnedTitle : kLockedTitle;
    }
    if (engine::Image* icon = initializer->ObjectiveIcon.TryGet()) {
      icon->Tint = objective.Unlocked() ? kEarnedIcon : kLockedIcon;
    }
  }
}

// The category picks a holder object, and the holder's ObjectiveContainerBehaviour names the
// rectangle inside it that takes the elements. A break at any link of that chain throws, so the
// caller gets a usable reference or an exception, never null.
engine::RectTransform& DestinyWindow::GetObjectiveContainer(const core::Objective& objective) const {
  const int chapter = objective.Chapter();
  if (chapter < 1 || chapter > kChapters) {
    throw engine::NullReferenceError("[DesctinyWindow][{}] Для этой обджективы отсутвует указание главы!",
                                     engine::EnumName(objective.Name()));
  }
  engine::Object* holder = Container(chapter, ColumnOf(objective.Category()));
  auto* behaviour = holder != nullptr ? holder->GetComponent<ui::ObjectiveContainerBehaviour>() : nullptr;
  engine::RectTransform* rect = behaviour != nullptr ? behaviour->Container.TryGet() : nullptr;
  if (rect == nullptr) {
    throw engine::NullReferenceError("[DestinyWindow] Chapter {} has no container for {}", chapter,
                                     engine::EnumName(objective.Category()));
  }
  return *rect;
}

void DestinyWindow::SetTabsState() const {
  const core::GameManager* game = core::GameManager::Instance();
  const int chapter = game != nullptr ? game->Chapter() : 0;
  for (std::size_t i = 0; i < Tabs.size(); ++i) {
    engine::Object* tab = Tabs[i].TryGet();
    if (tab == nullptr) continue;
    // In chapter 3 the positions 0, 1 and 2 are open and 3 and 4 are greyed; in chapter 0 all are
    // closed.
    const bool open = TabInteractable(static_cast<int>(i), chapter);
    if (auto* button = tab->GetComponentInChildren<engine::Button>(/*includeHidden=*/true)) button->Interactable = open;
    if (auto* label = tab->GetComponentInChildren<engine::Label>(/*includeHidden=*/true)) {
      label->Tint = open ? kTabShown : kTabGreyed;
    }
  }
}

// Tabs count from 1 here, so passing 0 matches none and gives every button the normal picture.
void DestinyWindow::ShowTabSprites(int pressedChapter) const {
  for (std::size_t i = 0; i < Tabs.size(); ++i) {
    engine::Object* tab = Tabs[i].TryGet();
    auto* button = tab != nullptr ? tab->GetComponentInChildren<engine::Button>(/*includeHidden=*/true) : nullptr;
    auto* image = button != nullptr ? button->GetObject().GetComponent<engine::Image>() : nullptr;
    if (image != nullptr) {
      image->SetPicture(static_cast<int>(i) + 1 == pressedChapter ? PressedSpFrite : NormalSprite);
    }
  }
}

// The switch runs as a routine because it may have to wait for the fade-out before the panels
// change.
void DestinyWindow::EnableObjectiveTab(int chapter) { StartRoutine(RefreshObjectivesCoroutine(chapter)); }

// Fades the old content out if a tab was active, swaps the detail pane and the panel, then fades
// in. A chapter outside 1 to 5 hides all panels, clears the pane and leaves activeTabId as it was.
engine::Routine DestinyWindow::RefreshObjectivesCoroutine(int chapter) {
  const bool valid = chapter >= 1 && chapter <= kChapters;
  ShowTabSprites(valid ? chapter : 0);
  // A non-empty identifier means there is content to fade out first. On a fresh opening there is
  // none, so the group is made transparent at once, without the wait, and the fade-in starts from
  // there.
  if (!activeTabId.empty()) {
    if (auto* fade = fadeOut.TryGet()) fade->StartFadeOutAnimation();
    co_await engine::Seconds(kTabFadeSeconds);
    if (engine::CanvasGroup* group = objectivesGroup.TryGet()) group->GetObject().SetActive(true);
  } else if (engine::CanvasGroup* group = objectivesGroup.TryGet()) {
    group->Alpha = 0;
  }
  // Gives the pane the new chapter's first element; for a chapter without any, the null result
  // clears it.
  Objective_Click(FirstElementOf(chapter));
  // Hiding all panels before showing one keeps at most one visible, whichever was open before.
  for (int c = 1; c <= kChapters; ++c) {
    if (engine::Object* panel = ChapterPanel(c)) panel->SetActive(false);
  }
  ShowTabSprites(0);
  if (valid) {
    activeTabId = TabId(chapter);
    MoveTrueDeath(chapter);
    if (engine::Object* panel = ChapterPanel(chapter)) panel->SetActive(true);
    ShowTabSprites(chapter);
  }
  // Has to follow the activation of the panel, because the shown tab is recognised by its active
  // panel.
  SelectShownTab();
  if (auto* fade = fadeIn.TryGet()) fade->StartFadeAnimation();
}

// The first match in listing order is an earned objective if the chapter's first listed category
// has one for the post. Elements whose handle no longer resolves are passed over.
engine::Object* DestinyWindow::FirstElementOf(int chapter) const {
  for (const engine::Handle<engine::Object>& element : _objectives) {
    const core::Objective* objective = ObjectiveOf(element.TryGet());
    if (objective != nullptr && objective->Chapter() == chapter) return element.TryGet();
  }
  return nullptr;
}

// Only the element's parent changes. The objective keeps its own chapter, so FirstElementOf still
// counts the element under that chapter after the move.
void DestinyWindow::MoveTrueDeath(int chapter) const {
  if (chapter < 3) return;
  engine::Object* final = Container(chapter, DestinyColumn::Final);
  // The element goes under the child named "Container" inside the final column, not under the
  // column itself. If the column or that child is missing, the element stays where it is.
  engine::Object* target = final != nullptr ? final->FindInChildren("Container") : nullptr;
  if (target == nullptr) return;
  for (const engine::Handle<engine::Object>& element : _objectives) {
    const core::Objective* objective = ObjectiveOf(element.TryGet());
    if (objective == nullptr || objective->Name() != core::ObjectiveEnum::ИстиннаяСмерть) continue;
    element->SetParent(target);
    // The container it came to may have hidden itself while it was empty.
    final->SetActive(true);
    return;
  }
}

// A press on the tab already active only plays the blocked sound, if there is one. Any other press
// plays the click sound and starts the change of chapter.
void DestinyWindow::TabButton_Click(const std::string& btn) {
  core::SoundManager* sound = core::SoundManager::Instance();
  if (btn == activeTabId) {
    if (sound != nullptr && sound->BlokedButtonSFX) sound->PlaySingle(*sound->BlokedButtonSFX.Get());
    return;
  }
  if (sound != nullptr) sound->PlayClickSound();
  // Set at once instead of waiting for the routine: a second press on the same tab during the fade
  // then counts as a repeat, and the routine sees a non-empty identifier and takes its fade-out
  // branch.
  activeTabId = btn;
  if (auto* fade = fadeOut.TryGet()) fade->StartFadeOutAnimation();
  const std::optional<int> chapter = TabChapter(btn);
  if (!chapter) return;
  EnableObjectiveTab(*chapter);
  // Sent only for a tab press. The chapter chosen at opening goes through EnableObjectiveTab
  // directly and is not broadcast.
  GetWorld().GetMessenger().Broadcast(kTabButtonClick, *chapter);
}

// Switches panels immediately, without a fade; activeTabId, the tab pictures and the detail pane
// stay unchanged. A null tab leaves every panel hidden.
void DestinyWindow::EnableTab(engine::Object* tab) const {
  for (int c = 1; c <= kChapters; ++c) {
    if (engine::Object* panel = ChapterPanel(c)) panel->SetActive(false);
  }
  if (tab != nullptr) tab->SetActive(true);
}

void DestinyWindow::ClearDetail() {
  if (engine::Image* picture = Picture.TryGet()) picture->SetPicture(_windowPicture);
  if (engine::Label* name = Name.TryGet()) name->Text.clear();
  if (engine::Label* description = Description.TryGet()) description->Text.clear();
}

// Fills the detail pane from an element. The condition rows of the previous objective are removed
// first, otherwise they would pile up under the new ones.
void DestinyWindow::Objective_Click(engine::Object* element) {
  PointerExitHandler();
  const auto* initializer = element != nullptr
                                ? element->GetComponentInChildren<core::ObjectiveInitializer>(/*includeHidden=*/true)
                                : nullptr;
  const core::Objective* objective = initializer != nullptr ? initializer->Objective() : nullptr;
  // A chapter without objectives leaves the pane empty.
  if (objective == nullptr) {
    ClearDetail();
    return;
  }
  // An objective drawn without a picture shows the window's own.
  if (engine::Image* picture = Picture.TryGet())
    picture->SetPicture(objective->Picture() ? objective->Picture() : _windowPicture);
  if (engine::Label* name = Name.TryGet()) {
    // The name is read from the element's own label and the description from its initializer, so
    // the pane repeats the texts the element already holds instead of looking them up again.
    const engine::Label* title = initializer->ObjectiveName.TryGet();
    name->Text = title != nullptr ? title->Text : std::string();
  }
  if (engine::Label* description = Description.TryGet()) description->Text = initializer->ObjectiveDescription;
  ui::ApplyCurrentFont({Name.TryGet(), Description.TryGet()});
  engine::LogDebug("[DestinyWindow] {}", engine::EnumName(objective->Name()));
  const auto* row = ObjectiveConditionComponent.TryGet();
  engine::RectTransform* container = ConditionContrainer.TryGet();
  // Without a row template or a place to put rows, the picture and texts above still show; only
  // the conditions are left out.
  if (row == nullptr || container == nullptr) return;
  engine::World& world = GetWorld();
  for (const core::ObjectiveCondition& condition : objective->Condition()) {
    engine::Object& made = world.Instantiate(row->GetObject(), &container->GetObject());
    made.SetActive(true);
    // The copied object is the one that carries the row component, so the copy has it too and the
    // result is used without a null check.
    auto* fields = made.GetComponent<windows::ObjectiveConditionComponent>();
    // The rows show the condition as it is stored, without translation.
    if (engine::Image* icon = fields->ParamIcon.TryGet()) icon->SetPicture(condition.Icon);
    if (engine::Label* name = fields->ParamName.TryGet()) name->Text = condition.Operand1;
    if (engine::Label* operation = fields->Operator.TryGet()) operation->Text = condition.Operator;
    if (engine::Label* value = fields->ParamValue.TryGet()) value->Text = condition.Operand2;
    // Recorded so that PointerExitHandler can destroy the row later; a row left out of this list
    // would stay in the pane.
    _conditions.emplace_back(&made);
  }
}

// Removes only the condition rows; the picture, name and description remain until the next
// objective or ClearDetail. Rows already gone are skipped, and a second call finds an empty list
// and does nothing.
void DestinyWindow::PointerExitHandler() {
  for (const engine::Handle<engine::Object>& row : _conditions) {
    if (engine::Object* object = row.TryGet()) GetWorld().Destroy(*object);
  }
  _conditions.clear();
}

// Left shows the first page and hides the second; the right button's method does the reverse.
// Either page may be null and is then skipped.
void DestinyWindow::NavigationBarLeftButton_Click(engine::Object* page1, engine::Object* page2) {
  if (page1 != nullptr) page1->SetActive(true);
  if (page2 != nullptr) page2->SetActive(false);
}

void DestinyWindow::NavigationBarRightButton_Click(engine::Object* page1, engine::Object* page2) {
  if (page1 != nullptr) page1->SetActive(false);
  if (page2 != nullptr) page2->SetActive(true);
}

void DestinyWindow::SelectShownTab() const {
  // Only a selection that keys or a gamepad left on a tab follows the chosen one: taking it every frame, or from
  // anywhere else, would keep the player from ever leaving the tabs. With no panel shown nothing is selected.
  engine::UiSystem& ui = engine::UiSystem::Of(GetWorld());
  const engine::Object* selected = ui.Selected();
  if (selected == nullptr) return;
  engine::Object* shownTab = nullptr;
  bool onATab = false;
  for (const auto& [tab, panel] : TabPanel) {
    // The button may sit on a child of the tab, so the selection is compared with the button's
    // object and not with the tab's.
    auto* button =
        tab.TryGet() != nullptr ? tab->GetComponentInChildren<engine::Button>(/*includeHidden=*/true) : nullptr;
    if (button == nullptr) continue;
    if (&button->GetObject() == selected) onATab = true;
    // Reads the panel's own active flag, which RefreshObjectivesCoroutine has just set.
    if (panel.TryGet() != nullptr && panel->IsActiveSelf()) shownTab = &button->GetObject();
  }
  if (onATab) ui.SetSelected(shownTab);
}

// ---- ObjectiveEnter

void ObjectiveEnter::Start() { _destinyWindow = GetWorld().FindComponent<DestinyWindow>(); }

// Fills the pane with this element first, then passes the same event on to the other enter
// handlers. If no window was found at the start, only the passing on happens.
void ObjectiveEnter::OnPointerEnter(const engine::PointerEvent& event) {
  if (DestinyWindow* window = _destinyWindow.TryGet()) window->Objective_Click(&GetObject());
  ui::HandOnToOthers<engine::IPointerEnterHandler>(*this, [&](auto& other) { other.OnPointerEnter(event); });
}

// Reacts to the moment of selection, not to its duration. For the frames no, yes, yes, no, yes the
// pane is filled at the second and the fifth. Acting in every selected frame would rebuild the
// condition rows each time and override whatever the pointer had just shown.
void ObjectiveEnter::Update() {
  const auto* control = GetObject().GetComponent<engine::Selectable>();
  const bool selected = control != nullptr && control->IsSelected();
  if (selected && !_wasSelected) {
    if (DestinyWindow* window = _destinyWindow.TryGet()) window->Objective_Click(&GetObject());
  }
  // Stored in every frame, also when nothing is selected, so that leaving the element and coming
  // back counts as a new selection.
  _wasSelected = selected;
}

}  // namespace windows
