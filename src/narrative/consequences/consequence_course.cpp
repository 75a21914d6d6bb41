/*
 * Builds a consequence screen from lists of changes and then leads the player off it. Changes
 * become character pages or parameter rows; rows with sliders are cloned hidden and queued with
 * their totals, and Handler animates those that have been switched on since. The hero's state
 * already contains the changes, so a slider starts at the total minus the change. Leaving is a
 * chain of phases: HandOver opens the announcing, EarnObjective presents one item per closed
 * popup, then a broadcast starts the hiding, and its end marks the scene as shown.
 */
#include "narrative/consequences/consequence_course.h"

#include <algorithm>
#include <map>

#include "core/events.h"
#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/ui/ui_manager.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "narrative/answers/scene_controller.h"
#include "narrative/consequences/row_fields.h"
#include "narrative/events.h"
#include "ui/holders.h"
#include "ui/hud.h"
#include "ui/layout_widgets.h"
#include "ui/tooltip_views.h"

namespace narrative {

namespace {

template <class T>
T& Required(const engine::Handle<T>& handle) {
  return *handle.Get();
}

// An authored template, or nullptr with the fault logged: a screen that lacks one shows what it can and goes on.
template <class T>
const T* Authored(const engine::Handle<T>& handle, const engine::Component& screen, std::string_view field) {
  const T* found = handle.TryGet();
  if (found == nullptr) engine::LogError("{}: {} is not set, so its rows are not shown", screen.Path(), field);
  return found;
}

// A copy of a template's object under the parent, placed at the parent's origin at its own size, and the copy's
// component of the template's kind.
template <class T>
T& Clone(const T& rowTemplate, engine::Object& parent) {
  engine::Object& copy = rowTemplate.GetWorld().Instantiate(rowTemplate.GetObject(), &parent);
  if (auto* rect = copy.GetComponent<engine::RectTransform>()) {
    rect->Scale = {1, 1};
    rect->AnchoredPosition = {0, 0};
  }
  T* component = copy.GetComponent<T>();
  if (component == nullptr) throw engine::NullReferenceError("{} is not a row of its kind", copy.Path());
  return *component;
}

void SetText(const engine::Handle<engine::Label>& label, std::string text) {
  if (engine::Label* found = label.TryGet()) found->Text = std::move(text);
}

// A row template may come without a ParameterGetSet; one is added on demand, so the parameter can
// be attached to the row either way.
ParameterGetSet& Holder(engine::Object& row) {
  if (auto* holder = row.GetComponent<ParameterGetSet>()) return *holder;
  return *row.AddComponent<ParameterGetSet>();
}

// This and the next three accessors turn a missing manager into an error that names it, so callers
// use the reference without a check. The list is the saved one itself, not a copy.
std::vector<core::CharacterModel>& SavedCharacters() {
  core::CharacterParametersSerializeHelper* holder = core::CharacterParametersSerializeHelper::Initiate();
  if (holder == nullptr) throw engine::NullReferenceError("No holder of the characters' state");
  return holder->Characters;
}

const core::ParametersManager& Hero() {
  const core::ParametersManager* hero = core::ParametersManager::Instance();
  if (hero == nullptr) throw engine::NullReferenceError("No manager of the hero's parameters");
  return *hero;
}

core::GameManager& Game() {
  core::GameManager* game = core::GameManager::Instance();
  if (game == nullptr) throw engine::NullReferenceError("No game manager");
  return *game;
}

core::UIManager& Windows() {
  core::UIManager* windows = core::UIManager::Initiate();
  if (windows == nullptr) throw engine::NullReferenceError("No window manager");
  return *windows;
}

core::KeyChapterParametersController& Story() {
  core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
  if (story == nullptr) throw engine::NullReferenceError("No controller of the key chapter parameters");
  return *story;
}

}  // namespace

// ---- Character pages

std::vector<engine::Asset<core::Character>> ConsequenceCourse::CalculateNPS_Count(
    const std::vector<core::RelationValue>& relations, const std::vector<core::StatusValue>& statuses) const {
  // Keyed by character name, so several changes to one character lead to one asset. emplace keeps
  // the first, which for a character in both lists is the asset from the relations.
  std::map<core::CharacterList, engine::Asset<core::Character>> assets;
  std::vector<core::CharacterList> related;
  std::vector<core::CharacterList> changed;
  for (const core::RelationValue& relation : relations) {
    if (!relation.Character) continue;
    related.push_back(relation.Character->Name());
    assets.emplace(relation.Character->Name(), relation.Character);
  }
  for (const core::StatusValue& status : statuses) {
    if (!status.Character) continue;
    changed.push_back(status.Character->Name());
    assets.emplace(status.Character->Name(), status.Character);
  }
  std::vector<engine::Asset<core::Character>> characters;
  // PageCharacters decides which names get a page and in what order. It may return only names
  // taken from the two lists, since at throws on any other.
  for (const core::CharacterList name : PageCharacters(related, changed)) characters.push_back(assets.at(name));
  return characters;
}

void ConsequenceCourse::GenerateNPS_Panel(const std::vector<core::RelationValue>& relations,
                                          const std::vector<core::StatusValue>& statuses) {
  // Done before the template is checked, so the parameter panel is off even when no page can be
  // built.
  if (engine::Object* panel = ParamsPanel.TryGet()) panel->SetActive(false);
  const NPS_PanelComponent* pageTemplate = Authored(NPS_Panel, *this, "NPS_Panel");
  if (pageTemplate == nullptr) return;
  for (const engine::Asset<core::Character>& asset : CalculateNPS_Count(relations, statuses)) {
    const core::Character& character = *asset.Get();
    NPS_PanelComponent& page = Clone(*pageTemplate, GetObject());
    if (engine::Image* portrait = page.Portret.TryGet()) {
      portrait->SetPicture(Hero().GetCharacterPortret(character, /*mini=*/false));
    }
    SetText(page.Name, Story().GetCharacterTrueName(character.Name()));
    page.Character = asset;
    engine::RectTransform& rows = Required(page.Component);
    // The first entry for the character supplies the row, here and for the status below; a
    // character found in only one of the lists gets only that row.
    const auto relation = std::ranges::find_if(relations, [&](const core::RelationValue& r) {
      return r.Character && r.Character->Name() == character.Name();
    });
    if (relation != relations.end()) SetRelationRow(character, relation->Value, rows);
    const auto status = std::ranges::find_if(
        statuses, [&](const core::StatusValue& s) { return s.Character && s.Character->Name() == character.Name(); });
    if (status != statuses.end()) SetStatusRow(character, rows);
    // The page has its portrait, name, character and rows by now, but it is not yet in
    // _npsPanelComponents.
    OnPageBuilt(page);
    _npsPanelComponents.emplace_back(&page);
  }
}

void ConsequenceCourse::SetRelationRow(const core::Character& character, int change, engine::RectTransform& page) {
  const core::ParametersManager& hero = Hero();
  const int current = hero.GetCharacterRelation(character, SavedCharacters());
  const RelationComponent* rowTemplate = Authored(RelationRow, *this, "RelationRow");
  if (rowTemplate == nullptr) return;
  RelationComponent& row = Clone(*rowTemplate, page.GetObject());
  // The row stays hidden until someone shows it. Handler passes over rows whose own active flag is
  // off, so showing the row is also what lets its slider move.
  row.GetObject().SetActive(false);
  row.Value = change;
  engine::World& world = GetWorld();
  SetText(row.Name, RelationChangeText(core::Translate(world, "Relation"), change));
  SetText(row.Current, CurrentRelationText(core::Translate(world, "CurrentRelation"), current,
                                           hero.CheckParameterValue(static_cast<float>(current))));
  // The saved relation already contains the change, so this is the old value: with a current
  // relation of 7 and a change of 3 the slider starts at 4, and the row is queued with 7 as its
  // total.
  if (engine::Slider* slider = row.Slider.TryGet()) slider->SetValue(static_cast<float>(current - change));
  _animatedRelations.push_back({&row, current, change});
  if (_style.ReapplyFonts) {
    ApplyLanguageFont(row.Name);
    ApplyLanguageFont(row.Current);
  }
}

std::string ConsequenceCourse::StatusTitle(const core::Character& character, const std::string& statusKey) const {
  // With this style a good status is titled by the plain word, whatever its key is. SetStatusRow
  // compares against the same word, so the two literals must stay equal.
  if (_style.GoodStatusTitle &&
      Hero().GetCharacterStatus(character, SavedCharacters()) == core::CharacterStatus::Good) {
    return "Good";
  }
  return statusKey;
}

void ConsequenceCourse::SetStatusRow(const core::Character& character, engine::RectTransform& page) {
  const std::string newKey = Hero().GetCharacterStatusKey(character, SavedCharacters());
  const StatusComponent* rowTemplate = Authored(StatusRow, *this, "StatusRow");
  if (rowTemplate == nullptr) return;
  StatusComponent& row = Clone(*rowTemplate, page.GetObject());
  row.GetObject().SetActive(true);
  engine::World& world = GetWorld();
  SetText(row.Name, core::Translate(world, "Status"));
  std::string shownKey = newKey;
  // The row opens on the old status if the handler remembers one for this character, while
  // NewValue keeps the current key. Without a handler or an entry, the text shows the current
  // status from the start.
  if (const auto* handler = world.FindComponent<CharacterStatusesHandler>(/*includeHidden=*/true)) {
    const auto old = handler->OldStatuses.find(character.Name());
    if (old != handler->OldStatuses.end())
      shownKey = core::ParametersManager::GetCharacterStatusKey(character, old->second);
  }
  SetText(row.Value, core::Translate(world, shownKey));
  row.NewValue = newKey;
  if (auto* tooltip = row.GetObject().GetComponentInChildren<ui::TooltipWithTitleBehavior>(/*includeHidden=*/true)) {
    const std::string title = StatusTitle(character, newKey);
    tooltip->TitleKey = title;
    // A key such as "Calm" gives the main text "Calm.Description". Under the GoodStatusTitle style
    // the title "Good" goes in without the suffix.
    tooltip->TitleMainText = title == "Good" && _style.GoodStatusTitle ? title : title + ".Description";
  }
  if (_style.ReapplyFonts) {
    ApplyLanguageFont(row.Name);
    ApplyLanguageFont(row.Value);
  }
}

// ---- Parameter rows

void ConsequenceCourse::FillContainers() {
  // Refilled for every build, because OpenParamsPanel erases each container it opens. The order of
  // kContainerFields is kept, and it decides the order in which the panels open.
  _containers.clear();
  for (const ContainerField field : kContainerFields) _containers.push_back(this->*field);
}

void ConsequenceCourse::GenerateParams(const std::vector<core::ParameterValue>& parameters) {
  FillContainers();
  std::vector<core::ParameterCategory> categories;
  categories.reserve(parameters.size());
  for (const core::ParameterValue& change : parameters) {
    // A change without a parameter still takes a slot, counted under Relations, so that
    // categories, numbers and parameters stay aligned by index. The loop below logs and skips it.
    categories.push_back(change.Name ? change.Name->ParameterCategory : core::ParameterCategory::Relations);
  }
  // Worked out for the whole list before any row is built, so a row that is left out does not
  // shift the numbers of those after it.
  const std::vector<int> numbers = NumbersWithinCategory(categories);
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const core::ParameterValue& change = parameters[i];
    if (!change.Name) {
      engine::LogError("{}: a parameter change names no parameter", Path());
      continue;
    }
    const ParameterComponent* rowTemplate = Authored(BigParameterRow, *this, "BigParameterRow");
    // The template is the same for every change, so the loop ends after one log instead of
    // repeating it for each; the layout step below still runs.
    if (rowTemplate == nullptr) break;
    // A change without a container to show it in is logged and left out; the rest of the screen is built.
    engine::RectTransform* container = nullptr;
    try {
      container = &SetParameterContainer(categories[i], numbers[i]);
    } catch (const engine::NullReferenceError& error) {
      engine::LogError("{}: {}", Path(), error.what());
      continue;
    }
    // Kept outside the try: only a missing container is tolerated, while an error raised in
    // filling the row goes on to the caller.
    SetParamRow(*rowTemplate, change.Name, change.Value, *container);
  }
  if (_style.LayoutContainers) RecalculateLayout();
}

