#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/hero/character.h"
#include "core/hero/parameter.h"
#include "core/text_block.h"
#include "engine/animation/animator.h"
#include "engine/content/assets.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/picture.h"
#include "engine/world/handle.h"
#include "narrative/text/page_checker.h"
#include "narrative/text/scenes_database.h"

namespace engine {
class World;
}

namespace narrative {

class EndAnimationHelper;
class SceneKeyInjector;

// The text of a term as a story page shows it: translated, with the hero's name and the sword nobility's "<el>"
// put in, and the double spaces they leave folded. A term without a translation is logged and shows empty.
std::string InsertCharacterName(engine::World& world, std::string_view key);

// The paged text of a story scene: the main text on the left page, the consequence text after an answer, or the
// text of a consequence-only scene. A text is a list of blocks, each a term; a block too long for the box is shown
// in several pages. The reader turns pages with the two page buttons, by clicking the panel, or with the actions
// "PrevPage" and "NextPage". A block's record in the scene database is applied the first time the block is shown,
// and its effects are announced as messenger events that other components carry out; the last page of the last
// block announces the end of the text, upon which the scene shows its answers.
class TextController : public PageChecker {
 public:
  // A consequence text: consequence keys, events raised at Init, no setup listeners.
  bool ItsConsequence = false;
  // Turning to another block only raises its events; the text and portrait shown stay.
  bool ItsFinal = false;
  engine::Handle<engine::Object> ConsequenceControlPanel;
  // Each with a button on the same object.
  engine::Handle<engine::Image> PreviousButton;
  engine::Handle<engine::Image> NextButton;
  // The speaker's portrait panel, and the text that shows the speaker's name.
  engine::Handle<engine::Object> Portret;
  engine::Handle<engine::Object> CharacterName;
  // Shown again after a death window.
  engine::Handle<engine::Object> RightClickPanel;
  // The scene key.
  std::string TextKey;
  int TextCount = 0;
  // The answer number of a consequence text.
  int ConsequenceNumber = 1;
  // At Init the first block's text is not replaced after its events.
  bool ItsProvinceFinal = false;
  std::vector<core::TextBlock> TextBlock;
  float HeightWithPortrait = 550;
  float HeightWithoutPortrait = 700;
  // How a page button looks when it can and cannot be pressed.
  engine::Asset<engine::Picture> DisActiveButton;
  engine::Asset<engine::Picture> ActiveButton;
  engine::Handle<EndAnimationHelper> EndAnimation;
  // The scene database's record of this text.
  TextControllerData BlocksData;
  // The initial events have run.
  bool DidInit = false;
  // A death trigger of this text has fired; a text fires one death at most.
  bool SeenDeath = false;

  static void Describe(engine::TypeBuilder<TextController>& type);

  // Main texts only: listens to the scene's setup events, the first of which shows block 0 with its events.
  void SubscribeToEvents();
  // Drops every listener, each apart; one that fails is logged and the others still go.
  void Unsubscribe();
  // Prepares the text for showing: builds the blocks when there are none, shows block 0 and resets the buttons.
  void Init();
  // The first setup of a main text; runs once however many setup events come.
  void TriggerInitialEvents();
  // Builds the block list and its keys from the stored key, count and answer number.
  void GenerateTextBlocks();
  // Builds `textCount` blocks keyed "{key}_Text_{n}", or "{key}_ConsequenceText_{consequenceNumber}_{n}"; keeps
  // the blocks, with their speakers and effects, when there are as many already.
  void GenerateTextBlocks(const std::string& key, int textCount, bool itsConsequence, int consequenceNumber);
  // Shows the current block, raising its events first when asked.
  void SetTextByKey(bool itsFinal, bool triggerEvents);
  void NextPage();
  void PreviousPage();
  // A click on the text panel turns forward.
  void TextPanelClick();

  int PageIndex() const { return _pageIndex; }
  int PageCount() const { return _pageCount; }
  bool IsTextPanelBlocked() const { return _isTextPanelBlocked; }
  engine::Label* TextContainer() const { return _textContainer.TryGet(); }
  SceneKeyInjector* KeyInjector() const { return _keyInjector.TryGet(); }
  void SetKeyInjector(SceneKeyInjector* injector) { _keyInjector = injector; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void InvokeTextBlockEvent(core::TextBlock& block);
  void UpdateButtons();
  void UpdateTextHeight();
  void BlockTextPanel();
  void UnlockTextPanel();
  void OnDeathWindowClosedCallback();
  void ChangeLanguageEventHandler();
  void ShowParameterInformation(const engine::Asset<core::Parameter>& parameter);
  void ShowCharacterInformation(const engine::Asset<core::Character>& character);
  engine::Routine PressButtonAnimationRoutine(engine::Handle<engine::Image> button);
  void PressIfPressable(const engine::Handle<engine::Image>& button);
  // The block shown.
  core::TextBlock& Current();
  bool PortraitShown() const;
  // The effects flag and the death flag of a block, from its record when the text has records.
  bool BlockHasEffects(int index) const;
  bool BlockIsDeath(int index) const;
  void SetButton(const engine::Handle<engine::Image>& button, bool pressable);
  static bool IsPressable(const engine::Handle<engine::Image>& button);

  int _pageCount = 0;
  int _pageIndex = 0;
  engine::Handle<engine::Animator> _animator;
  bool _isTextPanelBlocked = false;
  // From the death until its windows have closed: nothing else frees the text, not even the pause window closing.
  bool _deathOpen = false;
  engine::Handle<engine::Label> _textContainer;
  engine::Handle<SceneKeyInjector> _keyInjector;
  engine::Connection _deathWindowClosed;
  engine::Connection _startSetup;
  engine::Connection _setup;
  std::vector<engine::Connection> _alwaysConnections;
};

}  // namespace narrative
