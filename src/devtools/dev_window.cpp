/*
 * Draws the developer panel with ImGui as part of the debug interface and runs the method of the
 * button that was pressed. One table ties each label and position to a member function; Draw walks
 * it, remembers a press and calls the method once the ImGui window is closed. Enabling the
 * component connects the panel and shows the debug interface if it was hidden, and disabling
 * undoes just that. Chapter starts and scene jumps go through the shared developer actions, while
 * posts and the test objective go through the key chapter parameters controller.
 */
#include "devtools/dev_window.h"

#include <imgui.h>

#include <algorithm>
#include <array>

#include "core/managers/game_manager.h"
#include "core/managers/game_services.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "devtools/dev_actions.h"
#include "engine/base/log.h"
#include "engine/debug/debug_interface.h"
#include "engine/store/prefs_store.h"
#include "engine/world/world.h"

namespace devtools {
namespace {

// The buttons in the order drawn, each where the authors expect it.
constexpr std::array<DevWindow::Control, 15> kControls = {{
    {"Сбросить настройки", 20, 15, &DevWindow::ResetPrefs},
    {"Открыть окно 'Конец главы' ", 410, 15, &DevWindow::OpenEndChapterWindow},
    {"Начать первую главу", 595, 15, &DevWindow::StartFirstChapter},
    {"Начать вторую главу", 780, 15, &DevWindow::StartSecondChapter},
    {"Начать третью главу", 965, 15, &DevWindow::StartThirdChapter},
    {"Начать четвёртую главу", 1150, 15, &DevWindow::StartFourthChapter},
    {"Начать пятую главу", 1335, 15, &DevWindow::StartFifthChapter},
    {"Тест появления обджективы", 1335, 195, &DevWindow::EarnObjective},
    {"Тест появления интерлюдии", 1335, 305, &DevWindow::TestInterlude},
    {"Открыть окно 'Начало главы' ", 220, 15, &DevWindow::OpenStartChapterWindow},
    {"Перейти к сцене", 20, 195, &DevWindow::GoToScene},
    {"Открыть дело на год", 220, 195, &DevWindow::OpenCaseOfYearWindow},
    {"Стать префектом", 410, 195, &DevWindow::SetPrefectPost},
    {"Стать инквизитором", 595, 195, &DevWindow::SetInquisitorPost},
    {"Стать подпольщиком", 780, 195, &DevWindow::SetRebelPost},
}};

// The rightmost column starts at 1335 and is 180 wide, so it ends at 1515, inside the box's right
// edge at 10 + 1535 = 1545.
constexpr float kBoxLeft = 10;
constexpr float kBoxTop = 10;
constexpr float kBoxWidth = 1535;
constexpr float kBoxHeight = 350;
// The scene field takes y 125 to 175, between the first row of buttons, which ends at 115, and the
// second, which starts at 195. It shares its column with the button that reads it.
constexpr float kFieldX = 20;
constexpr float kFieldY = 125;
constexpr float kFieldHeight = 50;

// The number of bytes that the first `limit` characters of UTF-8 text take.
std::size_t PrefixBytes(std::string_view text, std::size_t limit) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // Continuation bytes of UTF-8 have the form 10xxxxxx, so counting the other bytes counts
    // characters.
    if ((byte & 0xC0U) != 0x80U) {
      // Tested before counting, so the cut falls on the first byte of a character and never splits
      // one. For "Год" (6 bytes) and a limit of 2, the third character starts at byte 4 and 4 is
      // returned.
      if (characters == limit) return i;
      ++characters;
    }
  }
  return text.size();
}

// Turns a missing controller into an error that names this window, so callers can use the
// reference unchecked.
core::KeyChapterParametersController& KeyParameters() {
  core::KeyChapterParametersController* controller = core::KeyChapterParametersController::Initiate();
  if (controller == nullptr) {
    throw engine::NullReferenceError("[DevWindow] There is no key chapter parameters controller");
  }
  return *controller;
}

}  // namespace

