/*
 * Shows and hides tooltips in answer to notifications, driven by a table with one row per kind.
 * OnCreate subscribes to the enter and exit messages, Enter and Exit turn a member into its row,
 * and RunEnter and RunExit carry out what the row says before or around the kind's own fill.
 * Listed tooltips are kept with a closing callback, which a pointer release outside them triggers
 * through Update. Update also keeps the views that were placed by position inside the canvas.
 */
#include "windows/tooltips/tooltip_event_handler.h"
#include "windows/tooltips/tooltip_sections.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/events.h"
#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/ui/ui_manager.h"
#include "engine/base/log.h"
#include "engine/input/input_events.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_system.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "narrative/answers/parameter_button_changer.h"
#include "narrative/consequences/character_page.h"
#include "narrative/consequences/row_fields.h"
#include "ui/events.h"
#include "ui/hud.h"
#include "ui/notifications.h"
#include "ui/tooltip_views.h"
#include "windows/tooltips/character_tooltips.h"
#include "windows/tooltips/holders.h"
#include "windows/tooltips/objective_tooltip.h"
#include "windows/tooltips/tooltip_rules.h"

namespace windows {

// ---- The table of kinds

// How a kind's view is shown once it is found and placed.
enum class Showing { Activated, Deactivated, AfterLayout, Unchanged };
// Where it is put: left where it stands, at the requested point, or by its own fill.
enum class Placing { Unchanged, AtRequest, ByFill };
// The clip it plays when it opens.
enum class Cue { None, TooltipShow, EventTooltipShow, HudButtonsPointEnter };
// The steps of its Exit, in order.
enum class ExitStep { None, Remove, Deactivate, Clear, ClearDescription };
// How the view is found: in the registry, or (the description line of a story page) among the shown objects.
enum class Lookup { Registered, Shown, RegisteredIfAny };

using Fill = void (TooltipEventHandler::*)(engine::Object& view, engine::Object* sender, engine::Vec2 position);

// One row drives both directions. RunEnter applies it in its own fixed order, not the order of the
// fields: close others, hide the opened one, find, register, pivot, place, activate, list, sound,
// fill.
struct TooltipKind {
  // Only the Enter member is stored; the Exit member is derived from it by ExitOf.
  ui::TooltipNotifications Enter;
  // The name under which the view is looked up, so it must match the registered or shown object
  // exactly.
  std::string_view View;
  Lookup Find;
  // Closes what the open list holds, which includes an earlier showing of the same view.
  bool CloseOthers;
  // Hands the view to the window manager as its opened tooltip, which HidesOpened and
  // DisactiveOpenTooltipHandler later read.
  bool SetOpened;
  // Applied before the placing, because PlaceAt takes the pivot into account.
  bool PivotX;
  Placing Position;
  Showing Shown;
  // Listed in the open list, closing through its Exit (or, for an answer's consequences, by letting the answer go).
  bool Listed;
  // Hides the tooltip the window manager holds open before it shows its own.
  bool HidesOpened;
  Cue Sound;
  // Runs after the activation and the sound, so a fill can still hide the view when there is
  // nothing to show.
  Fill FillView;
  // Run from first to last, with None in the unused slots.
  std::array<ExitStep, 3> ExitSteps;
};

namespace {

using parts::GiveLanguageFont;

using ui::TooltipNotifications;
using enum ExitStep;

// Relies on numbering: an Enter member is even and its Exit is the next number. With an Enter of
// 6, this gives 7, and KindOf clears the lowest bit of 7 to get back to 6. New members have to
// keep that pairing.
constexpr TooltipNotifications ExitOf(TooltipNotifications enter) {
  return static_cast<TooltipNotifications>(static_cast<int>(enter) + 1);
}

using T = TooltipNotifications;
using H = TooltipEventHandler;

// clang-format off
// The eleven kinds the handler answers, each a row. A kind not here (the check and result icons, the case of the
// year, the simple tooltip with a title) is answered by nobody.
const std::array<TooltipKind, 11> kKinds = {{
    // Enter, view, how it is found, close the others, becomes the open tooltip, pivot, position, shown, listed,
    // hides the open tooltip first, sound, fill, exit
    {T::SimpleNotificationEnter, "Simple_tooltip", Lookup::Registered, false, true, true, Placing::AtRequest, Showing::Activated, false, false, Cue::None, &H::FillSimple, {Deactivate, None, None}},
    {T::FixedDescriptionEnter, "ChoiseDescription", Lookup::Shown, false, false, false, Placing::Unchanged, Showing::Unchanged, false, false, Cue::None, &H::FillDescription, {ClearDescription, None, None}},
    {T::AchievementEnter, "ObjectiveTooltip", Lookup::Registered, true, true, true, Placing::Unchanged, Showing::AfterLayout, true, false, Cue::EventTooltipShow, &H::FillObjective, {Remove, Deactivate, None}},
    {T::TooltipWithTitleEnter, "TooltipWithTitle", Lookup::Registered, true, true, false, Placing::ByFill, Showing::Activated, true, true, Cue::HudButtonsPointEnter, &H::FillTitleAndText, {Remove, Deactivate, None}},
    {T::ParameterValueEnter, "ParameterValueTooltip", Lookup::Registered, true, true, true, Placing::Unchanged, Showing::AfterLayout, true, false, Cue::TooltipShow, &H::FillParameterValue, {Remove, Deactivate, Clear}},
    {T::ConditionIconEnter, "ConditionTooltip", Lookup::Registered, false, true, false, Placing::ByFill, Showing::Deactivated, true, false, Cue::TooltipShow, &H::ConditionIconEnterHandler, {Deactivate, Remove, Clear}},
    {T::BigConsequenceEnter, "BigConsequenceTooltip", Lookup::Registered, false, true, false, Placing::Unchanged, Showing::Unchanged, true, false, Cue::TooltipShow, &H::BigConsequenceEnterHandler, {Deactivate, Clear, Remove}},
    {T::RelationTooltipEnter, "RelationTooltip", Lookup::Registered, true, true, false, Placing::Unchanged, Showing::Activated, true, false, Cue::TooltipShow, &H::FillRelation, {Remove, Deactivate, None}},
    {T::MainMenuUITooltipEnter, "MainMenu_tooltip", Lookup::RegisteredIfAny, false, true, true, Placing::AtRequest, Showing::Activated, false, false, Cue::HudButtonsPointEnter, &H::FillMainMenu, {Deactivate, None, None}},
    {T::EventEnter, "EventTooltip", Lookup::Registered, true, true, true, Placing::Unchanged, Showing::Activated, true, false, Cue::EventTooltipShow, &H::FillEvent, {Deactivate, Remove, None}},
    {T::InsurrectionSideEnter, "InsurrectionSideTooltip", Lookup::Registered, true, true, false, Placing::AtRequest, Showing::Activated, true, false, Cue::TooltipShow, &H::FillInsurrectionSide, {Deactivate, Remove, None}},
}};
// clang-format on

// The row of a kind, by its Enter or its Exit member; nullptr for a kind nobody answers.
const TooltipKind* KindOf(TooltipNotifications member) {
  const auto enter = static_cast<TooltipNotifications>(static_cast<int>(member) & ~1);
  // The result points into a constant table that lasts as long as the program, so closing
  // callbacks can hold on to it.
  const auto* found = std::ranges::find(kKinds, enter, &TooltipKind::Enter);
  return found != kKinds.end() ? found : nullptr;
}

// For members known to have a row; there is no check for a kind that is missing from the table.
const TooltipKind& Row(TooltipNotifications enter) { return *KindOf(enter); }

// Finds an interface on the object itself, children not included. A null object gives nullptr, so
// callers can pass a sender unchecked.
template <class Interface>
Interface* FindOn(const engine::Object* object) {
  if (object == nullptr) return nullptr;
  for (const auto& component : object->Components()) {
    if (auto* found = dynamic_cast<Interface*>(component.get())) return found;
  }
  return nullptr;
}

// Looks on the view first and then below it, hidden objects included, because some kinds are
// filled while the view is still inactive. Throws when neither has the part, so the result needs
// no check.
template <class Interface>
Interface& ViewPart(engine::Object& view, std::string_view what) {
  if (auto* found = FindOn<Interface>(&view)) return *found;
  if (auto* below = view.GetComponentInChildren<Interface>(/*includeHidden=*/true)) return *below;
  throw engine::NullReferenceError("[TooltipEventHandler] {} has no {}", view.Path(), what);
}

void PlayCue(Cue cue) {
  core::SoundManager* sound = core::SoundManager::Instance();
  if (sound == nullptr) return;
  // Stays null for Cue::None, and an unset clip is skipped below, so a kind may have no sound.
  const engine::Asset<engine::SoundClip>* clip = nullptr;
  switch (cue) {
    case Cue::TooltipShow:
      clip = &sound->TooltipShowSFX;
      break;
    case Cue::EventTooltipShow:
      clip = &sound->EventTooltipShowSFX;
      break;
    case Cue::HudButtonsPointEnter:
      clip = &sound->HudButtonsPointEnterSoundSFX;
      break;
    case Cue::None:
      break;
  }
  if (clip != nullptr && *clip) sound->PlaySingle(*clip->Get());
}

// A missing term gives an empty text, so the label is blanked and keeps nothing of the last
// tooltip.
std::string TranslateOrEmpty(engine::World& world, const std::string& term) {
  return core::HasTranslation(world, term) ? core::Translate(world, term) : std::string();
}

bool HeroHoldsNobleSword() {
  // No story controller yet counts as not holding the sword.
  const core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
  return story != nullptr && story->GetNobleSwordStatus();
}

engine::RectTransform* RectOf(engine::Object& view) { return view.GetComponent<engine::RectTransform>(); }

const engine::Canvas* CanvasOf(const engine::Object& view) {
  // The dialog canvas comes first; the nearest canvas above the view is used when there is no
  // window manager or it has no such canvas. The result may still be nullptr.
  const core::UIManager* windows = core::UIManager::Initiate();
  const engine::Canvas* canvas = windows != nullptr ? windows->DialogCanvas.TryGet() : nullptr;
  return canvas != nullptr ? canvas : view.GetComponentInParent<engine::Canvas>(/*includeHidden=*/true);
}

}  // namespace

// ---- Set-up

void TooltipEventHandler::Describe(engine::TypeBuilder<TooltipEventHandler>& type) {
  type.Field("skipTooltipCheck", &TooltipEventHandler::skipTooltipCheck)
      .Method("CloseAllOpenTooltips", &TooltipEventHandler::CloseAllOpenTooltips)
      .Method("DisactiveOpenTooltipHandler", &TooltipEventHandler::DisactiveOpenTooltipHandler);
}

void TooltipEventHandler::OnCreate() {
  using Listener = std::function<void(const T&, engine::Object* const&, const engine::Vec2&)>;
  // Nine of the eleven kinds pass the check below, which makes eighteen subscriptions, two per
  // kind. The answer's two halves are subscribed by hand after the loop.
  for (const TooltipKind& kind : kKinds) {
    // The answer's consequences come with its conditions: both halves answer the one event.
    if (kind.Enter == T::ConditionIconEnter || kind.Enter == T::BigConsequenceEnter) continue;
    for (const TooltipNotifications member : {kind.Enter, ExitOf(kind.Enter)}) {
      Keep(GetWorld().GetMessenger().Listen(
          ui::TooltipMessageOf(member),
          Listener([this, member](const T&, engine::Object* const& sender, const engine::Vec2& position) {
            // KindOf gives the same row for both members, so comparing with its Enter tells which
            // of the two this listener serves.
            if (member == KindOf(member)->Enter) {
              Enter(member, sender, position);
            } else {
              Exit(member, sender, position);
            }
          })));
    }
  }
  Listen(ui::kConditionIconEnter, [this](const T&, engine::Object* const& sender, const engine::Vec2& position) {
    Enter(T::ConditionIconEnter, sender, position);
  });
  Listen(ui::kConditionIconExit, [this](const T&, engine::Object* const& sender, const engine::Vec2& position) {
    Exit(T::ConditionIconExit, sender, position);
  });
  // This one message shows the conditions as well, since Enter runs both rows for it.
  Listen(ui::kBigConsequenceEnter, [this](const T&, engine::Object* const& sender, const engine::Vec2& position) {
    Enter(T::BigConsequenceEnter, sender, position);
  });
  Listen(ui::kBigConsequenceExit, [this](const T&, engine::Object* const& sender, const engine::Vec2& position) {
    Exit(T::BigConsequenceExit, sender, position);
  });
  Listen(core::kDisactiveOpenTooltip, [this] { DisactiveOpenTooltipHandler(); });
}

void TooltipEventHandler::Start() {
  // Where the view is authored to stand, as its parent places it.
  if (engine::Object* standard = core::RegisterGO::Find(GetWorld(), "TooltipWithTitle")) {
    // Read at the start, before a help button's tooltip moves the view, so that FillTitleAndText
    // can put it back.
    if (const engine::RectTransform* rect = RectOf(*standard))
      _tooltipWithTitleStandartPosition = rect->AnchoredPosition;
  }
}

// ---- Enter and Exit

void TooltipEventHandler::Enter(TooltipNotifications kind, engine::Object* sender, engine::Vec2 position) {
  // The conditions go first, so the consequences' view is the one left as the last tooltip and as
  // the window manager's opened one. Neither row closes the others, or the second half would close
  // the first.
  if (kind == T::BigConsequenceEnter) {
    RunEnter(Row(T::ConditionIconEnter), sender, position);
    RunEnter(Row(T::BigConsequenceEnter), sender, position);
    return;
  }
  // A member without a row is ignored.
  if (const TooltipKind* row = KindOf(kind)) RunEnter(*row, sender, position);
}

void TooltipEventHandler::Exit(TooltipNotifications kind, engine::Object* sender, engine::Vec2 /*position*/) {
  // Closes both halves, in the same order in which they were shown.
  if (kind == T::BigConsequenceExit) {
    RunExit(Row(T::ConditionIconEnter), sender);
    RunExit(Row(T::BigConsequenceEnter), sender);
    return;
  }
  if (const TooltipKind* row = KindOf(kind)) RunExit(*row, sender);
}

engine::Object* TooltipEventHandler::FindView(const TooltipKind& kind) const {
  engine::Object* view =
      kind.Find == Lookup::Shown ? GetWorld().FindObject(kind.View) : core::RegisterGO::Find(GetWorld(), kind.View);
  // Only a Registered view is required. The other two lookups may return nullptr, and then
  // RunEnter and RunExit stop without doing anything to a view.
  if (view == nullptr && kind.Find == Lookup::Registered) {
    throw engine::NullReferenceError("[TooltipEventHandler] There is no tooltip view {}", kind.View);
  }
  return view;
}

void TooltipEventHandler::RunEnter(const TooltipKind& kind, engine::Object* sender, engine::Vec2 position) {
  core::UIManager* windows = core::UIManager::Initiate();
  // Done before the new view is found and listed, so the closing callbacks cannot take the new
  // entry with them.
  if (kind.CloseOthers) CloseAllOpenTooltips();
  if (kind.HidesOpened && windows != nullptr) {
    // A kind such as the simple tooltip becomes the opened one without being listed, so closing
    // the list does not reach it. This hides it if it is still active.
    if (engine::Object* opened = windows->OpenedTooltip(); opened != nullptr && opened->IsActiveSelf()) {
      opened->SetActive(false);
    }
  }
  engine::Object* view = FindView(kind);
  if (view == nullptr) return;
  // Remembered for DisactiveOpenTooltipHandler, which hides the last view even when it was not
  // handed to the window manager.
  _tooltip = view;
  if (kind.SetOpened && windows != nullptr) windows->SetOpenedTooltip(view);
  engine::RectTransform* rect = RectOf(*view);
  // Needs a sender, since the side is chosen by where the sender stands.
  if (kind.PivotX && sender != nullptr && rect != nullptr) rect->Pivot = SetPivotX(*sender, *view);
  if (kind.Position == Placing::AtRequest) PlaceAt(*view, position);
  // The two Showing values that are not handled here are AfterLayout, which activates the view in
  // a routine after the fill, and Unchanged, which leaves the view's state to the fill.
  if (kind.Shown == Showing::Activated) view->SetActive(true);
  if (kind.Shown == Showing::Deactivated) view->SetActive(false);
  // Listed before the fill, with a callback that undoes the showing without a notification from
  // the sender.
  if (kind.Listed && rect != nullptr) {
    std::function<void()> close;
    if (kind.Enter == T::BigConsequenceEnter) {
      // The consequences close by letting the answer go, which asks for both halves to close.
      engine::Handle<narrative::ParameterButtonChanger> answer =
          sender != nullptr ? sender->GetComponent<narrative::ParameterButtonChanger>() : nullptr;
      close = [answer] {
        if (narrative::ParameterButtonChanger* selected = answer.TryGet()) selected->DeselectButton();
      };
    } else {
      // The sender is held by a handle because it may be destroyed while the tooltip is open.
      // RunExit then gets nullptr, which still hides the view but has nobody to notify.
      close = [this, row = &kind, from = engine::Handle<engine::Object>(sender)] { RunExit(*row, from.TryGet()); };
    }
    AddOpenTooltip(rect, std::move(close));
  }
  PlayCue(kind.Sound);
  (this->*kind.FillView)(*view, sender, position);
  // Started after the fill, so the layout is worked out with the new content.
  if (kind.Shown == Showing::AfterLayout) StartRoutine(ForceUpdateTooltips(view));
}

void TooltipEventHandler::RunExit(const TooltipKind& kind, engine::Object* sender) {
  engine::Object* view = FindView(kind);
  if (view == nullptr) return;
  // An exit counts as a use too, so the view just closed becomes the remembered one.
  _tooltip = view;
  if (kind.Enter == T::SimpleNotificationEnter) engine::LogDebug("{} ext", view->Path());
  for (const ExitStep step : kind.ExitSteps) {
    switch (step) {
      case Remove:
        // Also tells the sender's notification that its tooltip is closed.
        RemoveOpenTooltip(RectOf(*view), sender);
        break;
      case Deactivate:
        view->SetActive(false);
        break;
      case Clear:
        // Throws if the view has no tooltip interface, so a kind with this step needs a view that
        // implements it.
        ViewPart<core::ITooltip>(*view, "tooltip view").ClearTooltipWindow();
        break;
      case ClearDescription:
        // Blanks the line and leaves the object shown, because this kind is found among the shown
        // objects and a hidden one would not be found again.
        if (auto* label = view->GetComponentInChildren<engine::Label>(/*includeHidden=*/true)) label->Text.clear();
        break;
      case None:
        break;
    }
  }
}

// Only hides: no exit steps run, and the open list and the senders' notifications are left as they
// are.
void TooltipEventHandler::DisactiveOpenTooltipHandler() const {
  // The remembered view and the window manager's opened one may differ, as with a kind that does
  // not set the latter, so both are handled.
  if (engine::Object* last = _tooltip.TryGet(); last != nullptr && last->IsActiveSelf()) last->SetActive(false);
  if (const core::UIManager* windows = core::UIManager::Initiate()) {
    if (engine::Object* opened = windows->OpenedTooltip()) opened->SetActive(false);
  }
}

// ---- The open list

void TooltipEventHandler::AddOpenTooltip(engine::RectTransform* tooltipTransform,
                                         std::function<void()> customCallback) {
  openTooltips.push_back({tooltipTransform, std::move(customCallback)});
  // The release of the same press that opened the tooltip would otherwise count as a tap outside
  // and close it at once.
  skipTooltipCheck = true;
}

void TooltipEventHandler::RemoveOpenTooltip(const engine::RectTransform* tooltipTransform, engine::Object* sender) {
  // Entries are matched by their rectangle and one is removed per call: a view listed twice keeps
  // its second entry.
  const auto listed = std::ranges::find_if(
      openTooltips, [tooltipTransform](const OpenTooltip& open) { return open.Rect.TryGet() == tooltipTransform; });
  if (listed != openTooltips.end()) openTooltips.erase(listed);
  // The sender is told even if no entry was found, but without a sender there is nobody to tell.
  if (sender == nullptr) return;
  if (auto* source = sender->GetComponentInChildren<ui::Notification>(/*includeHidden=*/true)) {
    source->OnNotificationClosed();
  }
}

void TooltipEventHandler::CloseAllOpenTooltips() {
  // Each close removes its own entry, so they run from a copy.
  const std::vector<OpenTooltip> open = openTooltips;
  // The list is not cleared here. Entries leave it as their callbacks reach the Remove step.
  for (const OpenTooltip& tooltip : open) {
    GetWorld().Guard(Path(), "closing a tooltip", [&tooltip] { tooltip.Close(); });
  }
}

void TooltipEventHandler::CloseTooltipsIfClickedOutside(engine::Vec2 screenPosition) {
  // Uses up one release after an opening; the next one is checked normally.
  if (skipTooltipCheck) {
    skipTooltipCheck = false;
    return;
  }
  const engine::UiSystem& interface = engine::UiSystem::Of(GetWorld());
  for (const OpenTooltip& open : openTooltips) {
    const engine::RectTransform* rect = open.Rect.TryGet();
    // A hidden tooltip holds no place on the screen that a tap could land in.
    if (rect == nullptr || !rect->GetObject().IsActiveInHierarchy()) continue;
    // A release inside one listed tooltip keeps the whole list open. With conditions and
    // consequences side by side, a tap on either closes neither.
    if (rect->Contains(interface.ToCanvas(rect->GetObject(), screenPosition))) {
      engine::LogDebug("No Close {} {},{}", rect->GetObject().Path(), screenPosition.X, screenPosition.Y);
      return;
    }
  }
  // Reached when no visible listed tooltip contains the point, which includes an empty list.
  CloseAllOpenTooltips();
}

void TooltipEventHandler::Update() {
  const auto& input = GetWorld().Statics<engine::InputState>();
  // Takes the first release of the frame; further ones in the same frame are not looked at.
  const auto released = std::ranges::find(input.Events(), engine::InputKind::PointerUp, &engine::InputEvent::Kind);
  if (released != input.Events().end()) CloseTooltipsIfClickedOutside(released->Position);
  // Repeated each frame because a view's size can change after it was placed, for example once its
  // new text is laid out.
  for (const engine::Handle<engine::Object>& placed : _placed) {
    if (engine::Object* view = placed.TryGet(); view != nullptr && view->IsActiveInHierarchy()) KeepInsideCanvas(*view);
  }
}

// ---- Placing

engine::Vec2 TooltipEventHandler::SetPivotX(const engine::Object& sender, const engine::Object& tooltip) const {
  const engine::UiSystem& interface = engine::UiSystem::Of(GetWorld());
  // A sender right of the middle gets pivot 1, so the tooltip extends to the left, towards the
  // middle. In a window 1920 wide, a centre at 1200 is past 960 and gives 1; a centre at exactly
  // 960 gives 0.
  const bool rightHalf = interface.WindowRect(sender).Centre().X > interface.WindowSize().X / 2;
  const auto* rect = tooltip.GetComponent<engine::RectTransform>();
  // The vertical pivot is kept as it was authored.
  return {rightHalf ? 1.0F : 0.0F, rect != nullptr ? rect->Pivot.Y : 0.5F};
}

void TooltipEventHandler::PlaceAt(engine::Object& view, engine::Vec2 position) {
  engine::RectTransform* rect = RectOf(view);
  const engine::RectTransform* parent = view.Parent() != nullptr ? RectOf(*view.Parent()) : nullptr;
  // Without a parent rectangle there is nothing to measure the anchors against, so the view stays
  // where it is.
  if (rect == nullptr || parent == nullptr) return;
  // The view may be hidden, and so not laid out: its place is worked out from its parent's, which is.
  const engine::Rect area = parent->LocalRect();
  // The anchors as points in the parent's space. For a parent from -960 to 960, anchors of 0 and 1
  // give -960 and 960, and a pivot of 0.5 between them gives 0; anchors both at 0 give -960
  // whatever the pivot.
  const engine::Vec2 low = area.Min + area.Size() * rect->AnchorMin;
  const engine::Vec2 high = area.Min + area.Size() * rect->AnchorMax;
  // The anchored position counts from that pivot point between the anchors, so the point is
  // subtracted from the target. A local target of 100 with the anchors both at -960 becomes 1060.
  rect->AnchoredPosition = parent->CanvasToLocal(position) - (low + (high - low) * rect->Pivot);
  // Entered once however often the view is placed; from then on Update keeps it inside the canvas.
  if (std::ranges::find(_placed, engine::Handle<engine::Object>(&view)) == _placed.end()) _placed.emplace_back(&view);
}

void TooltipEventHandler::KeepInsideCanvas(engine::Object& view) const {
  engine::RectTransform* rect = RectOf(view);
  const engine::Canvas* canvas = CanvasOf(view);
  if (rect == nullptr || canvas == nullptr) return;
  const std::array<engine::Vec2, 4> corners = rect->CanvasCorners();
  // The extremes are taken over the four corners, so the result does not depend on their order or
  // on a rotation of the view.
  engine::Vec2 low = corners[0];
  engine::Vec2 high = corners[0];
  for (const engine::Vec2& corner : corners) {
    low = {std::min(low.X, corner.X), std::min(low.Y, corner.Y)};
    high = {std::max(high.X, corner.X), std::max(high.Y, corner.Y)};
  }
  const engine::Vec2 size = canvas->Size();
  // Moves the range back into 0 to limit. With a limit of 1920, -30 to 200 moves by 30, and 1800
  // to 2100 by -180. A range too wide to fit, 100 to 2100, moves by -100 and not -180: the low
  // edge stops at 0 and the excess runs off the far side.
  const auto shift = [](float from, float to, float limit) {
    if (from < 0) return -from;
    if (to > limit) return std::max(limit - to, -from);
    return 0.0F;
  };
  rect->AnchoredPosition =
      rect->AnchoredPosition + engine::Vec2{shift(low.X, high.X, size.X), shift(low.Y, high.Y, size.Y)};
}

// Tells whether the parameter's present value lies in the scale at this index. Throws if the
// sender names no parameter or the index is past the last scale.
bool TooltipEventHandler::CompareScale(const engine::Object& getSet,
                                       const ParameterValueTooltipComponent& /*component*/, int index) const {
  const auto* holder = getSet.GetComponent<narrative::ParameterGetSet>();
  const core::Parameter* parameter = holder != nullptr ? holder->Parameter.Get() : nullptr;
  if (parameter == nullptr) throw engine::NullReferenceError();
  const int value = core::ParametersManager::Instance()->GetParameterValue(*parameter);
  return InScale(parameter->Scales.at(static_cast<std::size_t>(index)), value);
}

// Shows a view once its layout has settled. It is active but transparent while its layout group is
// switched off and on again, and becomes visible after two waits of 0.05 seconds.
engine::Routine TooltipEventHandler::ForceUpdateTooltips(engine::Handle<engine::Object> tooltip) {
  engine::Object* view = tooltip.TryGet();
  if (view == nullptr) co_return;
  // Held as handles and looked up again after each wait, since the view may be destroyed in
  // between. Both parts are optional; without a canvas group the view is visible during the waits.
  engine::Handle<engine::CanvasGroup> group = view->GetComponent<engine::CanvasGroup>();
  engine::Handle<engine::LayoutGroup> layout = view->GetComponent<engine::LayoutGroup>();
  if (engine::CanvasGroup* fade = group.TryGet()) fade->Alpha = 0;
  if (engine::LayoutGroup* rows = layout.TryGet()) rows->SetEnabled(false);
  // Activated while the layout group is off, so that switching it on after the first wait is what
  // lays out the rows.
  view->SetActive(true);
  co_await engine::Seconds(0.05);
  if (engine::LayoutGroup* rows = layout.TryGet()) rows->SetEnabled(true);
  co_await engine::Seconds(0.05);
  // Restores full opacity; an exit during the waits leaves the view inactive, as this does not
  // activate it again.
  if (engine::CanvasGroup* fade = group.TryGet()) fade->Alpha = 1;
}

// ---- The fills

void TooltipEventHandler::FillSimple(engine::Object& view, engine::Object* sender, engine::Vec2 /*position*/) {
  engine::World& world = GetWorld();
  engine::LogDebug("{} TRUE", view.Path());
  // Without a sender the view keeps its last text.
  if (sender == nullptr) return;
  auto& simple = ViewPart<ui::SimpleTooltip>(view, "SimpleTooltip");
  if (const auto* hud = sender->GetComponent<ui::HudButtonBehavior>()) {
    // RunEnter has already activated the view, so a button that wants no tooltip has to hide it
    // here.
    if (hud->DontShowTooltip()) {
      engine::LogDebug("Hide");
      view.SetActive(false);
    } else if (hud->Unlocked()) {
      if (auto* label = view.GetComponentInChildren<engine::Label>(/*includeHidden=*/true)) {
        label->Text = core::Translate(world, sender->Name());
      }
    } else {
      // A locked button tells when it opens: chapter 3 looks for HUD.WillOpen3, and without that
      // term the button's own name is translated.
      const std::string term = fmt::format("HUD.WillOpen{}", hud->ChapterToUnlock());
      if (engine::Label* label = simple.Text.TryGet()) {
        label->Text = core::Translate(world, core::HasTranslation(world, term) ? term : sender->Name());
      }
    }
  }
  // Checked apart from the case above, so for a sender with both components this one has the last
  // word on text and visibility.
  if (const auto* titled = sender->GetComponent<ui::TooltipWithTitleBehavior>()) {
    const auto* button = sender->GetComponent<engine::Button>();
    // A button that can be pressed gets no tooltip. A locked one, or a sender with no button, gets
    // the title.
    if (button != nullptr && button->IsInteractable()) {
      engine::LogDebug("Intera");
      view.SetActive(false);
    } else {
      engine::LogDebug("{} TRUE btn", view.Path());
      view.SetActive(true);
      if (engine::Label* label = simple.Text.TryGet()) label->Text = core::Translate(world, titled->TitleKey);
    }
  }
}

void TooltipEventHandler::FillDescription(engine::Object& view, engine::Object* sender, engine::Vec2 /*position*/) {
  engine::World& world = GetWorld();
  auto* label = view.GetComponentInChildren<engine::Label>(/*includeHidden=*/true);
  if (label == nullptr || sender == nullptr) return;
  // In a scene Hall, a sender named Answer2 reads the term Hall_Answer2, so renaming either one
  // loses the description.
  const std::string term = core::ActiveSceneName(world) + "_" + sender->Name();
  // A choice without a description keeps the line it had.
  if (core::HasTranslation(world, term)) {
    label->Text = narrative::SubstituteEl(core::Translate(world, term), HeroHoldsNobleSword(),
                                          core::Translate(world, "SwordNobleEl"));
  }
  // Done even when the text was kept.
  GiveLanguageFont(label);
}

namespace {

// Gives what the sender stands for, and throws if there is no sender or it has no such component.
// The result itself may be nullptr, which the two callers catch with their casts.
core::IObjective* GameEventOf(engine::Object* sender) {
  auto* source = FindOn<core::IGameEventComponent>(sender);
  if (source == nullptr) {
    throw engine::NullReferenceError("[TooltipEventHandler] {} stands for no objective or event",
                                     sender != nullptr ? sender->Path() : std::string("Nothing"));
  }
  return source->GetGameEvent();
}

}  // namespace

void TooltipEventHandler::FillObjective(engine::Object& view, engine::Object* sender, engine::Vec2 /*position*/) {
  // The cast tells an objective from a game event, as both come through the same interface. The
  // sender cannot be null in the message below, because GameEventOf would have thrown.
  auto* objective = dynamic_cast<core::Objective*>(GameEventOf(sender));
  if (objective == nullptr) throw engine::Error("[TooltipEventHandler] {} is not an objective", sender->Path());
  ViewPart<ObjectiveTooltipComponent>(view, "ObjectiveTooltipComponent").SetTooltipInfo(*objective);
}

void TooltipEventHandler::FillEvent(engine::Object& view, engine::Object* sender, engine::Vec2 /*position*/) {
  auto* gameEvent = dynamic_cast<core::GameEvent*>(GameEventOf(sender));
  if (gameEvent == nullptr) throw engine::Error("[TooltipEventHandler] {} is not a game event", sender->Path());
  // The same component serves both views; the argument's type picks the fill for events.
  ViewPart<ObjectiveTooltipComponent>(view, "ObjectiveTooltipComponent").SetTooltipInfo(*gameEvent);
}

void TooltipEventHandler::FillTitleAndText(engine::Object& view, engine::Object* sender, engine::Vec2 /*position*/) {
  engine::World& world = GetWorld();
  const auto* titled = sender != nullptr ? sender->GetComponent<ui::TooltipWithTitleBehavior>() : nullptr;
  if (titled == nullptr) throw engine::NullReferenceError("[TooltipEventHandler] The sender has no title and text");
  ViewPart<ui::ITooltipWithTitle>(view, "title and text")
      .SetTooltipBehavior(core::Translate(world, titled->TitleKey), core::Translate(world, titled->TitleMainText));
  // The sender's name decides the placing: one that contains Help gets the tooltip beside it,
  // others get it at its authored place.
  if (sender->Name().find("Help") == std::string::npos) {
    // Set on each showing, because an earlier help button may have moved the shared view.
    if (engine::RectTransform* rect = RectOf(view)) rect->AnchoredPosition = _tooltipWithTitleStandartPosition;
    return;
  }
  // A help button gets the tooltip above it in the lower half of the canvas and below it in the upper half.
  const engine::Vec2 at = ui::CanvasPositionOf(*sender);
  const engine::Canvas* canvas = CanvasOf(view);
  // The distance for a sender in the upper half: at a height of 800 the view is placed at 750.
  float lift = -50;
  if (canvas != nullptr && at.Y < canvas->Size().Y / 2) {
    // The text has just changed, so the view is laid out now; its height below would otherwise be
    // that of the last text.
    engine::UiSystem::PlaceNow(view);
    // The height is added so that the view clears the sender: 200 high gives a lift of 250, and a
    // sender at 300 puts it at 550.
    lift = (RectOf(view) != nullptr ? RectOf(view)->Size().Y : 0) + 50;
  }
  PlaceAt(view, {at.X, at.Y + lift});
}

void TooltipEventHandler::FillRelation(engine::Object& view, engine::Object* sender, engine::Vec2 /*position*/) {
  auto& tooltip = ViewPart<RelationTooltipComponent>(view, "RelationTooltipComponent");
  // A sender that identifies a character is tried first, and a character panel only if that
  // component is missing.
  if (const auto* identity = sender != nullptr ? sender->GetComponent<CharacterIdentification>() : nullptr) {
    const core::Character* character = identity->Character.Get();
    if (character == nullptr) throw engine::NullReferenceError("[TooltipEventHandler] The card names no character");
    // The view is already active at this point, so a character without a tooltip has to have it
    // hidden again.
    if (character->NoTooltip()) {
      view.SetActive(false);
      return;
    }
    const bool portrait = sender->GetComponent<RelationCharacterComponent>() != nullptr;
    // If the portrait form throws, the tooltip is configured again without a portrait. A failure
    // of that second try, or of a first try that had no portrait, is not swallowed for good: it
    // leaves the handler from the second call.
    try {
      tooltip.ConfigureTooltip(*character, portrait);
    } catch (const std::exception& fault) {
      engine::LogDebug("[TooltipEventHandler] {} without a portrait: {}", character->DisplayText(), fault.what());
      tooltip.ConfigureTooltip(*character, false);
    }
    return;
  }
  const auto* panel = sender != nullptr ? sender->GetComponent<narrative::NPS_PanelComponent>() : nullptr;
  if (panel != nullptr && panel->Character) {
    tooltip.ConfigureTooltip(*panel->Character.Get(), false);
  } else {
    // Neither source names a character, so the view that RunEnter activated is hidden.
    view.SetActive(false);
  }
}

void TooltipEventHandler::FillParameterValue(engine::Object& view, engine::Object* sender, engine::Vec2 /*position*/) {
  engine::World& world = GetWorld();
  const auto* holder = sender != nullptr ? sender->GetComponent<narrative::ParameterGetSet>() : nullptr;
  const core::Parameter* parameter = holder != nullptr ? holder->Parameter.Get() : nullptr;
  if (parameter == nullptr) throw engine::NullReferenceError("[TooltipEventHandler] The sender names no parameter");
  auto& tooltip = ViewPart<ParameterValueTooltipComponent>(view, "ParameterValueTooltipComponent");
  // Cleared ahead of the new rows, whether or not an exit came before this showing.
  tooltip.ClearTooltipWindow();
  // The enumerator's name is the base of the terms for the title, the description and the
  // segments, so renaming it changes which translations are found.
  const std::string member = engine::EnumName(parameter->ParameterName);
  for (std::size_t i = 0; i < parameter->Scales.size(); ++i) {
    const core::Scale& scale = parameter->Scales[i];
    // Segments count from 1 and scales from 0: for a parameter Might, the scale at index 0 reads
    // Might.Segment1. The last argument marks the row that holds the present value.
    tooltip.SetRow(RangeText(scale.MinValue, scale.MaxValue),
                   TranslateOrEmpty(world, fmt::format("{}.Segment{}", member, i + 1)),
                   CompareScale(*sender, tooltip, static_cast<int>(i)));
  }
  if (engine::Label* title = tooltip.Title.TryGet()) title->Text = TranslateOrEmpty(world, member);
  if (engine::Image* icon = tooltip.Icon.TryGet()) icon->SetPicture(parameter->Icon);
  if (engine::Label* text = tooltip.Description.TryGet()) text->Text = TranslateOrEmpty(world, member + ".Description");
}

void TooltipEventHandler::FillMainMenu(engine::Object& view, engine::Object* sender, engine::Vec2 /*position*/) {
  // A sender without a key still configures the view, with an empty text, so the last tooltip's
  // text does not stay.
  const auto* key = sender != nullptr ? sender->GetComponent<ui::TooltipKeyHolder>() : nullptr;
  ViewPart<ui::MainMenuTooltipController>(view, "MainMenuTooltipController")
      .ConfigureTooltip(key != nullptr ? core::Translate(GetWorld(), key->LocalizationKey) : std::string());
}

void TooltipEventHandler::FillInsurrectionSide(engine::Object& view, engine::Object* sender,
                                               engine::Vec2 /*position*/) {
  // The side is configured from the sender itself, so a missing one is an error here and not an
  // empty tooltip.
  if (sender == nullptr) throw engine::NullReferenceError("[TooltipEventHandler] The insurrection side has no sender");
  ViewPart<core::IInsurrectionSidePopup>(view, "insurrection side").ConfigureToolltip(*sender);
}

}  // namespace windows
