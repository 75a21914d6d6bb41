#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "core/ui/ui_manager.h"
#include "engine/content/assets.h"
#include "engine/text/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/world/content_access.h"
#include "engine/world/templates.h"
#include "narrative/answers/answer_page.h"
#include "narrative/answers/scene_animation.h"
#include "support/folders.h"
#include "windows/tooltips/condition_tooltip.h"
#include "windows/tooltips/consequence_tooltip.h"
#include "windows/tooltips/tooltip_event_handler.h"

namespace windows::testing {

// A story page with answers under the game's own window manager, read from the content with its tooltip views and
// the handler, its pictures and its English texts besides the test's own. The page stands in the middle of the
// window, as the story's book does, whatever the window's shape.
class TooltipTest : public narrative::testing::AnswerPageTest {
 protected:
  // Starts the game's managers with the test's terms, then lays the game's content over the test's.
  void Open(const std::map<std::string, std::string>& terms = {}) {
    Start(terms);
    files->Mount(testing_support::SourceFolder() / "content");
    files->Mount(app::Game::PicturesBeside(testing_support::BuildFolder() / "vostel"));
    assets->Index();
    // The languages are read anew, as the game's content lists all six.
    this->terms = std::make_unique<engine::Terms>(*files);
    this->terms->SetLanguage("English");
    engine::ContentAccess::Of(world).Texts = this->terms.get();
    trees = std::make_unique<engine::ContentTrees>(*files, *assets);
    engine::ContentAccess::Of(world).Trees = trees.get();
    trees->Instantiate(world, "screens/system/UIManager");
    Frames(2);
    windows = core::UIManager::Initiate();
    handler = world.FindComponent<TooltipEventHandler>();
  }

  // Builds the answers page, centred, with its answers on the list that the tooltips read.
  void Page(const std::vector<std::function<void(narrative::ParameterButtonChanger&)>>& authors) {
    BuildPage(authors);
    auto* page = player.Find("Canvas/Page")->GetComponent<engine::RectTransform>();
    page->AnchorMin = page->AnchorMax = {0.5F, 0.5F};
    page->AnchoredPosition = {0, 0};
    auto& shown = narrative::EndAnimationHelper::ButtonsList(world);
    shown.clear();
    for (narrative::ParameterButtonChanger* answer : answers) shown.emplace_back(answer);
    Frames();
  }

  template <class T>
  engine::Asset<T> Real(std::string_view key) const {
    return assets->Load<T>(key);
  }

  engine::Object& View(std::string_view name) const { return *core::RegisterGO::Find(world, name); }
  ConditionTooltipComponent& Conditions() const {
    return *View("ConditionTooltip").GetComponent<ConditionTooltipComponent>();
  }
  BigConsequenceTooltipComponent& Consequences() const {
    return *View("BigConsequenceTooltip").GetComponent<BigConsequenceTooltipComponent>();
  }

  // The rows of a section's container (its header left out), each as "name | value".
  static std::vector<std::string> Rows(const engine::Object* container) {
    std::vector<std::string> rows;
    if (container == nullptr) return rows;
    for (engine::Object* row : container->Children()) {
      const auto* part = row->GetComponent<ConsequenceComponent>();
      if (part == nullptr) continue;
      rows.push_back(part->ParamName->Text + "|" + part->Value->Text);
    }
    return rows;
  }

  // Where an object lies in the window, in pixels.
  engine::Rect OnScreen(const engine::Object& object) const { return engine::UiSystem::Of(world).WindowRect(object); }

  // Saves what the window shows when VOSTEL_SCREENSHOTS names a folder, for a person to look at.
  void Keep(const std::string& name) const {
    if (const char* shots = std::getenv("VOSTEL_SCREENSHOTS")) {
      ASSERT_TRUE(player.SaveScreenshot(std::filesystem::path(shots) / (name + ".png")));
    }
  }

  std::unique_ptr<engine::ContentTrees> trees;
  core::UIManager* windows = nullptr;
  TooltipEventHandler* handler = nullptr;
};

}  // namespace windows::testing
