#pragma once

#include <string>
#include <vector>

#include "engine/content/description.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"

namespace narrative {

class ParameterButtonChanger;
class SceneController;
class TextController;

// A story scene holds no texts of its own: every text it shows is a term built from the scene's name, and how many
// answers and blocks it has is how many such terms, counted from 1, the current language has. This builds those
// keys, hands them to the scene's title, answer buttons and text controllers, and gives each the scene's record in
// the scene database.
class SceneKeyInjector : public engine::Component {
 public:
  // The scene key: the active scene's name, set by Init.
  std::string MasterKey;
  engine::Handle<SceneController> SceneTitle;
  engine::Handle<TextController> MainTextBlock;
  // One controller serves every answer's consequence.
  engine::Handle<TextController> ConsequenceTextBlock;
  // Position j holds answer j + 1.
  std::vector<engine::Handle<ParameterButtonChanger>> Buttons;
  // When the consequence page is active at Init, the last chosen answer's consequence text is built: this is how a
  // scene resumed inside its consequence gets its text.
  engine::Handle<engine::Object> ConsequenceObject;
  // The main text is built only while its page is active.
  engine::Handle<engine::Object> MainText;

  static void Describe(engine::TypeBuilder<SceneKeyInjector>& type);

  void Init();
  void GenerateKeysForScene();
  // How many terms MasterKey + addedKey + n (or + index + "_" + n when index is not negative) exist, from n = 1;
  // with addData each counted button gets its text term.
  int GetCountData(const std::string& addedKey, int index, bool addData);
  int GetButtonsCount(const std::string& addedKey, int index, bool addData) {
    return GetCountData(addedKey, index, addData);
  }
  void GenerateTitleText() const;
  void GenerateMainText(int count);
  // The consequence text of answer buttonIndex, counted from 1.
  void GenerateConsequenceText(int buttonIndex);
  // Hides the child "Book".
  void DisableBook();

  int ButtonsCount() const { return _buttonsCount; }

 protected:
  void OnCreate() override;

 private:
  int _buttonsCount = 0;
};

// Lists the text terms of the active scene in the log, for whoever writes its texts.
class KeyParser : public engine::Component {
 public:
  std::vector<std::string> TextBlocks;

  static void Describe(engine::TypeBuilder<KeyParser>& type);
  void Read();

 protected:
  void OnCreate() override { Read(); }
};

}  // namespace narrative