void DevWindow::Describe(engine::TypeBuilder<DevWindow>& type) {
  // The one authored field; the typed scene name and the panel connection are run-time state and
  // stay out of the description.
  type.Field("TestObjective", &DevWindow::TestObjective);
  type.Method("ResetPrefs", &DevWindow::ResetPrefs)
      .Method("OpenEndChapterWindow", &DevWindow::OpenEndChapterWindow)
      .Method("OpenStartChapterWindow", &DevWindow::OpenStartChapterWindow)
      .Method("OpenCaseOfYearWindow", &DevWindow::OpenCaseOfYearWindow)
      .Method("StartFirstChapter", &DevWindow::StartFirstChapter)
      .Method("StartSecondChapter", &DevWindow::StartSecondChapter)
      .Method("StartThirdChapter", &DevWindow::StartThirdChapter)
      .Method("StartFourthChapter", &DevWindow::StartFourthChapter)
      .Method("StartFifthChapter", &DevWindow::StartFifthChapter)
      .Method("EarnObjective", &DevWindow::EarnObjective)
      .Method("GoToScene", &DevWindow::GoToScene)
      .Method("SetPrefectPost", &DevWindow::SetPrefectPost)
      .Method("SetInquisitorPost", &DevWindow::SetInquisitorPost)
      .Method("SetRebelPost", &DevWindow::SetRebelPost);
}

void DevWindow::SetInputField(std::string_view text) {
  // The limit is in characters, not bytes: fifty Cyrillic letters take 100 bytes and are all kept.
  _inputField = std::string(text.substr(0, PrefixBytes(text, kInputLimit)));
}

void DevWindow::OnEnable() {
  engine::DebugInterface& debug = engine::DebugInterface::Of(GetWorld());
  _panel = debug.AddPanel("Developer window", [this] { Draw(); });
  // Remembered only when this window did the showing, so that disabling it does not hide an
  // interface a developer had open already.
  if (!debug.IsShown()) {
    debug.SetShown(true);
    _shownByWindow = true;
  }
}

void DevWindow::OnDisable() {
  // The panel's callback holds a bare pointer to this component, so it must be disconnected before
  // the component is hidden or destroyed.
  _panel.Disconnect();
  if (_shownByWindow) {
    engine::DebugInterface& debug = engine::DebugInterface::Of(GetWorld());
    if (debug.IsShown()) debug.SetShown(false);
    _shownByWindow = false;
  }
}

void DevWindow::OnDestroy() { _panel.Disconnect(); }

// ---- The buttons

void DevWindow::ResetPrefs() { core::GameServices::Of(GetWorld()).Prefs().DeleteAll(); }

// The three book and case windows load additively, so they open over the current scenes instead of
// replacing them.
void DevWindow::OpenEndChapterWindow() { GetWorld().LoadScene("YouthFinishScreen", engine::LoadMode::Additive); }
void DevWindow::OpenStartChapterWindow() { GetWorld().LoadScene("ChildhoodChapterStart", engine::LoadMode::Additive); }
void DevWindow::OpenCaseOfYearWindow() { GetWorld().LoadScene("CaseOfYear", engine::LoadMode::Additive); }

void DevWindow::StartFirstChapter() { StartChapter(GetWorld(), 1); }
void DevWindow::StartSecondChapter() { StartChapter(GetWorld(), 2); }
void DevWindow::StartThirdChapter() { StartChapter(GetWorld(), 3); }
void DevWindow::StartFourthChapter() { StartChapter(GetWorld(), 4); }
void DevWindow::StartFifthChapter() { StartChapter(GetWorld(), 5); }

// NOLINTNEXTLINE(readability-make-member-function-const): a button, as the others are
void DevWindow::EarnObjective() {
  // Checked before the controller is asked for, so an unset objective is reported as itself.
  if (!TestObjective) throw engine::NullReferenceError("[DevWindow] No test objective is set");
  KeyParameters().EarnObjective(*TestObjective.Get());
}

void DevWindow::GoToScene() {
  core::GameManager* game = core::GameManager::Instance();
  if (game == nullptr) throw engine::NullReferenceError("[DevWindow] There is no game manager to go to a scene");
  // Both states are set before the load, so the new scene starts in a running game.
  game->UpdateGameState(core::GameState::RUNNING);
  game->CurrentState = core::SceneStates::SceneState_SHOW_ANIMATION;
  LoadSceneAlone(GetWorld(), _inputField);
}

void DevWindow::SetPost(std::string_view post, std::string_view logLine) {
  // The post is stored as the text of its enumeration name, so code that reads "Post" must compare
  // with the same names.
  KeyParameters().SetKeyChapterParameterValue("Post", std::string(post));
  engine::LogInfo("{}", logLine);
}

