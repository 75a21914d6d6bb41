#pragma once

#include <optional>
#include <string>

#include "core/hero/story_models.h"
#include "core/ui/ui_manager.h"
#include "engine/world/component.h"
#include "engine/world/references.h"

namespace ui {

// The content a trigger hands to the window manager, found by the key of its authored asset as the kind of popup
// reads it: an objective or a game event (the registered one, whose unlock state the save keeps), an interlude, or
// an information popup's content. Nothing for an empty key, or one that names no such asset.
class PopupContentSource {
 public:
  core::PopupContent Resolve(engine::World& world, core::PopupsEnum kind, const std::string& key);

 private:
  // A loaded interlude is the trigger's own copy, since the popup marks it as opened.
  std::optional<core::Interlude> _interlude;
};

// Shows a popup each time its object is shown, after a delay, as scene content places it.
class PopupShowerOnEnable : public engine::Component {
 public:
  core::PopupsEnum PopupType = core::PopupsEnum::TriggerPopoup;
  // The key of the popup's authored content.
  std::string ScriptableObjectComponent;
  bool IsTutorial = false;
  float Delay = 0;

  static void Describe(engine::TypeBuilder<PopupShowerOnEnable>& type);
  void ShowPopup();

 protected:
  void OnEnable() override;

 private:
  PopupContentSource _content;
};

// Sends "ShowPopupEvent" each time its object is shown, after a delay.
class ShowPopupEvent : public engine::Component {
 public:
  float EventDelay = 0;

  static void Describe(engine::TypeBuilder<ShowPopupEvent>& type);
  void SendEvent();

 protected:
  void OnEnable() override;
};

// Shows its popup on every "ShowPopupEvent", when it has content to show or is the trigger-scene popup, which needs
// none.
class ShowPopupEventHandler : public engine::Component {
 public:
  core::PopupsEnum PopupType = core::PopupsEnum::TriggerPopoup;
  std::string ScriptableObjectComponent;
  bool IsTutorial = false;

  static void Describe(engine::TypeBuilder<ShowPopupEventHandler>& type);
  void ShowPopupEventHandlerCallback();

 protected:
  void Start() override;

 private:
  PopupContentSource _content;
};

// A button's way to the information popup about the case of the year.
class CaseOfYearPopupInvoker : public engine::Component {
 public:
  engine::Handle<engine::Object> CaseOfYearPopup;

  static void Describe(engine::TypeBuilder<CaseOfYearPopupInvoker>& type);
  void InvokePopup() const;
};

// Holds the scene's animation back while an information popup placed in the scene is up; a forced one lets the
// window manager run its first pending popup at once.
class ShowInformationPopup : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ShowInformationPopup>& type);

 protected:
  void Start() override;

 private:
  bool _forceShow = false;
};

}  // namespace ui
