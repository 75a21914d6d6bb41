#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text_block.h"
#include "engine/animation/animator.h"
#include "engine/content/assets.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/handle.h"
#include "engine/world/references.h"
#include "narrative/text/page_checker.h"

namespace windows {

// How a short paged text turns: one block per page, forwards and back, with its buttons and its page dots.
class IPageTurn {
 public:
  virtual ~IPageTurn() = default;
  virtual void NextPageTurn(std::vector<core::TextBlock>& textBlocks, engine::Label* textComp) = 0;
  virtual void PreviousPageTurn(std::vector<core::TextBlock>& textBlocks, engine::Label* textComp) = 0;
  virtual void UpdateControlButtons(engine::Button* leftButton, engine::Button* rightButton,
                                    engine::Button* clickPanelRight, engine::Button* clickPanelLeft) = 0;
  virtual void GeneratePageDots(engine::RectTransform* dotContainer, engine::Object* dotGameObject) = 0;
};

// A page's text with the hero's name and "<el>" put in and the double spaces they leave folded; `el` is what "<el>"
// becomes. A term without a translation is logged and shows empty.
std::string PageText(engine::World& world, std::string_view key, std::string_view el);
// What "<el>" becomes on the first page of a simple page turner: the sword nobility's word only for a judge who
// holds the noble sword.
std::string FirstPageEl(engine::World& world);

// The turning of a short text of blocks, one per page, with its dots coloured for the page shown; reaching the last
// page says so to every listener of the program-wide last-page events, which the death windows hear. Turning to a
// block plays its effects as a story page's text does.
class UniversalPageTurner : public narrative::PageChecker, public IPageTurn {
 public:
  // NOLINTBEGIN(readability-identifier-naming): as content names them
  engine::Asset<engine::Picture> disactiveButton;
  engine::Asset<engine::Picture> activeButton;
  // NOLINTEND(readability-identifier-naming)
  int PageCount = 0;

  static void Describe(engine::TypeBuilder<UniversalPageTurner>& type);

  void NextPageTurn(std::vector<core::TextBlock>& textBlocks, engine::Label* textComp) override;
  void PreviousPageTurn(std::vector<core::TextBlock>& textBlocks, engine::Label* textComp) override;
  void UpdateControlButtons(engine::Button* leftButton, engine::Button* rightButton, engine::Button* clickPanelRight,
                            engine::Button* clickPanelLeft) override;
  void GeneratePageDots(engine::RectTransform* dotContainer, engine::Object* dotGameObject) override;

  std::string InsertCharacterName(const std::string& key);
  void InvokeTextBlockEvent(core::TextBlock& block);
  void AnimateButtonClick(engine::RectTransform* button, bool next, bool keepEnabled);
  void SetupLastPageOpenEventHandler();
  int PageIndex() const { return _pageIndex; }

 protected:
  // Turns by one block; false when there is none that way.
  bool Turn(std::vector<core::TextBlock>& textBlocks, engine::Label* textComp, int step);

  int _pageIndex = 0;
  std::vector<engine::Handle<engine::RectTransform>> _dots;
};

// The page turner that a window carries: its two page buttons, two tap areas over the page, the gamepad's page
// actions, the dots and the text's small animation on each turn.
class SimplePageTurner : public UniversalPageTurner {
 public:
  // NOLINTBEGIN(readability-identifier-naming): as content names them
  engine::Handle<engine::Button> _leftButton;
  engine::Handle<engine::Button> _rightButton;
  engine::Handle<engine::Object> _dotGO;
  engine::Handle<engine::RectTransform> _dotContainer;
  engine::Handle<engine::Label> _mainText_TMP;
  std::vector<core::TextBlock> _textBlock;
  // NOLINTEND(readability-identifier-naming)
  engine::Handle<engine::Button> ClickPanelRight;
  engine::Handle<engine::Button> ClickPanelLeft;
  engine::Handle<engine::Animator> Animator;

  static void Describe(engine::TypeBuilder<SimplePageTurner>& type);

  void NextPageTurn(std::vector<core::TextBlock>& textBlocks, engine::Label* textComp) override;
  void PreviousPageTurn(std::vector<core::TextBlock>& textBlocks, engine::Label* textComp) override;
  void UpdateControlButtons(engine::Button* leftButton, engine::Button* rightButton, engine::Button* clickPanelRight,
                            engine::Button* clickPanelLeft) override;
  void GeneratePageDots(engine::RectTransform* dotContainer, engine::Object* dotGameObject) override;

  // NOLINTBEGIN(readability-identifier-naming): as content names them
  void LeftButton_Click();
  void RightButton_Click();
  // NOLINTEND(readability-identifier-naming)
  // The first page's text, whose "<el>" follows FirstPageEl.
  std::string InsertCharacterName(const std::string& key);

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void PlayTextAnimation() const;
};

}  // namespace windows
