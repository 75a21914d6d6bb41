#pragma once

#include <string>
#include <string_view>

#include "core/story/objective.h"
#include "engine/content/assets.h"
#include "engine/content/description.h"
#include "engine/world/component.h"
#include "engine/world/messenger.h"

namespace devtools {

// A panel of buttons for jumping about the story while testing it: wipe the stored preferences, start any chapter,
// open the chapter books and the case of the year, go to a scene by name, give the hero a post, earn a test
// objective. It is drawn by the debug interface while its object is shown, which the window manager toggles on F12;
// the console, an ordinary panel of the game's interface, is shown with it. Its labels are Russian, as the story's
// authors read them.
class DevWindow final : public engine::Component {
 public:
  // The longest scene name the text field takes.
  static constexpr std::size_t kInputLimit = 50;

  // Authored: the objective that the objective test earns.
  engine::Asset<core::Objective> TestObjective;

  static void Describe(engine::TypeBuilder<DevWindow>& type);

  const std::string& InputField() const { return _inputField; }
  // Keeps at most kInputLimit characters, as the field does.
  void SetInputField(std::string_view text);

  // ---- The buttons
  void ResetPrefs();
  void OpenEndChapterWindow();
  void OpenStartChapterWindow();
  void OpenCaseOfYearWindow();
  void StartFirstChapter();
  void StartSecondChapter();
  void StartThirdChapter();
  void StartFourthChapter();
  void StartFifthChapter();
  void EarnObjective();
  // The interlude test has a button and does nothing.
  void TestInterlude() {}
  void GoToScene();
  void SetPrefectPost();
  void SetInquisitorPost();
  void SetRebelPost();

  // The panel's box and its buttons, in window pixels.
  struct Control {
    const char* Label;
    float X;
    float Y;
    void (DevWindow::*Press)();
  };
  static constexpr float kButtonWidth = 180;
  static constexpr float kButtonHeight = 100;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Draw();
  void SetPost(std::string_view post, std::string_view logLine);

  std::string _inputField;
  engine::Connection _panel;
  bool _shownByWindow = false;
};

}  // namespace devtools
