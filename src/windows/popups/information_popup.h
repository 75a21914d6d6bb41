#pragma once

#include <string>

#include "core/ui/popup_contracts.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/world/component.h"
#include "engine/world/references.h"
#include "windows/popups/story_popup.h"

namespace windows {

// NOLINTBEGIN(readability-identifier-naming): the names that scene data gives these fields and operations

// A titled text with an optional picture that interrupts the story for a tutorial or a word of help. It waits for
// Next, plays its hide animation and then ends the state machine's step.
class InformationPopupComponent : public engine::Component, public core::IInformationPopup {
 public:
  SoundClipAsset _showPopupSfx;
  engine::Handle<engine::Label> Title;
  engine::Handle<engine::Label> SubTitle;
  engine::Handle<engine::Image> Picture;
  engine::Handle<engine::Label> Description;
  engine::Handle<engine::Object> NextButton;
  core::InformationPopupContentKeeper ContentKeeper;

  static void Describe(engine::TypeBuilder<InformationPopupComponent>& type);

  void SetContentKeeper(const core::InformationPopupContentKeeper& content) override { ContentKeeper = content; }
  void PlayShowPopupSfx() const;
  void SetButtonInteractable() const;
  void NextButton_Click();
  void DisactivePopup();
  // The term's text with the hero's name in place of "<username>"; empty, with an error logged, when the term has
  // no text.
  std::string InsertCharacterName(const std::string& key) const;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void Configure();

  engine::Connection _languageChanged;
  bool _closed = false;
};

// NOLINTEND(readability-identifier-naming)

}  // namespace windows
