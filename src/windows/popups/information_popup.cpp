/*
 * Fills an information popup from its ContentKeeper and carries it through to the end of the state
 * machine's step. Start writes the texts and picture through Configure and then listens for a
 * language change, which runs Configure again. Pressing Next locks the button and starts the hide
 * animation, whose end calls DisactivePopup, and _closed keeps that ending to a single run.
 */
#include "windows/popups/information_popup.h"

#include "core/events.h"
#include "core/hero/hero_text.h"
#include "core/hero/translation.h"
#include "engine/base/log.h"
#include "engine/world/world.h"
#include "ui/popups/popup_text.h"

namespace windows {

void InformationPopupComponent::Describe(engine::TypeBuilder<InformationPopupComponent>& type) {
  using T = InformationPopupComponent;
  type.Field("_showPopupSfx", &T::_showPopupSfx)
      .Field("Title", &T::Title)
      .Field("SubTitle", &T::SubTitle)
      .Field("Picture", &T::Picture)
      .Field("Description", &T::Description)
      .Field("NextButton", &T::NextButton)
      .Field("ContentKeeper", &T::ContentKeeper)
      .Method("PlayShowPopupSfx", &T::PlayShowPopupSfx)
      .Method("SetButtonInteractable", &T::SetButtonInteractable)
      .Method("NextButton_Click", &T::NextButton_Click)
      .Method("DisactivePopup", &T::DisactivePopup);
}

void InformationPopupComponent::OnEnable() {
  ui::ApplyCurrentFont({Title.TryGet(), SubTitle.TryGet(), Description.TryGet()});
}

void InformationPopupComponent::Start() {
  Configure();
  _languageChanged =
      GetWorld().GetMessenger().Listen(core::kChangeLanguageEvent, std::function<void()>([this] { Configure(); }));
}

// SetContentKeeper only stores the content; it reaches the screen when this next runs, so it has
// to be in place before Start.
void InformationPopupComponent::Configure() {
  engine::World& world = GetWorld();
  ui::ShowTerm(world, Title, ContentKeeper.FirstTitleKey);
  ui::ShowTerm(world, SubTitle, ContentKeeper.SubtitleKey);
  if (engine::Label* description = Description.TryGet())
    description->Text = InsertCharacterName(ContentKeeper.MainText);
  if (engine::Image* picture = Picture.TryGet()) {
    if (ContentKeeper.Image) {
      picture->SetPicture(ContentKeeper.Image);
    } else {
      // With no image, the picture's whole object is switched off, not just left blank.
      picture->GetObject().SetActive(false);
    }
  }
  if (!_closed) windows::SetButtonInteractable(NextButton, false);
}

std::string InformationPopupComponent::InsertCharacterName(const std::string& key) const {
  engine::World& world = GetWorld();
  if (!core::HasTranslation(world, key)) {
    engine::LogError("Отсутствует реплика с таким ключом!");
    return {};
  }
  return core::SubstituteHeroMarkers(world, core::Translate(world, key));
}

void InformationPopupComponent::PlayShowPopupSfx() const { windows::PlaySingle(_showPopupSfx); }

void InformationPopupComponent::SetButtonInteractable() const { windows::SetButtonInteractable(NextButton, true); }

void InformationPopupComponent::NextButton_Click() {
  // Locked before the animation starts, so that a second press cannot start another hide.
  windows::SetButtonInteractable(NextButton, false);
  PlayHide(GetObject(), [this] { DisactivePopup(); });
}

void InformationPopupComponent::DisactivePopup() {
  // The hide animation's end may be reached again by a late event; the step ends once.
  if (_closed) return;
  _closed = true;
  GetObject().SetActive(false);
  // Sent while the object still exists but is already inactive; Destroy comes last because nothing
  // of the popup is needed after it.
  GetWorld().GetMessenger().Broadcast(core::kCheckEventsInState);
  GetWorld().Destroy(GetObject());
}

}  // namespace windows
