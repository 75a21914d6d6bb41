#pragma once

#include <string>

#include "core/story/objective.h"
#include "core/ui/popup_contracts.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/world/component.h"
#include "engine/world/references.h"
#include "windows/popups/story_popup.h"

namespace windows {

// NOLINTBEGIN(readability-identifier-naming): the names that scene data gives these fields and operations

// Announces a game event the story has reached: its title, its kind, the year and its picture, or for a death the
// portrait of the one who died. Next earns it, so that the timelines list it and the save keeps it. After an answer
// its closing lets the consequence screen announce the next; as a step of the state machine it ends the step.
class EventPopupController : public engine::Component, public core::IEventPopup {
 public:
  SoundClipAsset _popupSfx;
  engine::Handle<engine::Label> Title;
  engine::Handle<engine::Label> SubTitle;
  engine::Handle<engine::Label> Year;
  engine::Handle<engine::Image> Picture;
  engine::Handle<engine::Label> Description;
  engine::Handle<engine::Object> NextButton;
  bool ChoiceEvent = false;
  // The event shown, kept by the controller's registry or by whoever asked for the popup.
  core::GameEvent* ContentKeeper = nullptr;

  static void Describe(engine::TypeBuilder<EventPopupController>& type);

  void SetContent(core::GameEvent& gameEvent, bool choiceEvent) override;
  void NextButton_Click();
  void PlayShowPopupSfx() const;
  void SetButtonInteractable() const;
  void DisactivePopup();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Start() override;

 private:
  void Fill();

  engine::Handle<engine::Animator> _animator;
  engine::Asset<engine::Picture> _picture;
  engine::Connection _languageChanged;
  bool _earned = false;
  bool _closed = false;
};

// NOLINTEND(readability-identifier-naming)

// The year line: the year word, a space and the year.
std::string YearLine(std::string_view yearWord, int year);

}  // namespace windows
