#pragma once

#include <vector>

#include "core/story/objective.h"
#include "core/ui/popup_contracts.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/world/component.h"
#include "engine/world/references.h"
#include "windows/popups/story_popup.h"
#include "windows/tooltips/objective_tooltip.h"

namespace windows {

// NOLINTBEGIN(readability-identifier-naming): the names that scene data gives these fields and operations

// Announces an objective the hero has just reached: its title, icon, picture and description, and the conditions
// that reached it, the alternatives apart. Its closing lets the consequence screen announce the next; the true
// death instead leads into the finals.
class ObjectivePopupComponent : public engine::Component, public core::IObjectivePopup {
 public:
  SoundClipAsset _showPopupSfx;
  engine::Handle<engine::Label> Title;
  engine::Handle<windows::ObjectiveConditionComponent> ObjectiveConditionComponent;
  engine::Handle<windows::ObjectiveConditionComponent> ObjectiveStatusConditionComponent;
  engine::Handle<engine::ScrollView> ScrollRectContainer;
  engine::Handle<engine::RectTransform> ConditionContainer;
  engine::Handle<engine::RectTransform> OrConditionContainer;
  engine::Handle<engine::Image> ObjectiveIcon;
  engine::Handle<engine::Image> ObjectivePicture;
  engine::Handle<engine::Label> Description;
  engine::Handle<engine::Object> NextButton;
  engine::Handle<engine::VerticalLayoutGroup> container;

  static void Describe(engine::TypeBuilder<ObjectivePopupComponent>& type);

  void SetAchievementInfo(const core::Objective& objective, const std::string& title,
                          const engine::Asset<engine::Picture>& icon, const engine::Asset<engine::Picture>& picture,
                          const std::string& description) override;
  void PlayShowPopupSfx() const;
  void SetButtonInteractable() const;
  void NextButton_Click(engine::Object* button);
  void DisactivePopup();
  void ClearConditionsList();
  void RebuildAll();
  const core::Objective* Objective() const { return _objective ? &*_objective : nullptr; }
  const std::vector<engine::Handle<engine::Object>>& Conditions() const { return _conditions; }

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void Fill();
  void AddRow(const core::ObjectiveCondition& condition);
  void Next() { NextButton_Click(nullptr); }

  std::optional<core::Objective> _objective;
  std::vector<engine::Handle<engine::Object>> _conditions;
  engine::Handle<engine::RectTransform> _mainContainer;
  engine::Handle<AutoAdjustSize> adjuster;
  engine::Connection _languageChanged;
  bool _closed = false;
};

// NOLINTEND(readability-identifier-naming)

// More conditions than this and the rows scroll.
inline constexpr std::size_t kConditionsWithoutScroll = 4;

}  // namespace windows
