/*
 * Carries an answer's consequences into the hero's state and shows them as a scene with a title,
 * text and panels. Start filters the relation changes, hands the three lists of changes to the
 * panel generator, sets the title, subscribes to the scene's events and builds the text; from then
 * on events drive the work. The end of the chapter picture is the turning point: the changes are
 * applied, then the panels are filled from the same lists. Separately, a flag kept with the world
 * lets other code ask for the picture to be hidden, and Update answers it.
 */
#include "narrative/answers/consequence_scene_controller.h"

#include "core/events.h"
#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/ui/ui_manager.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/text/label.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "narrative/answers/parameter_button_changer.h"
#include "narrative/answers/scene_animation.h"
#include "narrative/answers/scene_controller.h"
#include "narrative/consequences/universal_parameters_generator.h"
#include "narrative/events.h"
#include "narrative/text/generated_texts.h"
#include "narrative/text/scene_key_injector.h"
#include "narrative/text/scenes_database.h"
#include "narrative/text/text_controller.h"
#include "ui/hud.h"

namespace narrative {

namespace {

// Kept among the world's statics and not in a controller, so the request can be made without
// having a controller at hand.
struct PictureHiding {
  bool Hide = false;
};

// Gives nullptr both when the title object is gone and when it has no label. Hidden children are
// searched too, so a title that is switched off can still be written.
engine::Label* TitleLabel(const engine::Handle<engine::Object>& title) {
  const engine::Object* object = title.TryGet();
  return object != nullptr ? object->GetComponentInChildren<engine::Label>(/*includeHidden=*/true) : nullptr;
}

// Without a story controller the hero counts as not holding the sword.
bool HeroHoldsNobleSword() {
  const auto* story = core::KeyChapterParametersController::Initiate();
  return story != nullptr && story->GetNobleSwordStatus();
}

}  // namespace

// The strings are the names that members are bound by, so renaming a C++ member must leave its
// string as it is.
void ConsequenceSceneController::Describe(engine::TypeBuilder<ConsequenceSceneController>& type) {
  using C = ConsequenceSceneController;
  type.Field("ParameterValue", &C::ParameterValue)
      .Field("RelationValue", &C::RelationValue)
      .Field("StatusValue", &C::StatusValue)
      .Field("TitleKey", &C::TitleKey)
      .Field("Image", &C::Image)
      .Field("SceneSFX", &C::SceneSFX)
      .Field("NextButtonClickSFX", &C::NextButtonClickSFX)
      .Field("Title", &C::Title)
      .Field("WindowCanvasGroup", &C::WindowCanvasGroup)
      .Field("_leftPage", &C::_leftPage)
      .Field("_rightPage", &C::_rightPage)
      .Field("_text", &C::_text)
      .Field("WithFamilyAllOkay", &C::WithFamilyAllOkay)
      .Method("CheckSpecificConditions", &C::CheckSpecificConditions)
      .Method("FixTitle", &C::FixTitle)
      .Method("NextButton_Click", &C::NextButton_Click)
      .Method("InitializationScene", &C::InitializationScene)
      .Method("OnDeselect", &C::OnDeselect);
}

// Returns a reference so that callers can set the flag; the next Update that sees it true acts on
// it and clears it.
bool& ConsequenceSceneController::HidePicture(engine::World& world) { return world.Statics<PictureHiding>().Hide; }

void ConsequenceSceneController::Start() {
  engine::World& world = GetWorld();
  core::UIManager* ui = core::UIManager::Initiate();
  if (ui != nullptr) {
    if (engine::Object* window = ui->OpenedWindow()) world.Destroy(*window);
  }
  // Must come before InitializeParameters, because it shortens RelationValue and the generator is
  // to receive the shortened list.
  if (WithFamilyAllOkay) DoFamilyHappy();
  _universalParametersGenerator = GetObject().GetComponentInChildren<UniversalParametersGenerator>(true);
  if (UniversalParametersGenerator* generator = _universalParametersGenerator.TryGet()) {
    generator->InitializeParameters(ParameterValue, RelationValue, StatusValue);
  } else {
    // Start goes on without the panel, so title and text still appear; the missing panel becomes
    // an exception once the chapter picture has been hidden.
    engine::LogError("[ConsequenceSceneController] {} has no consequence panel", Path());
  }
  if (ui != nullptr) ui->CurrentScenePrefab = &GetObject();
  // A scene written without a title of its own is titled by its name, as every story scene is.
  if (TitleKey.empty()) FixTitle();
  SetTitle(
      SubstituteEl(core::Translate(world, TitleKey), HeroHoldsNobleSword(), core::Translate(world, "SwordNobleEl")));
  Listen(kShowConsequence, [this](engine::Object* page) { ShowConsequence(page); });
  Listen(kHideChapterPictureCompleteEvent, [this] { HideChapterPictureCompleteEventHandler(); });
  Listen(kShowParameterInformationEvent,
         [this](const engine::Asset<core::Parameter>& parameter) { ShowParameterInformationEventHandler(parameter); });
  Listen(kShowCharacterInformationEvent,
         [this](const engine::Asset<core::Character>& character) { ShowCharacterInformationEventHandler(character); });
  Listen(kChangeSceneTitleEvent, [this](const std::string& term) { ChangeSceneTitleEventHandler(term); });
  Listen(kHideConsequenceSceneEvent, [this] { HideConsequenceSceneEventHandler(); });
  if (core::GameManager* game = core::GameManager::Instance()) {
    _sceneAnimationStart = game->OnSceneAnimationStart.AddListener([this] { InitializationScene(); });
  }
  // BuildText forms its translation terms and its database lookup from this key, so it has to be
  // set first.
  _masterKey = core::ActiveSceneName(world);
  BuildText();
}

// Fills the text controller in a fixed order: count, generated blocks, then the database's data,
// with Init and the event subscriptions last, when the blocks are in place.
void ConsequenceSceneController::BuildText() {
  TextController* text = _text.TryGet();
  if (text == nullptr) throw engine::NullReferenceError("{} has no text controller", Path());
  text->TextCount = GetCountData("_Text_", -1, 0);
  text->GenerateTextBlocks();
  text->BlocksData = ScenesDatabase::Instance().GetConsequenceTextControllerData(_masterKey, false, 0);
  // When the database holds nothing for this scene, a generator on the text's own object, if there
  // is one, supplies the blocks instead.
  if (text->BlocksData.BlocksData.empty()) {
    if (auto* generator = text->GetObject().GetComponent<ProvincesTextGenerator>()) {
      generator->GenerateText();
      text->TextBlock = generator->ParametersBlocks();
      for (core::TextBlock& block : text->TextBlock) block.DidLoadResources = true;
    }
  }
  text->Init();
  text->SubscribeToEvents();
}

// Counts terms numbered from 1 and stops at the first gap. With the key "Scene5", "_Text_" and
// index -1 it tries Scene5_Text_1, Scene5_Text_2 and so on; if 1, 2 and 4 exist the answer is 2.
// With index 3 the first term tried is Scene5_Text_3_1.
int ConsequenceSceneController::GetCountData(const std::string& addedKey, int index, int /*addData*/) const {
  engine::World& world = GetWorld();
  int count = 0;
  while (true) {
    const std::string term = index < 0 ? fmt::format("{}{}{}", _masterKey, addedKey, count + 1)
                                       : fmt::format("{}{}{}_{}", _masterKey, addedKey, index, count + 1);
    if (!core::HasTranslation(world, term)) return count;
    ++count;
  }
}

// Drops the relation changes of characters whose current status GoneForFamilyHappy accepts,
// keeping the order of the rest. The result is gathered in a separate list and moved in at the
// end, so an exception midway leaves RelationValue as it was.
void ConsequenceSceneController::DoFamilyHappy() {
  const core::ParametersManager* hero = core::ParametersManager::Instance();
  const auto* holder = core::CharacterParametersSerializeHelper::Initiate();
  if (hero == nullptr || holder == nullptr) throw engine::NullReferenceError("The hero's state is not there");
  std::vector<core::RelationValue> kept;
  for (const core::RelationValue& change : RelationValue) {
    if (!change.Character) throw engine::NullReferenceError("A relation change names no character");
    if (!GoneForFamilyHappy(hero->GetCharacterStatus(*change.Character.Get(), holder->Characters))) {
      kept.push_back(change);
    }
  }
  RelationValue = std::move(kept);
}

void ConsequenceSceneController::CheckSpecificConditions() {
  if (WithFamilyAllOkay) DoFamilyHappy();
}

// Changes the key alone; the label on screen stays as it is until SetTitle is called.
void ConsequenceSceneController::FixTitle() { TitleKey = SceneTitleKey(core::ActiveSceneName(GetWorld())); }

void ConsequenceSceneController::NextButton_Click() const {
  if (core::SoundManager* sound = core::SoundManager::Instance(); sound != nullptr && NextButtonClickSFX) {
    sound->PlaySingle(*NextButtonClickSFX.Get());
  }
}

// Reached both from the game manager's event and by its bound name, so the flag keeps the scene
// sound from playing twice. It is set even if there is no sound to play.
void ConsequenceSceneController::InitializationScene() {
  if (_isInitialized) return;
  _isInitialized = true;
  if (core::SoundManager* sound = core::SoundManager::Instance(); sound != nullptr && SceneSFX) {
    sound->PlaySingle(*SceneSFX.Get());
  }
}

// A null button is stored as well, which leaves a later OnDeselect with nothing to release.
void ConsequenceSceneController::OnSelect(engine::Object* button) {
  _hudButton = button;
  if (button == nullptr) return;
  if (auto* hud = button->GetComponent<ui::HudButtonBehavior>()) hud->PressButton();
}

// The button is held by handle and may have been destroyed since it was selected, hence the check.
void ConsequenceSceneController::OnDeselect() {
  engine::Object* button = _hudButton.TryGet();
  if (button == nullptr) return;
  if (auto* hud = button->GetComponent<ui::HudButtonBehavior>()) hud->NormalButton();
}

// Switches the given page off.
void ConsequenceSceneController::ShowConsequence(engine::Object* page) {
  if (page != nullptr) page->SetActive(false);
}

// Applies the changes and lays out the panels, once per scene. The generator is checked before
// CalculateParams, so a missing panel throws while the hero's state is still untouched.
void ConsequenceSceneController::HideChapterPictureCompleteEventHandler() {
  if (_parametersWasCalculated) return;
  UniversalParametersGenerator* generator = _universalParametersGenerator.TryGet();
  if (generator == nullptr) throw engine::NullReferenceError("{} has no consequence panel", Path());
  CalculateParams();
  // Changes to characters go first: with one relation and one parameter change, the character
  // panel is turned on and the parameters are generated but not opened here. With the parameter
  // change alone, its panel is opened directly.
  if (!RelationValue.empty() || !StatusValue.empty()) {
    generator->GenerateNPS_Panel(RelationValue, StatusValue);
    generator->TurnOnFirstNpsPanel();
    generator->GenerateParams(ParameterValue);
  } else {
    generator->GenerateParams(ParameterValue);
    // With all three lists empty this leaves before the flag is set, so a repeated event runs
    // through here again.
    if (ParameterValue.empty()) return;
    generator->OpenParamsPanel();
  }
  _parametersWasCalculated = true;
}

// The old statuses have to be remembered before ApplyChanges, which is given the new ones;
// afterwards they could no longer be read from the hero. If they cannot be remembered, the changes
// are applied all the same.
void ConsequenceSceneController::CalculateParams() {
  engine::World& world = GetWorld();
  if (!StatusValue.empty()) {
    const core::ParametersManager* hero = core::ParametersManager::Instance();
    const auto* holder = core::CharacterParametersSerializeHelper::Initiate();
    auto* handler = world.FindComponent<CharacterStatusesHandler>(/*includeHidden=*/true);
    if (hero != nullptr && holder != nullptr && handler != nullptr) {
      handler->BeginAnswer();
      for (const core::StatusValue& change : StatusValue) {
        // An entry without a character has no status to remember, yet it stays in the list passed
        // to ApplyChanges.
        if (!change.Character) continue;
        const core::Character& character = *change.Character.Get();
        handler->Remember(character.Name(), hero->GetCharacterStatus(character, holder->Characters));
      }
    } else if (handler == nullptr) {
      engine::LogError("[ConsequenceSceneController] No CharacterStatusesHandler keeps the statuses before {}", Path());
    }
  }
  core::ApplyChanges(ParameterValue, RelationValue, StatusValue);
}

void ConsequenceSceneController::SetTitle(const std::string& text) const {
  if (engine::Label* label = TitleLabel(Title)) label->Text = text;
}

// An empty asset clears the title; otherwise the parameter's enum name serves as the translation
// term.
void ConsequenceSceneController::ShowParameterInformationEventHandler(const engine::Asset<core::Parameter>& parameter) {
  SetTitle(parameter ? core::Translate(GetWorld(), engine::EnumName(parameter->ParameterName)) : std::string());
}

void ConsequenceSceneController::ShowCharacterInformationEventHandler(const engine::Asset<core::Character>& character) {
  SetTitle(character ? core::Translate(GetWorld(), engine::EnumName(character->Name())) : std::string());
}

void ConsequenceSceneController::ChangeSceneTitleEventHandler(const std::string& term) {
  SetTitle(core::Translate(GetWorld(), term));
}

// Both pages and the animation controller are checked before the routine starts, since it takes
// the pages by reference.
void ConsequenceSceneController::HideConsequenceSceneEventHandler() {
  auto* animation = GetWorld().FindComponent<SceneAnimationController>(/*includeHidden=*/true);
  if (animation == nullptr) throw engine::NullReferenceError("{}: the scene has no scene animation controller", Path());
  engine::CanvasGroup* left = _leftPage.TryGet();
  engine::CanvasGroup* right = _rightPage.TryGet();
  if (left == nullptr || right == nullptr) throw engine::NullReferenceError("{} has no pages to fade", Path());
  StartRoutine(animation->ConsequenceAlphaAnim(*left, *right));
}

void ConsequenceSceneController::OnEnable() {
  if (const core::GameManager* game = core::GameManager::Instance()) game->ChangeFontAsset(TitleLabel(Title));
}

void ConsequenceSceneController::Update() {
  bool& hide = HidePicture(GetWorld());
  if (hide) {
    if (engine::Object* image = Image.TryGet()) {
      if (auto* animator = image->GetComponent<engine::Animator>()) {
        animator->SetTrigger("Hide");
        animator->SetBool("IsHide", true);
      }
    }
    // Cleared even when there is no image or animator, so a request is used up by the first
    // controller to update and does not linger.
    hide = false;
  }
  const core::UIManager* ui = core::UIManager::Initiate();
  if (engine::CanvasGroup* group = WindowCanvasGroup.TryGet(); group != nullptr && ui != nullptr) {
    // Written on each update, so an alpha set elsewhere on this group lasts only until the next
    // one: 1 while the slot is empty, 0 while it is taken.
    group->Alpha = ui->SlotEmpty ? 1.0F : 0.0F;
  }
}

}  // namespace narrative