engine::RectTransform& ConsequenceCourse::SetParameterContainer(core::ParameterCategory category,
                                                                int itemNumber) const {
  const std::optional<std::size_t> place = ContainerFor(category, itemNumber);
  if (!place) throw engine::NullReferenceError("{}", MissingCategoryMessage(category));
  // The index picks a member of this screen through the table of member pointers that also fills
  // _containers. at throws on an index beyond the table instead of reading past it.
  return Required(this->*kContainerFields.at(*place));
}

void ConsequenceCourse::SetParamRow(const ParameterComponent& rowTemplate,
                                    const engine::Asset<core::Parameter>& parameterAsset, int change,
                                    engine::RectTransform& container) {
  const core::Parameter& parameter = *parameterAsset.Get();
  engine::World& world = GetWorld();
  const int present = Hero().GetParameterValue(parameter);
  const std::string name = core::Translate(world, engine::EnumName(parameter.ParameterName));
  // Diverted before anything is cloned: SetHeirRow receives the template and the container, not a
  // finished row.
  if (parameter.ParameterName == core::ParametersList::Heir) {
    SetHeirRow(rowTemplate, parameterAsset, change, container);
    return;
  }
  ParameterComponent& row = Clone(rowTemplate, container.GetObject());
  engine::Object& object = row.GetObject();
  // This row has no slider to move. It is active at once, its value text is empty, and it never
  // enters _animatedParams, so Handler does not touch it.
  if (parameter.ParameterName == core::ParametersList::Death) {
    Holder(object).Parameter = parameterAsset;
    object.SetActive(true);
    SetText(row.Name, name);
    SetText(row.Descr, CheckSegment(parameter, present));
    if (engine::Image* icon = row.Icon.TryGet()) icon->SetPicture(parameter.Icon);
    SetText(row.TextValue, "");
  } else {
    engine::Object* slider = row.GetActiveSlider(parameter);
    // The range goes in before the start value is set further down. A slider holds its value
    // within its range, so under the template's own range the start value could be cut off.
    row.SetMinMaxValues(slider, parameter.MinValue, parameter.MaxValue);
    object.SetActive(false);
    Holder(object).Parameter = parameterAsset;
    if (engine::Image* arrow = row.ArrowImg.TryGet()) {
      arrow->GetObject().SetActive(true);
      arrow->SetPicture(row.GetParameterArrow(change));
    }
    SetText(row.Name, name);
    if (engine::Image* icon = row.Icon.TryGet()) icon->SetPicture(parameter.Icon);
    SetText(row.TextValue, ParameterChangeText(change, core::Translate(world, "Become"), present));
    if (slider != nullptr) {
      if (auto* moved = slider->GetComponentInChildren<engine::Slider>(/*includeHidden=*/true)) {
        // The old value again: with 40 at present and a change of -5 the slider starts at 45, and
        // the row is queued with 40 as its total.
        moved->SetValue(static_cast<float>(present - change));
      }
    }
    SetText(row.Descr, CheckSegment(parameter, present));
    _animatedParams.push_back({&row, present, change});
  }
  if (_style.ReapplyFonts) {
    ApplyLanguageFont(row.Name);
    ApplyLanguageFont(row.TextValue);
    ApplyLanguageFont(row.Descr);
  }
}

