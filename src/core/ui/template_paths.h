#pragma once

#include <string_view>

namespace core {

// Where the window manager's templates lie in the content, by the resource paths that the rest of the game names
// them by. This is the one table of them.
struct TemplatePath {
  std::string_view Resource;
  std::string_view Content;
};

inline constexpr TemplatePath kTemplatePaths[] = {
    {"Prefabs/Windows/Popup/TriggerScenePopup", "screens/popups/TriggerScenePopup"},
    {"Prefabs/Windows/Popup/AchievementPopup", "screens/popups/AchievementPopup"},
    {"Prefabs/Windows/Popup/InterludePopup", "screens/popups/InterludePopup"},
    {"Prefabs/Windows/Popup/InformationPopup", "screens/popups/InformationPopup"},
    {"Prefabs/Windows/Popup/ConditionInformationPopup", "screens/popups/ConditionInformationPopup"},
    {"Prefabs/Windows/Popup/EventPopup", "screens/popups/EventPopup"},
    {"Prefabs/Windows/Popup/CaseOfYearPopup", "screens/popups/CaseOfYearPopup"},
    {"Prefabs/Windows/Popup/ConfirmationPopup", "screens/popups/ConfirmationPopup"},
    {"Prefabs/Windows/Popup/GameFinalsRemindPopup", "screens/popups/GameFinalsRemindPopup"},
    {"Prefabs/Windows/Popup/InsurrectionSidePopup", "screens/popups/InsurrectionSidePopup"},
    {"Prefabs/Windows/Popup/DeleteSaveSlotConfirmPopup", "screens/popups/DeleteSaveSlotConfirmPopup"},
    {"Prefabs/Windows/Popup/GameOverGameRestartPopup", "screens/popups/GameOverGameRestartPopup"},
    {"Prefabs/Windows/Popup/LoadPreviousChapterConfirmPopup", "screens/popups/LoadPreviousChapterConfirmPopup"},
    {"Prefabs/Windows/Popup/RestartOrContinuePopup", "screens/popups/RestartOrContinuePopup"},
    {"Prefabs/Windows/Popup/ExitConfirmationPopup", "screens/popups/ExitConfirmationPopup"},
    {"Prefabs/Windows/Popup/YearIncrementPopup", "screens/popups/YearIncrementPopup"},
    {"Prefabs/Windows/Popup/DayTimePopup", "screens/popups/DayTimePopup"},
    {"Prefabs/Windows/HUD_Windows/Window_CaseForYear", "screens/windows/Window_CaseForYear"},
};

// The content path of a resource path; one that the table does not list is taken to be a content path already.
constexpr std::string_view ContentPathOf(std::string_view resource) {
  for (const TemplatePath& path : kTemplatePaths) {
    if (path.Resource == resource) return path.Content;
  }
  return resource;
}

}  // namespace core
