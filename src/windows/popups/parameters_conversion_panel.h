#pragma once

#include <string>
#include <vector>

#include "core/hero/parameter.h"
#include "engine/base/geometry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/component.h"
#include "engine/world/references.h"
#include "engine/world/routine.h"
#include "windows/menus/menu_shell.h"

namespace windows {

// NOLINTBEGIN(readability-identifier-naming): the names that scene data gives these fields and operations

// The pages inside the interlude that turn the hero's childhood and teen parameters into the six youth skills:
// the first groups as they stand, then the skills as the conversion made them. The conversion runs once, when the
// panel starts.
class ParametersConvertationPanelComponent : public engine::Component {
 public:
  std::string TitleKey;
  std::string DescriptionKey;
  engine::Handle<engine::Label> Title;
  engine::Handle<engine::Label> Description;
  std::vector<engine::Handle<engine::Object>> Panels;
  engine::Vec2 ActiveDotSize{1.4F, 1.4F};
  engine::Handle<engine::Object> Dot;
  engine::Handle<engine::Object> DotContainer;
  engine::Handle<engine::Button> NextButton;
  engine::Handle<engine::Button> PreviousButton;
  std::vector<engine::Handle<engine::Object>> ChildhoodParameters;
  std::vector<engine::Handle<engine::Object>> TeenParameters;
  std::vector<engine::Handle<engine::Object>> YouthParameters;
  // The sounds that its scene data plays: an arrow's, and the third parameter's as it fills.
  SoundClipAsset _arrowSfx;
  SoundClipAsset _thirdParameterSfx;

  static void Describe(engine::TypeBuilder<ParametersConvertationPanelComponent>& type);

  void PreviousButton_Click();
  void NextButton_Click();
  std::string CheckSegment(const core::Parameter& parameter, int value) const;
  void PlayArrowSfx() const { PlaySingle(_arrowSfx); }
  void PlayParameterSfx() const { PlaySceneSfx(_thirdParameterSfx); }
  int CurrentPage() const { return _currentPage; }

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void ConfigureRows(const std::vector<engine::Handle<engine::Object>>& rows) const;
  void UpdateButtons() const;
  void MakeDots();
  void Turn(int step);
  void MarkDot(int page, bool current) const;
  void RecalculateLayout();
  engine::Routine NudgeLayout();

  engine::Handle<engine::HorizontalLayoutGroup> _updateGroup;
  int _currentPage = 0;
  std::vector<engine::Handle<engine::RectTransform>> _dots;
  bool _started = false;
};

// NOLINTEND(readability-identifier-naming)

// The one colour of where you are.
inline constexpr engine::Color kCurrentPageDot{205.0F / 255, 152.0F / 255, 93.0F / 255, 1};

}  // namespace windows