std::string ConsequenceCourse::CheckSegment(const core::Parameter& parameter, int value) const {
  return Hero().CheckSegment(parameter, value);
}

// ---- Category panels

bool ConsequenceCourse::AnyContainerHasRows() const {
  // Children are counted whether active or not, so rows still waiting hidden for their panel make
  // a container count as filled.
  return std::ranges::any_of(
      _containers, [](const auto& container) { return container && container->GetObject().ChildCount() > 0; });
}

void ConsequenceCourse::ShowSliderRows(engine::Object& panel, bool shown) const {
  // Hidden rows have to be included: slider rows are built inactive, and a search of active ones
  // would find nothing to show.
  for (SliderAnimation* row : panel.GetComponentsInChildren<SliderAnimation>(/*includeHidden=*/true)) {
    row->GetObject().SetActive(shown);
  }
}

// Switches only the first slider row of the page. The result tells the caller whether there was
// one, not whether its state changed.
bool ConsequenceCourse::ShowSliderRow(engine::Object& page, bool shown) {
  auto* row = page.GetComponentInChildren<SliderAnimation>(/*includeHidden=*/true);
  if (row == nullptr) return false;
  row->GetObject().SetActive(shown);
  return true;
}

// Opens the first container that has rows and takes it off the list, so repeated calls walk
// through the filled categories. With containers holding 0, 2 and 1 rows, the first call opens the
// second, the next call opens the third, and a further call does nothing. The panel opened before
// is not closed here; CloseParamsPanel has to run first, while _activePanel still points to it.
void ConsequenceCourse::OpenParamsPanel() {
  const auto found = std::ranges::find_if(
      _containers, [](const auto& container) { return container && container->GetObject().ChildCount() > 0; });
  if (found == _containers.end()) return;
  // Taken before the erase below, which makes the iterator unusable; the container object itself
  // stays in the scene.
  engine::Object& container = (*found)->GetObject();
  const auto* category = container.GetComponent<ui::ConsequenceCategoryComponent>();
  if (category == nullptr) throw engine::NullReferenceError("{} has no ConsequenceCategoryComponent", container.Path());
  engine::Object& panel = Required(category->parent).GetObject();
  panel.SetActive(true);
  ShowSliderRows(container, true);
  _activePanel = &panel;
  _containers.erase(found);
}

