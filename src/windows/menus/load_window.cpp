/*
 * Runs the load-game window, from listing the saves to restoring or deleting one, along with two
 * small components that write a save and show a stored row. The window reads the save summaries
 * and hands each slot a summary and its index; the slot later gives that index to the save manager
 * to load, or to the UI manager to ask about deleting. A deletion comes back through messages: the
 * popup deletes, broadcasts kUpdateLoadWindow, and the window reads the summaries again. When
 * core::kLoadGameComplete arrives, the window gives way to the loading screen. A missing manager
 * makes its step do nothing.
 */
#include "windows/menus/load_window.h"

#include "core/events.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/managers/game_services.h"
#include "core/ui/ui_manager.h"
#include "engine/input/input_events.h"
#include "engine/input/input_player.h"
#include "engine/text/markup.h"
#include "platform/tirel_platform_manager.h"
#include "save/save_load_manager.h"
#include "windows/menus/menu_events.h"
#include "windows/menus/menu_rules.h"

namespace windows {
namespace {

constexpr int kEscapeKey = 27;

}  // namespace

// ---- LoadWindow

void LoadWindow::Describe(engine::TypeBuilder<LoadWindow>& type) {
  using Self = LoadWindow;
  // Scene data finds members by these strings, so a member renamed in C++ must keep its string
  // here.
  type.Field("text", &Self::text)
      .Field("SaveSlot", &Self::SaveSlot)
      .Field("SavesContainer", &Self::SavesContainer)
      .Field("_slots", &Self::_slots)
      .Method("BuildSaveSlots", &Self::BuildSaveSlots)
      .Method("BackToMainMenuButton_Click", &Self::BackToMainMenuButton_Click)
      .Method("LoadGameCompleteHandler", &Self::LoadGameCompleteHandler);
}

void LoadWindow::Start() {
  Listen(core::kLoadGameComplete, [this] { LoadGameCompleteHandler(); });
  Listen(kUpdateLoadWindow, [this] { BuildSaveSlots(); });
  // The messages above cover later changes; the first listing needs this direct call.
  BuildSaveSlots();
}

// Clearing first matters when there is no save manager: the list then stays empty and CreateSaves
// removes the slots, instead of showing summaries from an earlier listing.
void LoadWindow::BuildSaveSlots() {
  ClearList();
  if (save::SaveLoadManager* saves = save::SaveLoadManager::Instance()) _saves = saves->LoadMetaSaves();
  CreateSaves();
}

// Pairs saves with slot objects by position and destroys the slots left over. With 1 save, 3 slots
// and a maximum of 3, index 0 is filled, index 1 erases a slot twice, and indexes 1 and 2 then
// find no slot and pass. Slots are not created here, so saves beyond the last slot get no row.
void LoadWindow::CreateSaves() {
  const int saves = static_cast<int>(_saves.size());
  for (int index = 0; index < save::SaveLoadManager::GetMaxSavesCount();) {
    const auto at = static_cast<std::size_t>(index);
    if (index < saves && at < _slots.size()) {
      if (engine::Object* slot = _slots[at].TryGet()) {
        slot->SetActive(true);
        // Hidden children are searched too, so a view that is inactive below its slot still gets
        // its data.
        if (auto* view = slot->GetComponentInChildren<windows::SaveSlot>(/*includeHidden=*/true)) {
          view->SetData(_saves[at], index);
        }
      }
    } else if (at < _slots.size()) {
      if (engine::Object* slot = _slots[at].TryGet()) {
        // The links are read from the slot's view, so the chain has to be mended before the slot
        // is destroyed.
        Unlink(*slot);
        GetWorld().Destroy(*slot);
      }
      // The erase moves the next slot into this position, so the loop goes round without
      // advancing; stepping on would skip that slot. The handle is erased even when its object is
      // already gone.
      _slots.erase(_slots.begin() + index);
      continue;
    }
    ++index;
  }
}

void LoadWindow::Unlink(engine::Object& slot) {
  auto* view = slot.GetComponentInChildren<windows::SaveSlot>(/*includeHidden=*/true);
  if (view == nullptr) return;
  engine::Selectable* up = view->SelectOnUp.TryGet();
  engine::Selectable* down = view->SelectOnDown.TryGet();
  // With A above B above C, removing B makes A lead down to C and C lead up to A. At an end of the
  // chain the missing neighbour is null, and the remaining one then leads nowhere on that side.
  if (up != nullptr) up->SelectOnDown = down;
  if (down != nullptr) down->SelectOnUp = up;
}

void LoadWindow::Update() {
  if (GetWorld().Statics<engine::InputState>().WasKeyPressed(kEscapeKey)) BackToMainMenuButton_Click();
  // Written every frame from the current list, so the count follows a deletion without a message
  // of its own.
  if (engine::Label* count = text.TryGet()) {
    count->Text = SavesCount(static_cast<int>(_saves.size()), save::SaveLoadManager::GetMaxSavesCount());
  }
}

void LoadWindow::BackToMainMenuButton_Click() {
  if (core::GameManager* game = core::GameManager::Instance()) game->UnloadScene("LoadWindow");
  // The menu stays loaded beneath this window and works out its buttons from this message, which
  // also covers saves deleted here.
  GetWorld().GetMessenger().Broadcast(kUpdateButtonsState);
}

// Leaves without kUpdateButtonsState, unlike the way back to the menu, because the loading screen
// comes next.
void LoadWindow::LoadGameCompleteHandler() {
  GetWorld().LoadSceneAsync("GameLoadingScreen", engine::LoadMode::Additive);
  if (core::GameManager* game = core::GameManager::Instance()) game->UnloadScene("LoadWindow");
}

// ---- SaveSlot

void SaveSlot::Describe(engine::TypeBuilder<SaveSlot>& type) {
  using Self = SaveSlot;
  // _animator and _selected are left out because they are runtime state, set by Start and
  // SwitchSelected.
  type.Base<engine::Selectable>()
      .Field("_pointerEnterSFX", &Self::_pointerEnterSFX)
      .Field("_pointerExitSFX", &Self::_pointerExitSFX)
      .Field("_pointerClickSFX", &Self::_pointerClickSFX)
      .Field("SlotId", &Self::SlotId)
      .Field("SaveName", &Self::SaveName)
      .Field("Date", &Self::Date)
      .Field("MainGameObject", &Self::MainGameObject)
      .Method("DeleteSaveSlot", &Self::DeleteSaveSlot);
}

// Fills the row and takes over its position in the list. Every listing calls this again for each
// remaining row, which keeps SlotId in step with the save manager after a deletion moves the saves
// up.
void SaveSlot::SetData(const save::SaveMetaData& saveLoad, int slotId) {
  SlotId = slotId;
  engine::World& world = GetWorld();
  const auto& chapters = core::ChapterNames();
  // A chapter without an entry in the table gives an empty name; find, unlike operator[], adds
  // nothing to the table.
  const auto chapter = chapters.find(saveLoad.Chapter);
  const std::string chapterName = chapter != chapters.end() ? core::Translate(world, chapter->second) : std::string();
  // A game saved before its first scene opened has no scene, and so no title: the title is empty then, as it is
  // for any scene whose title term is missing.
  const std::string titleKey = saveLoad.LastOpenScene + "_Title";
  const std::string title = core::HasTranslation(world, titleKey) ? core::Translate(world, titleKey) : std::string();
  // The hero's name is shown as it was typed, never read as markup; the texts around it are the game's own.
  if (engine::Label* name = SaveName.TryGet()) {
    name->Text = SlotDescription(engine::EscapeMarkup(saveLoad.HeroName), chapterName,
                                 core::Translate(world, "YearUpper"), saveLoad.Year, title);
  }
  if (engine::Label* date = Date.TryGet()) date->Text = engine::EscapeMarkup(saveLoad.Date);
}

// Runs each time the slot is shown, so a row that was hidden during a font change picks up the
// current font.
void SaveSlot::OnEnable() {
  Selectable::OnEnable();
  if (const core::GameManager* game = core::GameManager::Instance()) {
    game->ChangeFontAsset(SaveName.TryGet());
    game->ChangeFontAsset(Date.TryGet());
  }
}

void SaveSlot::Start() {
  Selectable::Start();
  _animator = GetObject().GetComponent<engine::Animator>();
}

void SaveSlot::ShowHighlight(bool shown) {
  // The handle is empty until Start has found the animator, so a highlight asked for earlier is
  // dropped.
  if (engine::Animator* animator = _animator.TryGet()) animator->SetBool("Show", shown);
}

void SaveSlot::OnPointerEnter(const engine::PointerEvent& event) {
  Selectable::OnPointerEnter(event);
  ShowHighlight(true);
  PlayPointerEnter(_pointerEnterSFX);
}

void SaveSlot::OnPointerExit(const engine::PointerEvent& event) {
  Selectable::OnPointerExit(event);
  ShowHighlight(false);
  PlayPointerExit(_pointerExitSFX);
}

// Keyboard and gamepad selection looks and sounds like the pointer's hover, but also arms the keys
// through SwitchSelected; hovering alone does not.
void SaveSlot::OnSelect() {
  ShowHighlight(true);
  PlayPointerEnter(_pointerEnterSFX);
  StartRoutine(SwitchSelected(true));
}

void SaveSlot::OnDeselect() {
  ShowHighlight(false);
  PlayPointerExit(_pointerExitSFX);
  StartRoutine(SwitchSelected(false));
}

engine::Routine SaveSlot::SwitchSelected(bool value) {
  co_await engine::EndOfFrame();
  _selected = value;
}

void SaveSlot::OnPointerClick(const engine::PointerEvent& event) {
  if (event.Button != 1 || !IsInteractable()) return;
  Choose();
}

// Shared by the click and the submit key. It only starts the load; the window closes when
// LoadGameCompleteHandler hears that it is complete.
void SaveSlot::Choose() const {
  PlaySingle(_pointerClickSFX);
  if (save::SaveLoadManager* saves = save::SaveLoadManager::Instance()) saves->LoadGame(SlotId);
}

void SaveSlot::Update() {
  Selectable::Update();
  // A slot that has just lost the selection answers no more, even before its flag catches up at the frame's end.
  if (!_selected || !IsSelected()) return;
  const platform::TirelPlatformManager* platform = platform::TirelPlatformManager::Instance();
  const engine::InputPlayer* player = platform != nullptr ? platform->InputPlayer() : nullptr;
  // Without a platform manager or an input player the row still answers the pointer.
  if (player == nullptr) return;
  if (player->GetButtonDown("UIAdvanced")) DeleteSaveSlot();
  if (player->GetButtonDown("UISubmit")) Choose();
}

// Deletes nothing itself: the save goes when DeletePopupConfirmation is confirmed.
void SaveSlot::DeleteSaveSlot() const {
  if (core::UIManager* ui = core::UIManager::Initiate())
    ui->ShowSaveDeleteConfirmPopup(SlotId, MainGameObject.TryGet());
}

// ---- DeletePopupConfirmation

void DeletePopupConfirmation::Describe(engine::TypeBuilder<DeletePopupConfirmation>& type) {
  using Self = DeletePopupConfirmation;
  type.Field("_titleKey", &Self::_titleKey)
      .Field("_descriptionKey", &Self::_descriptionKey)
      .Field("_confirmButtonKey", &Self::_confirmButtonKey)
      .Field("_cancelButtonKey", &Self::_cancelButtonKey)
      .Field("_title", &Self::_title)
      .Field("_description", &Self::_description)
      .Field("_confirmButtonText", &Self::_confirmButtonText)
      .Field("_cancelButtonText", &Self::_cancelButtonText)
      .Method("ConfirmButton_Click", &Self::ConfirmButton_Click)
      .Method("CancelButton_Click", &Self::CancelButton_Click);
}

void DeletePopupConfirmation::OnEnable() {
  if (const core::GameManager* game = core::GameManager::Instance()) {
    for (const auto& label : {_title, _description, _confirmButtonText, _cancelButtonText}) {
      game->ChangeFontAsset(label.TryGet());
    }
  }
}

// Must run before the popup is confirmed, since ConfirmButton_Click deletes whatever position is
// stored here, and that starts as 0.
void DeletePopupConfirmation::ConfigurePopup(int slotId, engine::Object* saveSlot) {
  _currentSlotId = slotId;
  _currentSaveSlot = saveSlot;
  engine::World& world = GetWorld();
  // Pairs each label with the key of its text. The pointers refer to this object's own strings,
  // and the table lasts no longer than the call.
  const std::pair<engine::Label*, const std::string*> texts[] = {{_title.TryGet(), &_titleKey},
                                                                 {_description.TryGet(), &_descriptionKey},
                                                                 {_confirmButtonText.TryGet(), &_confirmButtonKey},
                                                                 {_cancelButtonText.TryGet(), &_cancelButtonKey}};
  for (const auto& [label, key] : texts) {
    if (label != nullptr) label->Text = core::Translate(world, *key);
  }
}

// The deletion comes before the broadcast because the window answers by reading the saves again
// and must no longer find this one. The popup destroys itself last, after its stored position has
// been used.
void DeletePopupConfirmation::ConfirmButton_Click() {
  if (save::SaveLoadManager* saves = save::SaveLoadManager::Instance()) saves->DeleteSaveSlot(_currentSlotId);
  GetWorld().GetMessenger().Broadcast(kUpdateLoadWindow);
  GetWorld().Destroy(GetObject());
}

void DeletePopupConfirmation::CancelButton_Click() { GetWorld().Destroy(GetObject()); }

// ---- SaveGame and LoadSlot

void SaveGame::OnCreate() {
  save::SaveLoadManager* saves = save::SaveLoadManager::Instance();
  const core::GameManager* game = core::GameManager::Instance();
  // Both managers are needed: one holds the turn and chapter, the other writes them. Without
  // either, nothing is saved.
  if (saves == nullptr || game == nullptr) return;
  // With no active scene the save gets an empty scene name, which SaveSlot::SetData later shows as
  // an empty title.
  const engine::Scene* active = GetWorld().ActiveScene();
  saves->SaveGame(game->Turn(), game->Chapter(), active != nullptr ? active->Name() : std::string(),
                  core::SceneStates::SceneState_SHOW_ANIMATION);
}

void LoadSlot::Describe(engine::TypeBuilder<LoadSlot>& type) {
  type.Field("LoadObject", &LoadSlot::LoadObject).Field("MainText", &LoadSlot::MainText).Field("Date", &LoadSlot::Date);
}

void LoadSlot::Start() {
  const engine::PrefsStore& store = core::GameServices::Of(GetWorld()).Prefs();
  // The object's name is the store key, so renaming the object in the scene detaches it from its
  // data. An object named "Slot1" reads "Slot1" and "Slot1.Date".
  const std::string name = GetObject().Name();
  const std::string saved = store.GetString(name);
  engine::Object* load = LoadObject.TryGet();
  // An empty text counts as no save: LoadObject is hidden and the labels keep what the scene gave
  // them.
  if (saved.empty()) {
    if (load != nullptr) load->SetActive(false);
    return;
  }
  if (load != nullptr) load->SetActive(true);
  // The handles point to objects rather than labels, so the label is looked up on each; a missing
  // object or label is passed over.
  const auto show = [](const engine::Handle<engine::Object>& holder, const std::string& shown) {
    engine::Object* object = holder.TryGet();
    if (auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr) label->Text = shown;
  };
  show(MainText, saved);
  show(Date, store.GetString(name + ".Date"));
}

}  // namespace windows