// The post this button calls prefect is the enumeration's Judge member, and the log line calls it
// judge as well.
void DevWindow::SetPrefectPost() { SetPost(engine::EnumName(core::PostEnum::Judge), "Пост: Судья "); }
void DevWindow::SetInquisitorPost() { SetPost(engine::EnumName(core::PostEnum::Inquisitor), "Пост: Инквизитор "); }
void DevWindow::SetRebelPost() { SetPost(engine::EnumName(core::PostEnum::Rebel), "Пост: Подпольщик "); }

// ---- The panel

void DevWindow::Draw() {
  // The buttons keep their places; a window narrower than the box scrolls it sideways, so that every one of them
  // can be reached.
  constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                      ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                      ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                                      ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_HorizontalScrollbar;
  const float fullWidth = (kBoxLeft * 2) + kBoxWidth;
  const float width = std::min(fullWidth, ImGui::GetIO().DisplaySize.x);
  // The full width is 1555. On a display 1280 wide the window is 1280 and grows by the scrollbar's
  // height, so the bar covers none of the box; at 1920 there is no bar and nothing is added.
  const float scrollbar = width < fullWidth ? ImGui::GetStyle().ScrollbarSize : 0;
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImVec2(width, (kBoxTop * 2) + kBoxHeight + scrollbar));
  // Keeps the content at full width when the window is narrower, which gives ImGui something to
  // scroll.
  ImGui::SetNextWindowContentSize(ImVec2(fullWidth, (kBoxTop * 2) + kBoxHeight));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  const bool open = ImGui::Begin("##DevWindow", nullptr, kFlags);
  // Begin has already read the padding, so it can be restored here, ahead of the early return.
  ImGui::PopStyleVar();
  if (!open) {
    // ImGui requires End after every Begin, even one that returned false.
    ImGui::End();
    return;
  }
  // The draw list works in screen coordinates and ignores scrolling, so the scroll is subtracted
  // to keep the background under the buttons.
  const ImVec2 origin(ImGui::GetWindowPos().x - ImGui::GetScrollX(), ImGui::GetWindowPos().y - ImGui::GetScrollY());
  ImGui::GetWindowDrawList()->AddRectFilled(ImVec2(origin.x + kBoxLeft, origin.y + kBoxTop),
                                            ImVec2(origin.x + kBoxLeft + kBoxWidth, origin.y + kBoxTop + kBoxHeight),
                                            ImGui::GetColorU32(ImGuiCol_WindowBg), ImGui::GetStyle().WindowRounding);
  // A press acts in the pass in which it is clicked, after the controls are drawn.
  void (DevWindow::*pressed)() = nullptr;
  for (const Control& control : kControls) {
    // With fewer than fifteen entries, the table's tail would be zeroed, with neither label nor
    // method; such an entry is passed over.
    if (control.Press == nullptr) continue;
    ImGui::SetCursorPos(ImVec2(control.X, control.Y));
    ImGui::PushTextWrapPos(control.X + kButtonWidth);
    // ImGui also takes the label as the button's identity, so the labels in the table must differ.
    if (ImGui::Button(control.Label, ImVec2(kButtonWidth, kButtonHeight))) pressed = control.Press;
    ImGui::PopTextWrapPos();
  }
  ImGui::SetCursorPos(ImVec2(kFieldX, kFieldY));
  ImGui::PushItemWidth(kButtonWidth);
  // A UTF-8 character takes at most four bytes, so fifty need 200, plus one for the terminator.
  std::array<char, (kInputLimit * 4) + 1> text{};
  std::copy_n(_inputField.begin(), std::min(_inputField.size(), text.size() - 1), text.begin());
  // Padding sets the field's height: with text 14 high, 18 above and 18 below make 50.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(4, (kFieldHeight - ImGui::GetTextLineHeight()) / 2));
  // The buffer alone would admit 200 ASCII characters; SetInputField brings the text back to
  // fifty.
  if (ImGui::InputText("##Scene", text.data(), text.size())) SetInputField(text.data());
  ImGui::PopStyleVar();
  ImGui::PopItemWidth();
  ImGui::End();
  // Runs after End, so an action that throws, as GoToScene does without a game manager, leaves
  // ImGui's calls balanced.
  if (pressed != nullptr) (this->*pressed)();
}

}  // namespace devtools
