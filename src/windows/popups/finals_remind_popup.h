#pragma once

#include <string>
#include <vector>

#include "core/story/objective.h"
#include "core/ui/popup_contracts.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/component.h"
#include "engine/world/references.h"
#include "ui/popups/question_texts.h"
#include "windows/popups/story_popup.h"

namespace windows {

// NOLINTBEGIN(readability-identifier-naming): the names that scene data gives these fields and operations

// Reminds the player, at a chapter's end, of the final objectives open to the hero's post, each in full ink while
// the hero could reach it now and greyed when not, with the death that waits beside them. A step of the state
// machine, which it ends when closed.
class GameFinalsRemindPopupController : public engine::Component {
 public:
  SoundClipAsset _hidePopupSfx;
  SoundClipAsset _showPopupSfx;
  engine::Handle<engine::RectTransform> _objectiveConainer;
  engine::Handle<engine::Label> _title;
  engine::Handle<engine::Label> _description;
  engine::Handle<engine::Object> _objectiveElement;
  engine::Handle<engine::Object> _objective;
  engine::Asset<core::Objective> _deathObjective;
  std::string _titleKey;
  std::string _descriptionKey;

  static void Describe(engine::TypeBuilder<GameFinalsRemindPopupController>& type);

  void ContinueButton_Click();
  void PlayHidePopupSfx() const;
  void DisactivePopup();
  // The objectives listed, in order.
  const std::vector<engine::Handle<engine::Object>>& Listed() const { return _listed; }

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  engine::Handle<engine::Animator> _animator;
  std::vector<engine::Handle<engine::Object>> _listed;
  bool _closed = false;
};

// Asks, once the game is over, whether to begin again.
class GameOverGameRestartController : public engine::Component,
                                      public ui::QuestionTexts,
                                      public core::IGameOverGameRestartPopup {
 public:
  static void Describe(engine::TypeBuilder<GameOverGameRestartController>& type);

  void ConfigurePopup() override;
  void ConfirmRestartButton_Click();
  void CancelButton_Click();
  void CloseWindow();

 protected:
  void OnEnable() override;
};

// NOLINTEND(readability-identifier-naming)

// The final objectives the reminder lists: those of the chapter in the final category whose post holds the hero's
// post (or that name none), in the order authored, those of the same order as registered; never the true death.
std::vector<const core::Objective*> FinalsToRemind(const std::vector<core::Objective>& registry, int chapter,
                                                   std::string_view post);

}  // namespace windows