void ConsequenceCourse::CloseParamsPanel() {
  engine::Object* panel = _activePanel.TryGet();
  if (panel == nullptr) return;
  // Hiding the panel alone would leave the rows' own flags on. Shown looks at just those flags and
  // the queue keeps its entries, so Handler would animate these rows again along with the next
  // panel's.
  ShowSliderRows(*panel, false);
  panel->SetActive(false);
}

// ---- Sliders and layout

std::vector<AnimatedParam> ConsequenceCourse::Shown(const std::vector<AnimatedParam>& entries) {
  std::vector<AnimatedParam> shown;
  for (const AnimatedParam& entry : entries) {
    // Tests the row's own flag, not that of its parents. A row destroyed since it was queued drops
    // out here too.
    if (const SliderAnimation* row = entry.Parameter.TryGet(); row != nullptr && row->GetObject().IsActiveSelf()) {
      shown.push_back(entry);
    }
  }
  return shown;
}

void ConsequenceCourse::PlayParameterSound() {
  // exchange clears the flag as it reads it, so under this style only the first call after
  // _playSound was set is heard. Without the style each call plays the sound.
  if (_style.SoundOncePerPage && !std::exchange(_playSound, false)) return;
  if (core::SoundManager* sound = core::SoundManager::Instance()) sound->PlayParameterChangeSound();
}

