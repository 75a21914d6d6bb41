/*
 * Runs the title page that opens a part of the story, and the title line of a consequence page. On
 * the title page, Start chooses the peace picture where asked, builds the title term from the
 * active scene's name and shows its translation. A click only triggers the hide animation;
 * LoadNextScene then marks the scene as shown through the game manager. The consequence title
 * instead takes its term from the scene controller and is written again at each language change.
 */
#include "narrative/text/title_pages.h"

#include <algorithm>

#include "core/events.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/ui/ui_manager.h"
#include "engine/animation/animator.h"
#include "narrative/answers/scene_controller.h"
#include "ui/hud.h"

namespace narrative {
namespace {

// Stays silent when the clip is unset or there is no sound manager, so callers need no check of
// their own.
void PlayOnce(const engine::Asset<engine::SoundClip>& clip) {
  core::SoundManager* sound = core::SoundManager::Instance();
  if (clip && sound != nullptr) sound->PlaySingle(*clip.Get());
}

template <class T>
void GiveFont(T* element) {
  if (const core::GameManager* manager = core::GameManager::Instance()) manager->ChangeFontAsset(element);
}

// An objective missing from the list counts as locked; the end test must come first, as the
// iterator may not be read there.
bool IsUnlocked(const core::KeyChapterParametersController& story, core::ObjectiveEnum name) {
  const auto& objectives = story.AllGameObjectives();
  const auto found = std::ranges::find_if(objectives, [name](const core::Objective& o) { return o.Name() == name; });
  return found != objectives.end() && found->Unlocked();
}

}  // namespace

int PeacePictureIndex(bool noble, bool cleric, bool bourgeois) {
  // A later one overrides an earlier one.
  int index = -1;
  // With noble and bourgeois both true and cleric false, the index goes from 0 to 2 and the
  // bourgeois picture is chosen.
  if (noble) index = 0;
  if (cleric) index = 1;
  if (bourgeois) index = 2;
  return index;
}

void StartPictureHelper::Describe(engine::TypeBuilder<StartPictureHelper>& type) {
  using T = StartPictureHelper;
  type.Field("_showPictureSfx", &T::ShowPictureSfx)
      .Field("_hidePictureSfx", &T::HidePictureSfx)
      .Field("Title", &T::Title)
      .Field("PageTitleKey", &T::PageTitleKey)
      .Field("_hudButton", &T::HudButton)
      .Field("_itsPeaceChater", &T::ItsPeaceChater)
      .Field("_picture", &T::Picture)
      .Field("_chapterSprites", &T::ChapterSprites)
      .Method("OnPointerClick", &T::OnPointerClick)
      .Method("LoadNextScene", &T::LoadNextScene)
      .Method("PlayShowSfx", &T::PlayShowSfx)
      .Method("PlayHideSfx", &T::PlayHideSfx);
}

void StartPictureHelper::OnEnable() { GiveFont(Title.TryGet()); }

void StartPictureHelper::Start() {
  if (ItsPeaceChater) {
    if (const core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate()) {
      const int index = PeacePictureIndex(IsUnlocked(*story, core::ObjectiveEnum::NobleObjective),
                                          IsUnlocked(*story, core::ObjectiveEnum::ClericObjective),
                                          IsUnlocked(*story, core::ObjectiveEnum::BourgeoisObjective));
      // The list must reach the chosen index, so 2 needs three pictures; at throws on a shorter
      // one, before the key and title are set. With -1 the picture stays as it is.
      if (index >= 0 && Picture) Picture->SetPicture(ChapterSprites.at(static_cast<std::size_t>(index)));
    }
  }
  // Replaces whatever key the field held: a scene called "Court" gives "Court_Title".
  PageTitleKey = core::ActiveSceneName(GetWorld()) + "_Title";
  if (core::UIManager* ui = core::UIManager::Initiate()) ui->CurrentScenePrefab = &GetObject();
  if (Title) Title->Text = core::Translate(GetWorld(), PageTitleKey);
}

void StartPictureHelper::OnPointerClick() {
  if (auto* animator = GetObject().GetComponent<engine::Animator>()) animator->SetTrigger("Hide");
}

void StartPictureHelper::LoadNextScene() {
  core::GameManager* manager = core::GameManager::Instance();
  if (manager == nullptr) throw engine::NullReferenceError("There is no game manager to hand over to");
  // Every scene that the game manager opened has its entry; one without is a fault, not a scene to skip silently.
  const auto& shown = manager->ShowedScenesList();
  // Checked before marking, so an unlisted scene stops here with an error and MarkSceneAsShown is
  // not reached.
  if (std::ranges::find(shown, manager->OpenedSceneName(), &core::ShowedScenes::SceneName) == shown.end()) {
    throw engine::Error("The title page's scene {} is not among the shown scenes", manager->OpenedSceneName());
  }
  manager->MarkSceneAsShown();
}

void StartPictureHelper::PlayShowSfx() const { PlayOnce(ShowPictureSfx); }

void StartPictureHelper::PlayHideSfx() const { PlayOnce(HidePictureSfx); }

// The button is stored even when null, which makes a following OnDeselect return at once.
void StartPictureHelper::OnSelect(engine::Object* button) {
  HudButton = button;
  if (button != nullptr) {
    if (auto* hud = button->GetComponent<ui::HudButtonBehavior>()) hud->PressButton();
  }
}

void StartPictureHelper::OnDeselect() {
  if (!HudButton) return;
  if (auto* hud = HudButton->GetComponent<ui::HudButtonBehavior>()) hud->NormalButton();
}

void SetConsequenceTitle::Describe(engine::TypeBuilder<SetConsequenceTitle>& type) {
  type.Field("Title", &SetConsequenceTitle::Title)
      .Method("ChangeLanguageEventHandler", &SetConsequenceTitle::ChangeLanguageEventHandler);
}

void SetConsequenceTitle::OnEnable() { GiveFont(Title.TryGet()); }

void SetConsequenceTitle::Start() {
  // The event covers later changes only, so the direct call below is what fills in the first
  // title.
  Listen(core::kChangeLanguageEvent, [this] { ChangeLanguageEventHandler(); });
  ChangeLanguageEventHandler();
}

void SetConsequenceTitle::ChangeLanguageEventHandler() {
  // Looked up afresh on each call, so no pointer to the controller is held between language
  // changes; without a controller the old text stays.
  const SceneController* controller = GetWorld().FindComponent<SceneController>(true);
  if (controller == nullptr || !Title) return;
  Title->Text = core::Translate(GetWorld(), controller->TitleKey);
}

}  // namespace narrative
