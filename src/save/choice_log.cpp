/*
 * Keeps its object alive across scene changes and records one answer per scene.
 */
#include "save/choice_log.h"

#include "engine/base/error.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace save {

void ChoiceLoggingSystem::OnCreate() { GetWorld().DontDestroyOnLoad(GetObject()); }

void ChoiceLoggingSystem::AddAnswerInLog(const std::string& sceneKey, int buttonIndex) {
  // emplace inserts nothing under a known key and reports false.
  if (!_selectedAnswers.emplace(sceneKey, buttonIndex).second) {
    throw engine::Error("An answer of {} is already in the log", sceneKey);
  }
}

}  // namespace save