void ConsequenceCourse::StartSliderAnimation(const std::vector<AnimatedParam>& entries) {
  // Leaving before the sound matters: a pass without rows must not use up the one sound of the
  // page.
  if (entries.empty()) return;
  PlayParameterSound();
  for (const AnimatedParam& entry : entries) {
    if (SliderAnimation* row = entry.Parameter.TryGet()) {
      row->StartSliderAnimation(row, entry.ParameterTotalValue, entry.ParameValue);
    }
  }
  if (!_style.SoundOncePerPage) RecalculateLayout();
}

void ConsequenceCourse::StartSliderAnimation(const std::vector<ISliderAnimation*>& sliders,
                                             const std::vector<int>& totals, const std::vector<int>& values) {
  // Unlike the overload above, this one lays out before the animation starts, and does so even
  // when there are no sliders. Its sound neither reads nor clears _playSound.
  if (_style.LayoutContainers) RecalculateLayout();
  if (sliders.empty()) return;
  if (core::SoundManager* sound = core::SoundManager::Instance()) sound->PlayParameterChangeSound();
  // The three lists run in parallel and the shortest sets the end. A null slider is skipped
  // without shifting the totals and values of the others.
  for (std::size_t i = 0; i < sliders.size() && i < totals.size() && i < values.size(); ++i) {
    if (sliders[i] != nullptr) sliders[i]->StartSliderAnimation(sliders[i], totals[i], values[i]);
  }
}

