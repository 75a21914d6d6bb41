#pragma once

#include <vector>

#include "core/story/scene_conditions.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/component.h"
#include "engine/world/references.h"

namespace windows {

// NOLINTBEGIN(readability-identifier-naming): the names that scene data gives these fields and operations

// Tells the player why the scene on the page opened: one row for each condition the scene was entered on. A scene
// of few conditions gets tall rows, one of many gets short ones.
class TriggerScenePopupController : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> ParamsContainer;
  engine::Handle<engine::Label> Title;
  engine::Handle<engine::Object> ParameterVertical;
  engine::Handle<engine::Object> RelationVertical;
  engine::Handle<engine::Object> StatusVertical;
  engine::Handle<engine::Object> ParameterHorizontal;
  engine::Handle<engine::Object> RelationHorizontal;
  engine::Handle<engine::Object> StatusHorizontal;
  engine::Handle<engine::Object> NextButton;

  static void Describe(engine::TypeBuilder<TriggerScenePopupController>& type);

  bool IsOpened() const { return _isOpened; }
  void SetIsOpened(bool opened) { _isOpened = opened; }
  void NextButon_Click();
  void DisactivePopup();
  // The rows made, by kind.
  const std::vector<engine::Handle<engine::Object>>& ParameterRows() const { return _params; }
  const std::vector<engine::Handle<engine::Object>>& RelationRows() const { return _relations; }
  const std::vector<engine::Handle<engine::Object>>& StatusRows() const { return _statuses; }
  const std::vector<engine::Handle<engine::Object>>& ObjectiveRows() const { return _objectives; }

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void BuildRows(const core::SceneCondition& condition);
  engine::Object* Row(const engine::Handle<engine::Object>& rowTemplate, bool anchorAtZero);

  engine::Handle<engine::Animator> _animator;
  std::vector<engine::Handle<engine::Object>> _params;
  std::vector<engine::Handle<engine::Object>> _relations;
  std::vector<engine::Handle<engine::Object>> _objectives;
  std::vector<engine::Handle<engine::Object>> _statuses;
  bool _isOpened = false;
  bool _closed = false;
};

// NOLINTEND(readability-identifier-naming)

// From this many conditions on, a scene's rows are the short ones.
inline constexpr std::size_t kShortRowsFrom = 4;

}  // namespace windows
