/*
 * Builds a small story page in the test world and brings its answers to the point where a player
 * could press them. BuildPage creates and wires the objects while hooks are held, lets each author
 * adjust its answer, and after some frames runs Init on the answers. Button and confirm control
 * both lead to Button_Click through listeners that Keep stores in the fixture, and the
 * constructor's listeners write tooltip requests into a list. The pointers the fixture hands out
 * point into the world and are good only while the canvas lives.
 */
#include "narrative/answers/answer_page.h"

#include "app/components.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/object.h"
#include "narrative/answers/text_color_swapper.h"

namespace narrative::testing {

namespace {

// Both anchors share one point of the parent, so centre is an offset from that point and size is
// the rectangle's own size. The page at {960, 540}, sized {1920, 1080}, thus begins at 0 on both
// axes.
engine::RectTransform& Place(engine::Object& object, engine::Vec2 centre, engine::Vec2 size) {
  auto* rect = object.AddComponent<engine::RectTransform>();
  rect->AnchorMin = rect->AnchorMax = {0, 0};
  rect->AnchoredPosition = centre;
  rect->SizeDelta = size;
  return *rect;
}

// The object becomes a child of parent and goes when parent is destroyed, so the returned
// reference must not be kept longer than that.
engine::Button& MakeButton(engine::World& world, const std::string& name, engine::Object& parent, engine::Vec2 centre,
                           engine::Vec2 size) {
  engine::Object& object = world.CreateObject(name, &parent);
  Place(object, centre, size);
  object.AddComponent<engine::Image>();
  return *object.AddComponent<engine::Button>();
}

}  // namespace

AnswerPageTest::AnswerPageTest() {
  app::RegisterComponents();
  for (const ui::TooltipMessage* message :
       {&ui::kBigConsequenceEnter, &ui::kBigConsequenceExit, &ui::kFixedDescriptionEnter, &ui::kFixedDescriptionExit}) {
    // The connections are stored in the fixture so that the listeners stay for the whole test.
    _tooltipListeners.push_back(world.GetMessenger().Listen(
        *message, std::function<void(const ui::TooltipNotifications&, engine::Object* const&, const engine::Vec2&)>(
                      [this](const ui::TooltipNotifications& kind, engine::Object* const& sender, const engine::Vec2&) {
                        // The sender is dereferenced for its name, so these four messages have to
                        // carry one. The position is ignored here; a test that needs it adds its
                        // own listener.
                        tooltips.push_back(engine::EnumName(kind) + " " + sender->Name());
                      })));
  }
}

// Each call makes a separate object. A test that compares assets, or uses one in several places,
// should make it once and reuse it.
engine::Asset<core::Parameter> AnswerPageTest::Parameter(core::ParametersList name, float min, float max) {
  auto parameter = std::make_shared<core::Parameter>();
  parameter->ParameterName = name;
  parameter->MinValue = min;
  parameter->MaxValue = max;
  parameter->SetAssetName(engine::EnumName(name));
  return {engine::EnumName(name), parameter};
}

engine::Asset<core::Character> AnswerPageTest::Character(core::CharacterList name) {
  auto character = std::make_shared<core::Character>();
  character->SetName(name);
  character->SetAssetName(engine::EnumName(name));
  return {engine::EnumName(name), character};
}

// Entry i of the list writes answer i + 1. Calls add to the answers list, so a test that builds a
// second page destroys the canvas and clears the list first.
void AnswerPageTest::BuildPage(const std::vector<std::function<void(ParameterButtonChanger&)>>& authors) {
  {
    // The hold ends with this block, so the components' hooks meet a page that is fully wired and
    // authored.
    const engine::World::HookHold hold(world);
    canvas = &world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::Object& page = world.CreateObject("Page", canvas);
    Place(page, {960, 540}, {1920, 1080});
    controller = page.AddComponent<SceneController>();
    statuses = page.AddComponent<CharacterStatusesHandler>();
    engine::Object& choice = world.CreateObject("ChoiseDescription", &page);
    Place(choice, {480, 540}, {800, 400});
    engine::Object& choiceText = world.CreateObject("Text", &choice);
    Place(choiceText, {400, 200}, {800, 400});
    description = choiceText.AddComponent<engine::Label>();
    engine::Object& panelObject = world.CreateObject("Answers", &page);
    Place(panelObject, {1440, 540}, {900, 1000});
    panel = panelObject.AddComponent<ButtonSelected>();
    for (std::size_t i = 0; i < authors.size(); ++i) {
      const int number = static_cast<int>(i) + 1;
      // Answers are 150 apart and 120 high, which leaves gaps of 30: the first is centred at 900,
      // the second at 750 and the sixth at 150. A seventh would be centred on the panel's edge, at
      // 0.
      const float y = 900.0F - 150.0F * static_cast<float>(i);
      engine::Button& button = MakeButton(world, fmt::format("Answer{}", number), panelObject, {400, y}, {700, 120});
      engine::Object& answerObject = button.GetObject();
      auto* answer = answerObject.AddComponent<ParameterButtonChanger>();
      answerObject.AddComponent<TextColorSwapper>()->_buttonChanger = answer;
      engine::Object& text = world.CreateObject("Text", &answerObject);
      Place(text, {300, 60}, {560, 100});
      answer->ButtonText = text.AddComponent<engine::Label>();
      answer->ButtonIndex = number;
      answer->ButtonTextKey = fmt::format("Main_Button_{}", number);
      // These are defaults: the author runs further down and can override them, as one test does
      // by clearing ButtonTextKey.
      answer->UseConsequence = false;
      // The answer is 700 wide and this control spans 755 to 845, so a click in the middle of the
      // answer does not land on it.
      engine::Button& confirm = MakeButton(world, "Confirm", answerObject, {800, 60}, {90, 90});
      answer->ConfirmButton = &confirm;
      // Both buttons call the same handler, so the answer itself has to tell a first press from a
      // confirming one.
      Keep(button, *answer);
      Keep(confirm, *answer);
      authors[i](*answer);
      answers.push_back(answer);
    }
  }
  // The released hooks get their frames before Init, which follows as a separate step.
  Frames();
  // The key injector sets them up inside a hook of its own, which logs what fails.
  for (ParameterButtonChanger* answer : answers)
    world.Guard(answer->Path(), "setting up", [answer] { answer->Init(); });
  Frames();
}

// The listener refers to the answer without owning it. That holds because button, confirm control
// and answer sit under one canvas and are destroyed together.
void AnswerPageTest::Keep(engine::Button& button, ParameterButtonChanger& answer) {
  _presses.push_back(button.OnClick.AddListener([&answer] { answer.Button_Click(); }));
}

}  // namespace narrative::testing
