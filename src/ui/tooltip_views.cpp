/*
 * Holds the tooltip views, which enter themselves in a registry and then wait hidden until they
 * are shown. Closing a view only deactivates its object, so it can be shown again with new text.
 * The views with OnEnable apply the language's font there, on each showing.
 */
#include "ui/tooltip_views.h"

#include "core/managers/game_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace ui {

namespace {

// Does nothing without a game manager. A label that is not set goes to the manager as null.
void GiveLanguageFont(const engine::Handle<engine::Label>& label) {
  if (const core::GameManager* game = core::GameManager::Instance()) game->ChangeFontAsset(label.TryGet());
}

void SetText(const engine::Handle<engine::Label>& label, const std::string& text) {
  if (engine::Label* shown = label.TryGet()) shown->Text = text;
}

// Enters a view in the registry, then hides it until the tooltip handler shows it.
void RegisterAndHide(engine::Component& view) {
  // Registered before it is hidden, while the object has not yet been deactivated by this call.
  core::RegisterGO::Register(view.GetWorld(), &view.GetObject());
  view.GetObject().SetActive(false);
}

}  // namespace

// Registers on creation, whereas the tooltip classes below do so in Start.
void Registration::OnCreate() { RegisterAndHide(*this); }

// ---- SimpleTooltip

void SimpleTooltip::Describe(engine::TypeBuilder<SimpleTooltip>& type) {
  type.Field("BodyText", &SimpleTooltip::BodyText).Field("Text", &SimpleTooltip::Text);
}

void SimpleTooltip::OnEnable() { GiveLanguageFont(Text); }
void SimpleTooltip::Start() { RegisterAndHide(*this); }
void SimpleTooltip::CloseTooltip() { GetObject().SetActive(false); }

// ---- MainMenuTooltipController

void MainMenuTooltipController::Describe(engine::TypeBuilder<MainMenuTooltipController>& type) {
  type.Field("Text", &MainMenuTooltipController::Text)
      .Method("ConfigureTooltip", &MainMenuTooltipController::ConfigureTooltip);
}

void MainMenuTooltipController::OnEnable() { GiveLanguageFont(Text); }
void MainMenuTooltipController::Start() { RegisterAndHide(*this); }
// Changes the text only; making the object visible is left to the caller.
void MainMenuTooltipController::ConfigureTooltip(const std::string& tooltipText) const { SetText(Text, tooltipText); }
void MainMenuTooltipController::CloseTooltip() { GetObject().SetActive(false); }

// ---- TooltipWithTitleComponent

void TooltipWithTitleComponent::Describe(engine::TypeBuilder<TooltipWithTitleComponent>& type) {
  type.Field("Title", &TooltipWithTitleComponent::Title)
      .Field("MainText", &TooltipWithTitleComponent::MainText)
      .Method("SetTooltipBehavior", &TooltipWithTitleComponent::SetTooltipBehavior);
}

void TooltipWithTitleComponent::OnEnable() {
  GiveLanguageFont(Title);
  GiveLanguageFont(MainText);
}

// Replaces both texts, so an empty title clears the one from the previous showing.
void TooltipWithTitleComponent::SetTooltipBehavior(const std::string& titleText, const std::string& mainText) {
  SetText(Title, titleText);
  SetText(MainText, mainText);
}

void TooltipWithTitleComponent::CloseTooltip() { GetObject().SetActive(false); }

}  // namespace ui