void ConsequenceCourse::RecalculateLayout() {
  auto* recalculator = GetObject().GetComponent<ui::LayoutRecalculator>();
  if (recalculator == nullptr) recalculator = GetObject().AddComponent<ui::LayoutRecalculator>();
  // The order runs from the inside out: the groups of the rows, then those of the categories, then
  // the screen's first child. An outer group takes its size from what it holds, so its contents
  // must be settled first.
  recalculator->RecalculateLayout<ParameterComponent, engine::HorizontalLayoutGroup>(GetObject());
  recalculator->RecalculateLayout<ParameterComponent, engine::VerticalLayoutGroup>(GetObject());
  if (!_style.LayoutContainers) return;
  recalculator->RecalculateLayout<ui::ConsequenceCategoryComponent, engine::VerticalLayoutGroup>(GetObject());
  if (GetObject().ChildCount() > 0) recalculator->RecalculateLayout({&GetObject().Child(0)});
}

void ConsequenceCourse::Handler() {
  // A hidden screen leaves its queues as they are, so a later call can still animate the rows.
  if (!GetObject().IsActiveInHierarchy()) return;
  StartSliderAnimation(Shown(_animatedRelations));
  StartSliderAnimation(Shown(_animatedParams));
}

// ---- The end

void ConsequenceCourse::ListenToTheEnd() {
  // The closing of a popup is what drives the announcing: each message calls EarnObjective for the
  // next item. Outside the Announcing phase that method returns at once, so popups closed at other
  // times are ignored.
  Listen(kCloseObjectivePopupEvent, [this] { EarnObjective(); });
  if (_style.AnnouncesEvents) Listen(kCloseEventPopupEvent, [this] { EarnObjective(); });
  Listen(core::kFinishHideAnimationStateEvents, [this] { FinishHideAnimationStateEventsHandler(); });
}

// Picks up a screen that is created when the game is already past the pages: in POSTGAME it waits
// for the hand-over, in HIDE_ANIMATION for the end of the hiding. On false, which includes having
// no game manager, the phase is untouched.
bool ConsequenceCourse::ResumeAfterPages() {
  const core::GameManager* game = core::GameManager::Instance();
  if (game == nullptr) return false;
  if (game->CurrentState == core::SceneStates::SceneState_POSTGAME) {
    _phase = Phase::AwaitingHandOver;
  } else if (game->CurrentState == core::SceneStates::SceneState_HIDE_ANIMATION) {
    _phase = Phase::Hiding;
  } else {
    return false;
  }
  engine::LogDebug("{}: resumed in {}, after the consequence pages", Path(), engine::EnumName(game->CurrentState));
  return true;
}

void ConsequenceCourse::MarkOpenedScene() const {
  core::GameManager& game = Game();
  std::vector<core::ShowedScenes>& shown = game.ShowedScenesList();
  const auto entry = std::ranges::find(shown, game.OpenedSceneName(), &core::ShowedScenes::SceneName);
  // A scene that is not in the list stays unmarked; no entry is added for it.
  if (entry != shown.end()) entry->IsShowed = true;
}

// The button is disabled first, so a second click cannot hand over again; null means there is no
// button to disable. Setting the phase only permits the announcing: EarnObjective still has to be
// called, and before this point it would return without effect.
void ConsequenceCourse::HandOver(engine::Button* button) {
  if (button != nullptr) button->Interactable = false;
  MarkOpenedScene();
  _fadeListener.Disconnect();
  _phase = Phase::Announcing;
}

