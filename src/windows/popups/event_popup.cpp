/*
 * Shows one game event, with texts looked up by the event's asset name, and hands it to the story
 * as earned when the player presses next. SetContent has to supply the event before Start, which
 * stamps it with the date and year and fills the labels. The press starts the hide and earns the
 * event; the end of the hide sends one of two messages, chosen by ChoiceEvent, and destroys the
 * popup.
 */
#include "windows/popups/event_popup.h"

#include <fmt/format.h>

#include "core/events.h"
#include "core/hero/story_links.h"
#include "core/hero/translation.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "engine/base/date_text.h"
#include "engine/world/world.h"
#include "narrative/events.h"
#include "ui/popups/popup_text.h"

namespace windows {

std::string YearLine(std::string_view yearWord, int year) { return fmt::format("{} {}", yearWord, year); }

void EventPopupController::Describe(engine::TypeBuilder<EventPopupController>& type) {
  using T = EventPopupController;
  type.Field("_popupSfx", &T::_popupSfx)
      .Field("Title", &T::Title)
      .Field("SubTitle", &T::SubTitle)
      .Field("Year", &T::Year)
      .Field("Picture", &T::Picture)
      .Field("Description", &T::Description)
      .Field("NextButton", &T::NextButton)
      .Field("ChoiceEvent", &T::ChoiceEvent)
      .Method("NextButton_Click", &T::NextButton_Click)
      .Method("PlayShowPopupSfx", &T::PlayShowPopupSfx)
      .Method("SetButtonInteractable", &T::SetButtonInteractable)
      .Method("DisactivePopup", &T::DisactivePopup);
}

// Keeps a pointer, not a copy, so the event has to outlive the popup. Start writes to it and
// NextButton_Click passes it on.
void EventPopupController::SetContent(core::GameEvent& gameEvent, bool choiceEvent) {
  ContentKeeper = &gameEvent;
  ChoiceEvent = choiceEvent;
}

void EventPopupController::OnCreate() { _animator = GetObject().GetComponent<engine::Animator>(); }

void EventPopupController::OnEnable() {
  ui::ApplyCurrentFont({Title.TryGet(), SubTitle.TryGet(), Year.TryGet(), Description.TryGet()});
}

void EventPopupController::Start() {
  engine::World& world = GetWorld();
  // A change of language refills the texts only; the picture and the stamp on the event are set
  // once, below.
  _languageChanged = world.GetMessenger().Listen(core::kChangeLanguageEvent, std::function<void()>([this] { Fill(); }));
  if (ContentKeeper == nullptr) throw engine::NullReferenceError("{} was given no game event", GetObject().Path());
  // Written into the shared event itself, so that it already carries its date and story year when
  // EarnGameEvent receives it.
  ContentKeeper->Info = {
      engine::FormatDate(engine::ToLocalDateTime(world.GetClock().Date()), engine::InvariantCulture()),
      core::StoryYear(world)};
  if (ContentKeeper->IsDeath) {
    if (engine::Animator* animator = _animator.TryGet()) animator->SetBool("IsDeath", true);
    _picture = ContentKeeper->CharacterPortret;
  } else {
    _picture = ContentKeeper->Image;
  }
  Fill();
  if (engine::Image* picture = Picture.TryGet()) {
    if (_picture) {
      picture->SetPicture(_picture);
    } else {
      // With no picture the whole image object is switched off, so no empty frame remains.
      picture->GetObject().SetActive(false);
    }
  }
}

// Term keys are built from the asset name: an event named "Flood" looks up "Flood.Title" and
// "Flood.Description". The null check matters because the language listener is connected before
// Start has tested for an event.
void EventPopupController::Fill() {
  if (ContentKeeper == nullptr) return;
  engine::World& world = GetWorld();
  const std::string& name = ContentKeeper->AssetName();
  ui::ShowTerm(world, Title, name + ".Title");
  ui::ShowTerm(world, SubTitle, engine::EnumName(ContentKeeper->Category));
  if (engine::Label* year = Year.TryGet()) {
    year->Text = YearLine(core::Translate(world, "YearVerbalForm_1"), core::StoryYear(world));
  }
  ui::ShowTerm(world, Description, name + ".Description");
}

void EventPopupController::PlayShowPopupSfx() const { windows::PlaySingle(_popupSfx); }

// The windows:: prefix is needed, since inside the class the member of the same name hides the
// free function.
void EventPopupController::SetButtonInteractable() const { windows::SetButtonInteractable(NextButton, true); }

// Each press asks for the hide, but the event is earned at most once. Without a story controller
// the popup still closes and nothing is earned.
void EventPopupController::NextButton_Click() {
  windows::SetButtonInteractable(NextButton, false);
  PlayHide(GetObject(), [this] { DisactivePopup(); });
  // A second press in the same frame earns nothing more.
  if (_earned || ContentKeeper == nullptr) return;
  _earned = true;
  if (auto* story = core::KeyChapterParametersController::Initiate()) story->EarnGameEvent(*ContentKeeper);
}

// The object is switched off before the message goes out, so listeners that open something next do
// not find this popup still showing. Later calls return at once.
void EventPopupController::DisactivePopup() {
  if (_closed) return;
  _closed = true;
  engine::World& world = GetWorld();
  GetObject().SetActive(false);
  if (ChoiceEvent) {
    world.GetMessenger().Broadcast(narrative::kCloseEventPopupEvent);
  } else {
    world.GetMessenger().Broadcast(core::kCheckEventsInState);
  }
  world.Destroy(GetObject());
}

}  // namespace windows
