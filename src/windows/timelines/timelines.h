#pragma once

#include <string>
#include <vector>

#include "core/story/objective.h"
#include "core/ui/popup_contracts.h"
#include "engine/content/assets.h"
#include "engine/media/sound_clip.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/world/component.h"
#include "engine/world/routine.h"
#include "windows/timelines/timeline_rules.h"

namespace windows {

// One entry of a timeline: the icon, category and title of an objective or game event the hero has earned. It
// stands for that item, so that the tooltip handler can show what lies behind it.
class TimelineComponent : public engine::Component, public core::IGameEventComponent {
 public:
  // The item behind the entry; the interlude's entries have none.
  core::IObjective* GameEvent = nullptr;

  static void Describe(engine::TypeBuilder<TimelineComponent>& type);

  core::IObjective* GetGameEvent() override { return GameEvent; }
  engine::Image* Icon() const { return _icon.TryGet(); }
  engine::Label* BranchName() const { return _branchName.TryGet(); }
  engine::Label* EventName() const { return _eventName.TryGet(); }
  const std::string& TimeLineKey() const { return _timeLineBranchKey; }
  void SetTimeLineKey(std::string key) { _timeLineBranchKey = std::move(key); }
  const std::string& TimelineEventNameKey() const { return _timelineEventNameKey; }
  void SetTimelineEventNameKey(std::string key) { _timelineEventNameKey = std::move(key); }

  // Writes both labels again from their terms, in the language's font.
  void ChangeLanguageEventHandler();
  void ApplyFonts() const;

 protected:
  void Start() override;

 private:
  engine::Handle<engine::Image> _icon;
  engine::Handle<engine::Label> _branchName;
  engine::Handle<engine::Label> _eventName;
  std::string _timeLineBranchKey;
  std::string _timelineEventNameKey;
};

// The header of one story year in a timeline.
class TimelineYearComponent : public engine::Component {
 public:
  engine::Handle<engine::Label> Value;

  static void Describe(engine::TypeBuilder<TimelineYearComponent>& type) {
    type.Field("Value", &TimelineYearComponent::Value);
  }
};

// How an entry is made: the main timeline keeps the item behind it and asks for its objective's tooltip, the others
// show it only.
struct EntryStyle {
  bool Active = true;
  bool KeepItem = true;
  bool AchievementTooltip = true;
};

// What the three timelines share: the two templates and the scroll view whose content receives their copies.
class TimelineBase : public engine::Component {
 public:
  std::vector<engine::Handle<engine::RectTransform>>& AllComponents() { return _allComponents; }
  const std::vector<TimeLineItem>& AllEvents() const { return _allEvents; }

  // Destroys every header and entry made.
  virtual void ClearList();

 protected:
  // Headers and entries of the items, grouped by year, in order; returns whether a group was made.
  bool Build(const std::vector<TimeLineItem>& items, bool headersActive, const EntryStyle& style);
  TimelineComponent* CreateEntry(const TimeLineItem& item, const EntryStyle& style);
  TimelineYearComponent* CreateHeader(int year, bool active);
  // Headers and entries take 95 units each.
  void SetContentHeight() const;
  // Takes the registries of the key chapter parameters controller.
  void TakeRegistries();
  std::vector<TimeLineItem> Items(const TimelineQuery& query);

  engine::Handle<TimelineComponent> _timelineComponent;
  engine::Handle<TimelineYearComponent> _timelineYear;
  engine::Handle<engine::ScrollView> _scroll;
  bool _isOrderByDescending = false;
  std::vector<engine::Handle<engine::RectTransform>> _allComponents;
  std::vector<engine::Handle<TimelineYearComponent>> _allYearComponents;
  std::vector<TimeLineItem> _allEvents;

 private:
  std::vector<core::Objective>* _allObjectives = nullptr;
  std::vector<core::GameEvent>* _allGameEvents = nullptr;
};

// The timeline beside the destiny window and on the first page of the chapter final book: the current chapter's
// earned items (or every chapter's), revealed one every half second, the first time with a sound and an optional
// scroll from top to bottom. A destiny tab lists the tab's chapter instead; showing it again after it was hidden
// shows the whole list at once.
class TimelineController : public TimelineBase {
 public:
  static void Describe(engine::TypeBuilder<TimelineController>& type);

  std::vector<TimeLineItem> GetTimeline(int chapter);
  std::vector<TimeLineItem> GetTimeline();
  // NOLINTBEGIN(readability-identifier-naming): the names that content and events call them by
  void DestinyWindowLoadCompleteEventHandler();
  void TabButton_ClickHandler(int chapter);
  // NOLINTEND(readability-identifier-naming)
  void StopTimelineAnimationHandler();
  bool FirstTimeAnimation() const { return _firstTimeAnimation; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowDelimiter() const;
  engine::Routine Reveal();
  engine::Routine ScrollDown();

  bool _needScrollAnimation = false;
  bool _needAllEvents = false;
  float _scrollAnimationSpeed = 2;
  engine::Asset<engine::SoundClip> _eventSfx;
  engine::Handle<engine::Image> _delimeter;
  bool _firstTimeAnimation = true;
  bool _started = false;
  engine::Connection _stopListener;
};

// The interlude's timeline: the current chapter's earned items, listed once when it starts and revealed by showing
// them one by one.
class InterludeTimelineController : public TimelineBase {
 public:
  static void Describe(engine::TypeBuilder<InterludeTimelineController>& type);

  std::vector<TimeLineItem> GetTimeline(int chapter);
  void GenerateTimelineElements();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Reveal();
};

// Holds the destiny window's entry lists and clears them on a tab change; it makes entries only when asked.
// NOLINTNEXTLINE(readability-identifier-naming): the name the destiny window's template uses
class Destiny_Timeline : public TimelineBase {
 public:
  static void Describe(engine::TypeBuilder<Destiny_Timeline>& type);

  TimelineComponent* CreateTimelineComponent(const TimeLineItem& item);
  void ClearList() override;
  // NOLINTNEXTLINE(readability-identifier-naming): the event's name
  void TabButton_ClickHandler(int /*chapter*/) { ClearList(); }
  const std::vector<engine::Handle<TimelineComponent>>& Entries() const { return _entries; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::Object> _destinyWindow;
  std::vector<engine::Handle<TimelineComponent>> _entries;
};

// A caption that a window shows beside its earned items, translated when it starts.
class UnlockedItemBehaviour : public engine::Component {
 public:
  std::string UnlockTextKey;

  static void Describe(engine::TypeBuilder<UnlockedItemBehaviour>& type);

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  engine::Handle<engine::Label> _text;
};

}  // namespace windows
