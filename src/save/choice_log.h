#pragma once

#include <map>
#include <string>

#include "engine/world/component.h"

namespace save {

// Meant to remember which answer the player chose in each scene. It lives on an object that survives scene changes,
// and the save manager stores it after every save; its answers are not among its saved fields, so what is stored is
// an empty record, and nothing reads it back.
class ChoiceLoggingSystem : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ChoiceLoggingSystem>& /*type*/) {}

  const std::map<std::string, int>& SelectedAnswers() const { return _selectedAnswers; }
  // Throws when the scene's answer is already there, and leaves the first.
  void AddAnswerInLog(const std::string& sceneKey, int buttonIndex);

 protected:
  void OnCreate() override;

 private:
  std::map<std::string, int> _selectedAnswers;
};

}  // namespace save
