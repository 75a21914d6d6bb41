#pragma once

#include <string>

#include "core/ui/popup_contracts.h"
#include "engine/text/label.h"
#include "engine/world/component.h"
#include "engine/world/references.h"

namespace ui {

// A tooltip view that shows a title over a body text.
class ITooltipWithTitle : public core::ITooltip {
 public:
  virtual void SetTooltipBehavior(const std::string& titleText, const std::string& mainText) = 0;
};

// Enters its object in the registry of views and hides it, for a view that the tooltip handler must find while it
// is hidden.
class Registration : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Registration>& /*type*/) {}

 protected:
  void OnCreate() override;
};

// The plain tooltip of one line of text, which the tooltip handler fills and places.
class SimpleTooltip : public engine::Component, public core::ITooltip {
 public:
  engine::Handle<engine::Object> BodyText;
  engine::Handle<engine::Label> Text;

  static void Describe(engine::TypeBuilder<SimpleTooltip>& type);

  void CloseTooltip() override;

 protected:
  void OnEnable() override;
  void Start() override;
};

// The main menu's tooltip, whose text the tooltip handler hands it.
class MainMenuTooltipController : public engine::Component, public core::ITooltip {
 public:
  engine::Handle<engine::Label> Text;

  static void Describe(engine::TypeBuilder<MainMenuTooltipController>& type);

  void ConfigureTooltip(const std::string& tooltipText) const;
  void SetAttributes() override {}
  void ClearTooltipWindow() override {}
  void ClearTooltip() override {}
  void CloseTooltip() override;

 protected:
  void OnEnable() override;
  void Start() override;
};

// The tooltip of a title and a body text. The window manager registers its object, so it does not register itself.
class TooltipWithTitleComponent : public engine::Component, public ITooltipWithTitle {
 public:
  engine::Handle<engine::Label> Title;
  engine::Handle<engine::Label> MainText;

  static void Describe(engine::TypeBuilder<TooltipWithTitleComponent>& type);

  void SetTooltipBehavior(const std::string& titleText, const std::string& mainText) override;
  void CloseTooltip() override;

 protected:
  void OnEnable() override;
};

// On a tooltip source: the terms of the title and the body of its tooltip.
class TooltipWithTitleBehavior : public engine::Component {
 public:
  std::string TitleKey;
  std::string TitleMainText;

  static void Describe(engine::TypeBuilder<TooltipWithTitleBehavior>& type) {
    type.Field("TitleKey", &TooltipWithTitleBehavior::TitleKey)
        .Field("TitleMainText", &TooltipWithTitleBehavior::TitleMainText);
  }
};

// On a main-menu tooltip source: the term of its tooltip's text.
class TooltipKeyHolder : public engine::Component {
 public:
  std::string LocalizationKey;

  static void Describe(engine::TypeBuilder<TooltipKeyHolder>& type) {
    type.Field("LocalizationKey", &TooltipKeyHolder::LocalizationKey);
  }
};

}  // namespace ui