bool ConsequenceCourse::ShowEvent(const core::GameEvent& gameEvent) const {
  std::vector<core::GameEvent>& registered = Story().AllGameEvents();
  // The popup gets the controller's registered event with the same asset name, not the authored
  // one passed in. False means that no popup opened, and EarnObjective then moves on without
  // waiting.
  const auto copy = std::ranges::find(registered, gameEvent.AssetName(), &core::GameEvent::AssetName);
  if (copy == registered.end()) {
    engine::LogError("{}: the game event {} is not registered", Path(), gameEvent.AssetName());
    return false;
  }
  return static_cast<bool>(Windows().ShowEventPopupEvent(*copy, /*choiceEvent=*/true));
}

void ConsequenceCourse::EarnObjective() {
  if (_phase != Phase::Announcing) return;
  core::KeyChapterParametersController& story = Story();
  const auto isEarned = [this, &story](const core::Objective& objective) {
    try {
      return story.GetObjectiveStatus(objective);
    } catch (const engine::Error& error) {
      // An objective the registry does not know cannot be announced; the others still are.
      engine::LogError("{}: {}", Path(), error.what());
      return true;
    }
  };
  // Each turn announces one item and waits for its popup to close; an item that shows nothing lets the next come.
  while (true) {
    engine::LogDebug("Earn objective");
    // Suppose one objective and one event are left and the objective comes first. This call earns
    // the objective and returns, the closing of its popup brings a second call that shows the
    // event, and the third call finds nothing and starts the hiding.
    const Announcement next = TakeAnnouncement(ShowObjective, Objective, Objectives, Events, isEarned);
    if (next.Objective) {
      story.EarnObjective(*next.Objective.Get());
      return;
    }
    if (next.Event) {
      if (ShowEvent(*next.Event.Get())) return;
      continue;
    }
    break;
  }
  if (ShowObjective) engine::LogDebug("No objectives left");
  // Set before the broadcast, because a listener may report the end of the hiding from within that
  // very call, and the handler below accepts the report only in this phase.
  _phase = Phase::Hiding;
  GetWorld().GetMessenger().Broadcast(kHideAnimationStateEvent);
}

void ConsequenceCourse::FinishHideAnimationStateEventsHandler() {
  // Accepts a single report: the phase moves to Done straight away, so a repeated message cannot
  // mark a scene as shown a second time.
  if (_phase != Phase::Hiding) return;
  _phase = Phase::Done;
  engine::LogDebug("Zidazizu Click");
  core::GameManager& game = Game();
  game.MarkSceneAsShown();
  game.CurrentState = core::SceneStates::SceneState_SHOW_ANIMATION;
}

// ---- Character windows

void ConsequenceCourse::OpenCharacterWindow(const core::Character& character) const {
  core::UIManager& windows = Windows();
  const bool family = character.IsFamily();
  engine::Object* hudButton = nullptr;
  if (const ui::HudController* hud = ui::HudController::Find(GetWorld())) {
    const std::string_view part = family ? "Family" : "Relation";
    for (const engine::Handle<engine::Object>& button : hud->Buttons) {
      // The button is recognised by a part of its object's name, and the first match wins. Without
      // a HUD or a match the window is opened with a null button.
      if (button && button->Name().find(part) != std::string::npos) {
        hudButton = button.TryGet();
        break;
      }
    }
  }
  windows.ShowWindow(family ? core::WindowsList::FamilyWindow : core::WindowsList::RelationWindow, hudButton);
  if (core::SoundManager* sound = core::SoundManager::Instance()) {
    sound->PlayClickSound(core::ClipOf(sound->HUDButtonsClickSoundSFX));
  }
  // Asked for only after ShowWindow, so that the character goes to the window now open. If that
  // window holds no ICharacterWindow, it stays open without a character being chosen.
  if (engine::Object* opened = windows.OpenedWindow()) {
    if (auto* window = opened->GetComponentInChildren<ICharacterWindow>(/*includeHidden=*/true)) {
      window->ShowCharacter(character);
    }
  }
}

}  // namespace narrative
