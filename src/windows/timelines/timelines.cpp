/*
 * Builds lists of earned story items under year headers inside a scroll view and reveals them row
 * by row. A list of items is queried from the story registries into _allEvents, Build groups it by
 * year and copies the header and entry templates under the scroll content, and a Reveal routine
 * then walks the recorded rows. _allComponents is the shared state: creation appends to it in
 * display order, while reveal, content height and clearing read it. Rows are only ever appended,
 * so a list must be cleared before it is built again.
 */
#include "windows/timelines/timelines.h"

#include <fmt/format.h>

#include "core/events.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "engine/animation/animator.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "ui/notifications.h"
#include "windows/timelines/timeline_events.h"

namespace windows {

namespace {

// Seconds between two rows of a reveal: six rows start at about 0, 0.5, 1, 1.5, 2 and 2.5.
constexpr double kRevealStep = 0.5;
constexpr double kScrollPause = 1;

void GiveFont(engine::Label* label) {
  if (const core::GameManager* game = core::GameManager::Instance()) game->ChangeFontAsset(label);
}

void Play(engine::Object& object) {
  // Headers and entries both pass through here, and a row without an animator is simply left as it
  // is.
  if (auto* animator = object.GetComponent<engine::Animator>()) animator->SetTrigger("Play");
}

// Throws instead of falling back to some chapter, because a wrong number would quietly list
// another chapter's items.
int CurrentChapter() {
  const core::GameManager* game = core::GameManager::Instance();
  if (game == nullptr) throw engine::NullReferenceError("There is no game manager");
  return game->Chapter();
}

}  // namespace

// ---- An entry

void TimelineComponent::Describe(engine::TypeBuilder<TimelineComponent>& type) {
  using T = TimelineComponent;
  type.Field("_icon", &T::_icon)
      .Field("_branchName", &T::_branchName)
      .Field("_eventName", &T::_eventName)
      .Field("_timeLineBranchKey", &T::_timeLineBranchKey)
      .Field("_timelineEventNameKey", &T::_timelineEventNameKey)
      .Method("ChangeLanguageEventHandler", &T::ChangeLanguageEventHandler);
}

void TimelineComponent::Start() {
  Listen(core::kChangeLanguageEvent, [this] { ChangeLanguageEventHandler(); });
  ApplyFonts();
}

void TimelineComponent::ApplyFonts() const {
  GiveFont(_branchName.TryGet());
  GiveFont(_eventName.TryGet());
}

// Works from the stored keys, not from the item, so entries that keep no item can be translated
// again too. CreateEntry must therefore set both keys on the copy.
void TimelineComponent::ChangeLanguageEventHandler() {
  if (engine::Label* branch = _branchName.TryGet()) branch->Text = core::Translate(GetWorld(), _timeLineBranchKey);
  if (engine::Label* title = _eventName.TryGet()) title->Text = core::Translate(GetWorld(), _timelineEventNameKey);
  ApplyFonts();
}

// ---- What the timelines share

void TimelineBase::ClearList() {
  for (const auto& rect : _allComponents) {
    if (engine::RectTransform* found = rect.TryGet()) GetWorld().Destroy(found->GetObject());
  }
  _allComponents = {};
  _allYearComponents = {};
}

// Keeps pointers to the controller's own lists, not copies, so later queries see items added
// since. The pointers hold only as long as those lists stay where they are.
void TimelineBase::TakeRegistries() {
  core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
  if (story == nullptr) throw engine::NullReferenceError("There is no key chapter parameters controller");
  _allObjectives = &story->AllGameObjectives();
  _allGameEvents = &story->AllGameEvents();
}

std::vector<TimeLineItem> TimelineBase::Items(const TimelineQuery& query) {
  // Takes the registries on first need, so a tab click that arrives before Start can already be
  // answered.
  if (_allObjectives == nullptr || _allGameEvents == nullptr) TakeRegistries();
  return TimelineItems(*_allObjectives, *_allGameEvents, query);
}

TimelineYearComponent* TimelineBase::CreateHeader(int year, bool active) {
  const TimelineYearComponent* header = _timelineYear.TryGet();
  engine::ScrollView* scroll = _scroll.TryGet();
  // Everything the copy needs is checked before Instantiate, so a badly set up timeline throws
  // without leaving a half-made row behind.
  if (header == nullptr || scroll == nullptr || scroll->Content.TryGet() == nullptr) {
    throw engine::NullReferenceError("{}: the year template or the scroll view is not set", Path());
  }
  engine::Object& copy = GetWorld().Instantiate(header->GetObject(), &scroll->Content.Get()->GetObject());
  copy.SetActive(active);
  auto* made = copy.GetComponent<TimelineYearComponent>();
  if (engine::Label* value = made->Value.TryGet()) {
    value->Text = fmt::format("{}", year);
    GiveFont(value);
  }
  // A header is recorded twice: among the years, and among all rows, where its place decides when
  // it is revealed.
  _allYearComponents.emplace_back(made);
  _allComponents.emplace_back(copy.GetComponent<engine::RectTransform>());
  return made;
}

// Copies the entry template and fills it from the item. The two terms are stored on the copy first
// and the labels are then written from them, so a later language change produces the same texts
// from the same keys.
TimelineComponent* TimelineBase::CreateEntry(const TimeLineItem& item, const EntryStyle& style) {
  const TimelineComponent* entry = _timelineComponent.TryGet();
  engine::ScrollView* scroll = _scroll.TryGet();
  if (entry == nullptr || scroll == nullptr || scroll->Content.TryGet() == nullptr) {
    throw engine::NullReferenceError("{}: the entry template or the scroll view is not set", Path());
  }
  engine::Object& copy = GetWorld().Instantiate(entry->GetObject(), &scroll->Content.Get()->GetObject());
  copy.SetActive(style.Active);
  auto* made = copy.GetComponent<TimelineComponent>();
  if (engine::Image* icon = made->Icon()) {
    if (item.Icon) {
      icon->SetPicture(item.Icon);
      if (style.AchievementTooltip) {
        if (auto* notification = copy.GetComponentInChildren<ui::Notification>(/*includeHidden=*/true)) {
          notification->EnterNotification = ui::TooltipNotifications::AchievementEnter;
          notification->ExitNotification = ui::TooltipNotifications::AchievementExit;
        }
      }
    } else {
      // An item without a picture gets a fully transparent icon, which hides the template's own
      // picture while the image object stays in the row.
      icon->Tint = {1, 1, 1, 0};
    }
  }
  // When the style does not keep the item, GameEvent stays as the template has it and GetGameEvent
  // leads to no item of this list.
  if (style.KeepItem) made->GameEvent = item.GameEvent;
  made->SetTimeLineKey(engine::EnumName(item.Category));
  // The title's term is the item's name with a suffix: an item named Duel is looked up as
  // Duel.Title.
  made->SetTimelineEventNameKey(item.Name + ".Title");
  if (engine::Label* branch = made->BranchName()) branch->Text = core::Translate(GetWorld(), made->TimeLineKey());
  if (engine::Label* title = made->EventName()) {
    title->Text = core::Translate(GetWorld(), made->TimelineEventNameKey());
  }
  // A copy made hidden is not given its fonts here; TimelineComponent::Start applies them as well.
  if (style.Active) made->ApplyFonts();
  _allComponents.emplace_back(copy.GetComponent<engine::RectTransform>());
  return made;
}

// Makes one header per year, followed by that year's entries. Two years with three and one items
// give six rows: header, three entries, header, one entry. The groups point into the given items,
// so that vector must stay unchanged until the loop ends. An empty list makes nothing and returns
// false.
bool TimelineBase::Build(const std::vector<TimeLineItem>& items, bool headersActive, const EntryStyle& style) {
  const std::vector<YearGroup> groups = GroupByYear(items);
  for (const YearGroup& group : groups) {
    CreateHeader(group.Year, headersActive);
    for (const TimeLineItem* item : group.Items) CreateEntry(*item, style);
  }
  return !groups.empty();
}

void TimelineBase::SetContentHeight() const {
  const engine::ScrollView* scroll = _scroll.TryGet();
  engine::RectTransform* content = scroll != nullptr ? scroll->Content.TryGet() : nullptr;
  if (content == nullptr) return;
  // Headers count like entries, so six rows give six steps. The rows must already exist when this
  // is called.
  content->SizeDelta.Y = kTimelineRowStep * static_cast<float>(_allComponents.size());
}

// ---- The main timeline

void TimelineController::Describe(engine::TypeBuilder<TimelineController>& type) {
  using T = TimelineController;
  type.Field("_timelineComponent", &T::_timelineComponent)
      .Field("_timelineYear", &T::_timelineYear)
      .Field("_scroll", &T::_scroll)
      .Field("_isOrderByDescending", &T::_isOrderByDescending)
      .Field("_needScrollAnimation", &T::_needScrollAnimation)
      .Field("_needAllEvents", &T::_needAllEvents)
      .Field("_scrollAnimationSpeed", &T::_scrollAnimationSpeed)
      .Field("_eventSfx", &T::_eventSfx)
      .Field("_delimeter", &T::_delimeter)
      .Method("DestinyWindowLoadCompleteEventHandler", &T::DestinyWindowLoadCompleteEventHandler)
      .Method("TabButton_ClickHandler", &T::TabButton_ClickHandler)
      .Method("StopTimelineAnimationHandler", &T::StopTimelineAnimationHandler)
      .Method("ClearList", &T::ClearList);
}

std::vector<TimeLineItem> TimelineController::GetTimeline(int chapter) {
  // A given chapter limits the query; the overload without one passes no chapter and so asks for
  // all of them.
  return Items({.Chapter = chapter, .Descending = _isOrderByDescending});
}

std::vector<TimeLineItem> TimelineController::GetTimeline() {
  return Items({.Chapter = std::nullopt, .Descending = _isOrderByDescending});
}

void TimelineController::OnCreate() {
  Listen(kTabButtonClick, [this](std::int32_t chapter) { TabButton_ClickHandler(chapter); });
}

void TimelineController::OnEnable() {
  // Connected on enable and disconnected on disable, so a hidden timeline does not react to the
  // stop message.
  _stopListener = GetWorld().GetMessenger().Listen(kStopTimelineAnimation,
                                                   std::function<void()>([this] { StopTimelineAnimationHandler(); }));
  StopAllRoutines();
  // OnDisable destroys the rows but keeps _allEvents, so the same list, including one chosen by a
  // tab, is rebuilt here without a new query. Before the first query _allEvents is empty and
  // nothing is built.
  if (!_allEvents.empty()) {
    ClearList();
    DestinyWindowLoadCompleteEventHandler();
  }
}

void TimelineController::Start() {
  TakeRegistries();
  _allEvents = _needAllEvents ? GetTimeline() : GetTimeline(CurrentChapter());
  ShowDelimiter();
  DestinyWindowLoadCompleteEventHandler();
  // Comes last because the height is computed from the rows that the call before it has made.
  SetContentHeight();
}

void TimelineController::OnDisable() {
  // From the first hiding on, rebuilt lists play without the sound and without the scroll from top
  // to bottom.
  _firstTimeAnimation = false;
  StopAllRoutines();
  ClearList();
  _stopListener.Disconnect();
}

void TimelineController::OnDestroy() {
  StopAllRoutines();
  _stopListener.Disconnect();
}

void TimelineController::ShowDelimiter() const {
  if (engine::Image* delimiter = _delimeter.TryGet()) delimiter->GetObject().SetActive(!_allEvents.empty());
}

// Appends a full set of rows for _allEvents and starts their reveal, so callers clear the old rows
// first. With the scroll animation wanted, the first showing scrolls down, while later ones put
// the content back to its origin and trigger all rows at once. Without it only the stepwise reveal
// runs.
void TimelineController::DestinyWindowLoadCompleteEventHandler() {
  if (!Build(_allEvents, /*headersActive=*/true, EntryStyle{})) return;
  StartRoutine(Reveal());
  if (!_needScrollAnimation) return;
  if (_firstTimeAnimation) {
    StartRoutine(ScrollDown());
    return;
  }
  if (engine::ScrollView* scroll = _scroll.TryGet()) {
    if (engine::RectTransform* content = scroll->Content.TryGet()) content->AnchoredPosition = {0, 0};
  }
  StopTimelineAnimationHandler();
}

void TimelineController::TabButton_ClickHandler(int chapter) {
  _allEvents = GetTimeline(chapter);
  ClearList();
  // The old routines have to end before the next call, which starts the new reveal; stopping them
  // after it would end the new one too.
  StopAllRoutines();
  DestinyWindowLoadCompleteEventHandler();
  ShowDelimiter();
}

// Sets the trigger on every living row in one pass. It ends no routine itself.
void TimelineController::StopTimelineAnimationHandler() {
  for (const auto& rect : _allComponents) {
    if (engine::RectTransform* found = rect.TryGet()) Play(found->GetObject());
  }
}

engine::Routine TimelineController::Reveal() {
  // The list may be rebuilt while the reveal runs; it walks the rectangles there were when it began.
  const std::vector<engine::Handle<engine::RectTransform>> rows = _allComponents;
  for (const auto& rect : rows) {
    if (engine::RectTransform* found = rect.TryGet()) {
      Play(found->GetObject());
      if (_firstTimeAnimation && _eventSfx) {
        if (core::SoundManager* sound = core::SoundManager::Instance()) sound->PlaySingle(*_eventSfx.Get());
      }
    }
    // The wait also follows a row that has been destroyed, so the rhythm of the remaining rows
    // does not change.
    co_await engine::Seconds(kRevealStep);
  }
}

// The vertical position runs from 1 at the top to 0 at the bottom. The list rests at the top for a
// frame and the pause before it moves, by which time Start has set the content height.
engine::Routine TimelineController::ScrollDown() {
  engine::ScrollView* scroll = _scroll.TryGet();
  if (scroll == nullptr) co_return;
  scroll->SetVerticalPosition(1);
  co_await engine::NextFrame();
  co_await engine::Seconds(kScrollPause);
  const float speed = ScrollSpeed(_scrollAnimationSpeed, _allEvents.size());
  // A speed of zero would never bring the position down to 0, and the loop below would run on
  // without end.
  if (speed <= 0) co_return;
  while (scroll->VerticalPosition() > 0) {
    // Clamping at 0 makes the last step land exactly on the end. With steps of 0.3 the position
    // goes 1, 0.7, 0.4, 0.1, 0 and the loop stops.
    scroll->SetVerticalPosition(
        std::max(0.0F, scroll->VerticalPosition() - speed * static_cast<float>(GetWorld().DeltaTime())));
    co_await engine::NextFrame();
  }
}

// ---- The interlude's timeline

void InterludeTimelineController::Describe(engine::TypeBuilder<InterludeTimelineController>& type) {
  using T = InterludeTimelineController;
  type.Field("_timelineComponent", &T::_timelineComponent)
      .Field("_timelineYear", &T::_timelineYear)
      .Field("_scroll", &T::_scroll)
      .Field("_isOrderByDescending", &T::_isOrderByDescending)
      .Method("GenerateTimelineElements", &T::GenerateTimelineElements)
      .Method("ClearList", &T::ClearList);
}

std::vector<TimeLineItem> InterludeTimelineController::GetTimeline(int chapter) {
  return Items({.Chapter = chapter, .Descending = _isOrderByDescending, .IdentifierNames = true, .KeepItems = false});
}

void InterludeTimelineController::Start() {
  TakeRegistries();
  _allEvents = GetTimeline(CurrentChapter());
  GenerateTimelineElements();
  SetContentHeight();
}

// All rows are made hidden at once, so the content height covers the full list from the start
// while Reveal switches the rows on one after another.
void InterludeTimelineController::GenerateTimelineElements() {
  Build(_allEvents, /*headersActive=*/false,
        EntryStyle{.Active = false, .KeepItem = false, .AchievementTooltip = false});
  StartRoutine(Reveal());
}

void InterludeTimelineController::OnDestroy() { ClearList(); }

engine::Routine InterludeTimelineController::Reveal() {
  const std::vector<engine::Handle<engine::RectTransform>> rows = _allComponents;
  for (const auto& rect : rows) {
    if (engine::RectTransform* found = rect.TryGet()) {
      found->GetObject().SetActive(true);
      Play(found->GetObject());
    }
    co_await engine::Seconds(kRevealStep);
  }
}

// ---- The destiny window's lists

void Destiny_Timeline::Describe(engine::TypeBuilder<Destiny_Timeline>& type) {
  using T = Destiny_Timeline;
  type.Field("_timelineComponent", &T::_timelineComponent)
      .Field("_timelineYear", &T::_timelineYear)
      .Field("_scroll", &T::_scroll)
      .Field("_destinyWindow", &T::_destinyWindow)
      .Method("ClearList", &T::ClearList);
}

void Destiny_Timeline::OnCreate() {
  Listen(kTabButtonClick, [this](std::int32_t chapter) { TabButton_ClickHandler(chapter); });
  // Nothing sends it once the window is filled; the list is made by the window's own calls.
  Listen(kDestinyWindowLoadCompleteEvent, [] {});
}

// Adds a single entry without a year header. It is recorded in _entries as well as in the shared
// rows, and ClearList has to empty both, or Entries would go on listing handles to destroyed
// objects.
TimelineComponent* Destiny_Timeline::CreateTimelineComponent(const TimeLineItem& item) {
  TimelineComponent* made =
      CreateEntry(item, EntryStyle{.Active = true, .KeepItem = false, .AchievementTooltip = false});
  _entries.emplace_back(made);
  return made;
}

void Destiny_Timeline::ClearList() {
  TimelineBase::ClearList();
  _entries = {};
}

void Destiny_Timeline::OnDestroy() { ClearList(); }

// ---- The caption of earned items

void UnlockedItemBehaviour::Describe(engine::TypeBuilder<UnlockedItemBehaviour>& type) {
  type.Field("UnlockTextKey", &UnlockedItemBehaviour::UnlockTextKey).Field("_text", &UnlockedItemBehaviour::_text);
}

// The font is given again at each enable, whereas the text is written once, in Start.
void UnlockedItemBehaviour::OnEnable() { GiveFont(_text.TryGet()); }

void UnlockedItemBehaviour::Start() {
  if (engine::Label* text = _text.TryGet()) text->Text = core::Translate(GetWorld(), UnlockTextKey);
}

}  // namespace windows
