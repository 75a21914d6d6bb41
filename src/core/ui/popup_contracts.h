#pragma once

#include <string>

#include "core/hero/story_models.h"
#include "core/story/objective.h"
#include "engine/base/error.h"
#include "engine/content/assets.h"
#include "engine/content/description.h"
#include "engine/ui/picture.h"
#include "engine/world/object.h"

// The window manager makes windows and popups whose components live on higher floors. It hands each its content
// through one of these small interfaces, which those components implement.
namespace core {

// Every object that can be the open HUD window.
class IButtonEvents {
 public:
  virtual ~IButtonEvents() = default;
  // The window opened from this HUD button.
  virtual void OnSelect(engine::Object* button) = 0;
  virtual void OnDeselect() = 0;
};

// Every tooltip view, so that all of them can be closed together. Closing is the one operation anyone calls; a
// view that has nothing to do for the other three leaves them failing.
class ITooltip {
 public:
  virtual ~ITooltip() = default;
  virtual void SetAttributes() { throw engine::Error("SetAttributes is not implemented by this tooltip"); }
  virtual void ClearTooltipWindow() { throw engine::Error("ClearTooltipWindow is not implemented by this tooltip"); }
  virtual void ClearTooltip() { throw engine::Error("ClearTooltip is not implemented by this tooltip"); }
  // Hides the view.
  virtual void CloseTooltip() = 0;
};

// An interface element that stands for an objective or a game event, whose tooltip the tooltip handler shows.
class IGameEventComponent {
 public:
  virtual ~IGameEventComponent() = default;
  // The objective or game event, or nullptr when it stands for none yet.
  virtual IObjective* GetGameEvent() = 0;
};

// What an information popup shows, authored as an asset. The first title's term also names the store's flag that
// keeps a tutorial popup from showing twice.
struct InformationPopupContentKeeper {
  std::string FirstTitleKey;
  std::string SubtitleKey;
  engine::Asset<engine::Picture> Image;
  std::string MainText;

  static void Describe(engine::TypeBuilder<InformationPopupContentKeeper>& type) {
    type.Field("FirstTitleKey", &InformationPopupContentKeeper::FirstTitleKey)
        .Field("SubtitleKey", &InformationPopupContentKeeper::SubtitleKey)
        .Field("Image", &InformationPopupContentKeeper::Image)
        .Field("MainText", &InformationPopupContentKeeper::MainText);
  }
};

class IInformationPopup {
 public:
  virtual ~IInformationPopup() = default;
  virtual void SetContentKeeper(const InformationPopupContentKeeper& content) = 0;
};

class IObjectivePopup {
 public:
  virtual ~IObjectivePopup() = default;
  // The objective, its translated title and description, its icon and its picture.
  virtual void SetAchievementInfo(const Objective& objective, const std::string& title,
                                  const engine::Asset<engine::Picture>& icon,
                                  const engine::Asset<engine::Picture>& picture, const std::string& description) = 0;
};

class IInterludePopup {
 public:
  virtual ~IInterludePopup() = default;
  virtual void ConfigureInterludePopupHandler(Interlude& interlude) = 0;
};

class IEventPopup {
 public:
  virtual ~IEventPopup() = default;
  virtual void SetContent(GameEvent& gameEvent, bool choiceEvent) = 0;
};

class ICaseOfYearPopup {
 public:
  virtual ~ICaseOfYearPopup() = default;
  virtual void ConfigureCaseOfYearPopupHandler(const Case& yearCase) = 0;
};

class IConfirmationPopup {
 public:
  virtual ~IConfirmationPopup() = default;
  // The case is the one the confirmation opens, or nullptr.
  virtual void ConfigurePopupHandler(const std::string& titleKey, const std::string& mainTextKey,
                                     const Case* yearCase) = 0;
};

class IExitConfirmationPopup {
 public:
  virtual ~IExitConfirmationPopup() = default;
  virtual void ConfigurePopup() = 0;
};

class IGameOverGameRestartPopup {
 public:
  virtual ~IGameOverGameRestartPopup() = default;
  virtual void ConfigurePopup() = 0;
};

class IRestartOrContinuePopup {
 public:
  virtual ~IRestartOrContinuePopup() = default;
  virtual void ConfigurePopup(int chapter) = 0;
};

class ILoadPreviousChapterConfirmPopup {
 public:
  virtual ~ILoadPreviousChapterConfirmPopup() = default;
  virtual void ConfigurePopup(int chapter) = 0;
};

class IDeletePopupConfirmation {
 public:
  virtual ~IDeletePopupConfirmation() = default;
  // The row index of the slot in the load window, and the row's object.
  virtual void ConfigurePopup(int slotId, engine::Object* saveSlot) = 0;
};

class IInsurrectionSidePopup {
 public:
  virtual ~IInsurrectionSidePopup() = default;
  virtual void ConfigureToolltip(engine::Object& sender) = 0;
};

}  // namespace core
