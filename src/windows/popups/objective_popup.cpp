/*
 * Fills the popup in two steps: SetAchievementInfo stores the objective and shows the texts and
 * pictures it is given, then Start picks the container for the condition rows and Fill builds
 * them. The objective has to be set before Start, which reads it for both. A language change runs
 * Fill again with the objective's own terms. Closing goes from the button through PlayHide to
 * DisactivePopup, which clears the rows, broadcasts the message that fits the objective and
 * destroys the popup last.
 */
#include "windows/popups/objective_popup.h"

#include "core/events.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "engine/base/log.h"
#include "engine/world/flow.h"
#include "engine/world/world.h"
#include "narrative/events.h"
#include "ui/layout_widgets.h"
#include "ui/popups/popup_text.h"

namespace windows {

namespace {

void RemoveEveryEl(std::string& text) {
  // The search resumes at the erased position, not past it, because the text behind the tag has
  // moved up by four characters. Two tags side by side are therefore both removed.
  for (std::size_t at = text.find("<el>"); at != std::string::npos; at = text.find("<el>", at)) text.erase(at, 4);
}

}  // namespace

void ObjectivePopupComponent::Describe(engine::TypeBuilder<ObjectivePopupComponent>& type) {
  using T = ObjectivePopupComponent;
  // The scene name NextButton_Click is bound to Next, which needs no argument and passes a null
  // button on to the real handler.
  type.Field("_showPopupSfx", &T::_showPopupSfx)
      .Field("Title", &T::Title)
      .Field("ObjectiveConditionComponent", &T::ObjectiveConditionComponent)
      .Field("ObjectiveStatusConditionComponent", &T::ObjectiveStatusConditionComponent)
      .Field("ScrollRectContainer", &T::ScrollRectContainer)
      .Field("ConditionContainer", &T::ConditionContainer)
      .Field("OrConditionContainer", &T::OrConditionContainer)
      .Field("ObjectiveIcon", &T::ObjectiveIcon)
      .Field("ObjectivePicture", &T::ObjectivePicture)
      .Field("Description", &T::Description)
      .Field("NextButton", &T::NextButton)
      .Field("container", &T::container)
      .Method("PlayShowPopupSfx", &T::PlayShowPopupSfx)
      .Method("SetButtonInteractable", &T::SetButtonInteractable)
      .Method("NextButton_Click", &T::Next)
      .Method("DisactivePopup", &T::DisactivePopup)
      .Method("RebuildAll", &T::RebuildAll);
}

void ObjectivePopupComponent::SetAchievementInfo(const core::Objective& objective, const std::string& title,
                                                 const engine::Asset<engine::Picture>& icon,
                                                 const engine::Asset<engine::Picture>& picture,
                                                 const std::string& description) {
  // The popup holds its own copy, which Start, Fill and DisactivePopup read after this call has
  // returned.
  _objective = objective;
  if (engine::Label* label = Title.TryGet()) label->Text = title;
  // An objective drawn without an icon or a picture shows no empty frame for it.
  if (engine::Image* image = ObjectiveIcon.TryGet()) {
    image->SetPicture(icon);
    image->GetObject().SetActive(static_cast<bool>(icon));
  }
  if (engine::Image* image = ObjectivePicture.TryGet()) {
    image->SetPicture(picture);
    image->GetObject().SetActive(static_cast<bool>(picture));
  }
  if (engine::Label* label = Description.TryGet()) label->Text = description;
}

void ObjectivePopupComponent::OnEnable() { ui::ApplyCurrentFont({Title.TryGet(), Description.TryGet()}); }

void ObjectivePopupComponent::Start() {
  _languageChanged =
      GetWorld().GetMessenger().Listen(core::kChangeLanguageEvent, std::function<void()>([this] { Fill(); }));
  // The button stays disabled until SetButtonInteractable is called through its registered name or
  // directly.
  windows::SetButtonInteractable(NextButton, false);
  // Four conditions still go into the plain container, five make the rows scroll. Without an
  // objective the answer is false.
  const bool scrolls = _objective && _objective->Condition().size() > kConditionsWithoutScroll;
  if (engine::ScrollView* scroll = ScrollRectContainer.TryGet()) {
    scroll->GetObject().SetActive(scrolls);
    // If the rows should scroll but the scene has no scroll view, _mainContainer stays empty and
    // AddRow places the rows beside their template.
    if (scrolls) _mainContainer = scroll->Content;
  }
  if (!scrolls) _mainContainer = ConditionContainer;
  Fill();
}

void ObjectivePopupComponent::Update() {
  engine::VerticalLayoutGroup* layout = container.TryGet();
  if (layout == nullptr) return;
  // The adjuster is looked up on the first frame that has a layout, added if the object has none,
  // and then reused through the handle.
  if (!adjuster) {
    adjuster = GetObject().GetComponent<AutoAdjustSize>();
    if (!adjuster) adjuster = GetObject().AddComponent<AutoAdjustSize>();
  }
  adjuster->AdjustSize(layout->GetObject());
}

void ObjectivePopupComponent::Fill() {
  // Old rows go first, so a second run after a language change replaces the list instead of
  // doubling it.
  ClearConditionsList();
  if (!_objective) return;
  engine::World& world = GetWorld();
  ui::ShowTerm(world, Title, _objective->TitleTerm());
  ui::ShowTerm(world, Description, _objective->DescriptionTerm());
  for (const core::ObjectiveCondition& condition : _objective->Condition()) AddRow(condition);
  if (engine::RectTransform* alternatives = OrConditionContainer.TryGet()) {
    // The group holds its own heading; it shows once an alternative joins it.
    alternatives->GetObject().SetActive(alternatives->GetObject().ChildCount() > 1);
  }
}

void ObjectivePopupComponent::AddRow(const core::ObjectiveCondition& condition) {
  engine::World& world = GetWorld();
  const engine::Handle<windows::ObjectiveConditionComponent>& rowTemplate =
      condition.NeedOperandTranslate ? ObjectiveStatusConditionComponent : ObjectiveConditionComponent;
  if (!rowTemplate) throw engine::Error("{} has no template for a condition's row", GetObject().Path());
  // Alternatives go to their own group, the rest to the container that Start chose. If that handle
  // is empty, the template's parent takes the row.
  const engine::Handle<engine::RectTransform>& parent = condition.OrCondition ? OrConditionContainer : _mainContainer;
  engine::Object& row =
      world.Instantiate(rowTemplate->GetObject(), parent ? &parent->GetObject() : rowTemplate->GetObject().Parent());
  row.SetActive(true);
  auto* fields = row.GetComponent<windows::ObjectiveConditionComponent>();
  // An inequality with nothing on its right cannot be read as a comparison, so the name is struck
  // out instead. Operand1 "X" with "!=" and an empty Operand2 shows a struck-out X without an
  // operator; if NeedOperandTranslate is set, the operator still appears as "≠".
  const bool struckOut = condition.Operator == "!=" && condition.Operand2.empty();
  if (engine::Image* icon = fields->ParamIcon.TryGet()) {
    icon->SetEnabled(static_cast<bool>(condition.Icon));
    icon->SetPicture(condition.Icon);
  }
  if (engine::Label* name = fields->ParamName.TryGet()) {
    std::string text = core::Translate(world, condition.Operand1);
    RemoveEveryEl(text);
    name->UpperCase = true;
    name->Text = struckOut ? "<s>" + text + "</s>" : text;
  }
  if (engine::Label* operation = fields->Operator.TryGet()) {
    if (condition.NeedOperandTranslate) {
      // Here "=" reads as a colon, and every other operator, not just "!=", reads as "≠".
      operation->Text = condition.Operator == "=" ? ":" : "≠";
    } else {
      operation->Text = struckOut ? std::string() : condition.Operator;
    }
  }
  if (engine::Label* value = fields->ParamValue.TryGet()) {
    value->Text = condition.NeedOperandTranslate ? core::Translate(world, condition.Operand2) : condition.Operand2;
  }
  // Recording the row lets ClearConditionsList destroy it later. The template is not recorded, so
  // it remains for the next Fill.
  _conditions.emplace_back(&row);
  ui::ApplyCurrentFont({fields->ParamName.TryGet(), fields->Operator.TryGet(), fields->ParamValue.TryGet()});
  // Each row cancels the pending rebuild and starts the 0.1 delay again, so five rows added in one
  // go lead to a single rebuild after the last.
  CancelInvoke("RebuildAll");
  Invoke("RebuildAll", 0.1);
}

void ObjectivePopupComponent::RebuildAll() {
  engine::VerticalLayoutGroup* layout = container.TryGet();
  if (layout == nullptr) return;
  try {
    ui::LayoutRecalculator::RunLayoutPasses(*layout);
    ui::LayoutRecalculator::PlaceNow(layout->GetObject());
  } catch (const std::exception& error) {
    // A layout that cannot be worked out now is worked out with the next frame's.
    engine::LogDebug("{}: {}", GetObject().Path(), error.what());
  }
}

void ObjectivePopupComponent::ClearConditionsList() {
  for (const engine::Handle<engine::Object>& row : _conditions) {
    if (engine::Object* object = row.TryGet()) GetWorld().Destroy(*object);
  }
  _conditions.clear();
}

void ObjectivePopupComponent::PlayShowPopupSfx() const {
  if (_showPopupSfx) PlayPopupSound(_showPopupSfx);
}

// The windows:: prefix selects the free function; without it the member of the same name would
// hide it and the call would not compile.
void ObjectivePopupComponent::SetButtonInteractable() const { windows::SetButtonInteractable(NextButton, true); }

void ObjectivePopupComponent::NextButton_Click(engine::Object* /*button*/) {
  // Disabled before the hiding starts, so a second click cannot start it again.
  windows::SetButtonInteractable(NextButton, false);
  PlayHide(GetObject(), [this] { DisactivePopup(); });
}

void ObjectivePopupComponent::DisactivePopup() {
  // This can be reached from PlayHide's callback and by its registered name, so the flag lets just
  // the first call through. It is set before the broadcasts, so a listener that closes the popup
  // again does not repeat them.
  if (_closed) return;
  _closed = true;
  engine::World& world = GetWorld();
  ClearConditionsList();
  GetObject().SetActive(false);
  // The true death sends its own message, then writes the parameter, then triggers the flow, so a
  // flow step that reads the parameter on "Click" finds it already set. A popup with another
  // objective, or with none, takes the other branch.
  if (_objective && _objective->Name() == core::ObjectiveEnum::ИстиннаяСмерть) {
    world.GetMessenger().Broadcast(narrative::kCloseTrueDeathPopupEvent);
    core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
    if (story == nullptr) throw engine::NullReferenceError("There is no key chapter parameters controller");
    // A missing "GoToFinals" stops the close here: the popup stays hidden and the flow hears nothing.
    story->SetKeyChapterParameterValue("GoToFinals", "Yes");
    engine::TriggerFlowEvent(world, core::FlowMachineBehavior::kFlowTag, "Click");
  } else {
    world.GetMessenger().Broadcast(narrative::kCloseObjectivePopupEvent);
  }
  world.Destroy(GetObject());
}

}  // namespace windows
