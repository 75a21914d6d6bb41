/*
 * Builds objects from content values and checks that references, event bindings and fault reports
 * come out right. Two small components describe their fields and methods by name, and a menu value
 * made in code, stamped with file places, stands for a screen read from content. Tests build it,
 * copy the live result, or add a faulty object beside it, then invoke events and look at the
 * label's text. The last test fills in bindings directly, without the builder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/world/event.h"
#include "engine/world/object_builder.h"
#include "engine/world/references.h"
#include "engine/world/world.h"
#include "engine/world/world_fixture.h"
#include "support/log_capture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A button that knows its label and what to call when pressed.
class Label : public Component {
 public:
  std::string Text;
  int Presses = 0;
  // Content and bindings reach members by the names given here. Presses is not listed, so content
  // cannot set it.
  static void Describe(TypeBuilder<Label>& type) {
    type.Field("Text", &Label::Text).Method("SetText", &Label::SetText).Method("Press", &Label::Press);
  }
  void SetText(std::string text) { Text = std::move(text); }
  void Press() { ++Presses; }
};

class Button : public Component {
 public:
  Handle<Label> Caption;
  Handle<Object> Panel;
  Event<> OnClick;
  Event<std::string> OnRename;
  // Keeps what OnCreate saw, so a test can tell afterwards whether the reference was already set
  // at that moment. It stays "(none)" if the hook ran with an empty handle.
  std::string CaptionAtCreation;
  static void Describe(TypeBuilder<Button>& type) {
    type.Field("Caption", &Button::Caption)
        .Field("Panel", &Button::Panel)
        .Field("OnClick", &Button::OnClick)
        .Field("OnRename", &Button::OnRename);
  }

 protected:
  // References are set before any hook runs, even to objects built after this one.
  void OnCreate() override { CaptionAtCreation = Caption ? Caption->Text : "(none)"; }
};

class Builder : public WorldTest {
 protected:
  Builder() {
    // Component types are looked up by name while building, so they have to be registered first;
    // an unregistered one is reported as a fault, as Sprite is below.
    ComponentTypes::Register<Label>();
    ComponentTypes::Register<Button>();
  }

  static Value Place(Value value, int line) {
    value.SetPlace({"screens/menu.lua", line});
    return value;
  }

  // Ok comes before Title, so its caption and bindings point at an object built later. Paths
  // starting with ".." go through the parent, and "/Menu" starts from the top. OnClick fixes its
  // argument to "Pressed" and names the component with the method; OnRename gives neither, so the
  // event's own argument is passed on.
  static Value Menu() {
    return Place(
        Value::Record{
            {"name", "Menu"},
            {"children",
             Value::List{
                 Place(Value::Record{{"name", "Ok"},
                                     {"components",
                                      Value::List{Place(
                                          Value::Record{
                                              {"type", "Button"},
                                              {"Caption", "../Title"},
                                              {"Panel", "/Menu"},
                                              {"OnClick", Value::List{Value::Record{{"target", "../Title"},
                                                                                    {"method", "Label.SetText"},
                                                                                    {"args", Value::List{"Pressed"}}}}},
                                              {"OnRename", Value::List{Value::Record{{"target", "../Title"},
                                                                                     {"method", "SetText"}}}},
                                          },
                                          4)}}},
                       4),
                 Place(
                     Value::Record{{"name", "Title"},
                                   {"components", Value::List{Value::Record{{"type", "Label"}, {"Text", "Welcome"}}}}},
                     9),
             }}},
        1);
  }
};

TEST_F(Builder, ReferencesAndBindingsAreSetBeforeHooksAndLeadWhereTheyPoint) {
  ReadContext context;
  Object* menu = ObjectBuilder::Build(world, Menu(), nullptr, nullptr, context);
  ASSERT_FALSE(context.HasFaults()) << context.Summary();
  auto* button = menu->Find("Ok")->GetComponent<Button>();
  auto* title = menu->Find("Title")->GetComponent<Label>();
  // Holds only if both the reference and the label's own text were filled in before OnCreate ran.
  EXPECT_EQ(button->CaptionAtCreation, "Welcome");
  EXPECT_EQ(button->Panel.TryGet(), menu);

  button->OnClick.Invoke();
  EXPECT_EQ(title->Text, "Pressed");
  button->OnRename.Invoke("Renamed");
  EXPECT_EQ(title->Text, "Renamed");
}

TEST_F(Builder, ACopyOfALiveSubtreeLeadsToItsOwnPartsAndKeepsOutsideReferences) {
  ReadContext context;
  Object* menu = ObjectBuilder::Build(world, Menu(), nullptr, nullptr, context);
  Object& outside = world.CreateObject("Outside");
  auto* original = menu->Find("Ok")->GetComponent<Button>();
  // Caption still points inside the menu while Panel now points outside it, so one copy shows both
  // treatments.
  original->Panel = &outside;

  Object& copy = world.Instantiate(*menu);
  auto* button = copy.Find("Ok")->GetComponent<Button>();
  auto* title = copy.Find("Title")->GetComponent<Label>();
  EXPECT_EQ(button->Caption.TryGet(), title);
  EXPECT_EQ(button->Panel.TryGet(), &outside);
  button->OnClick.Invoke();
  EXPECT_EQ(title->Text, "Pressed");
  // The copied binding has to call the copy's label; had it kept its old target, this text would
  // now be "Pressed".
  EXPECT_EQ(menu->Find("Title")->GetComponent<Label>()->Text, "Welcome");
}

TEST_F(Builder, EveryFaultIsReportedInOnePassWithFileLineAndEntryAndTheRestIsBuilt) {
  Value menu = Menu();
  // One object holds a fault of each kind: an unknown entry, a wrong type, an unknown field, an
  // unknown component, an unknown method and a path that leads nowhere.
  Value broken = Value::Record{
      {"name", "Broken"},
      {"colour", "red"},
      {"components", Value::List{Place(Value::Record{{"type", "Label"}, {"Text", 12}, {"Size", 3}}, 21),
                                 Place(Value::Record{{"type", "Sprite"}}, 22),
                                 Place(Value::Record{{"type", "Button"},
                                                     {"Caption", "../Nowhere"},
                                                     {"OnClick", Value::List{Value::Record{{"method", "Label.Jump"}}}}},
                                       23)}}};
  broken.SetPlace({"screens/menu.lua", 20});
  ReadContext context;
  const auto built = ObjectBuilder::BuildAll(world, Value::List{menu, broken}, nullptr, nullptr, context);
  EXPECT_EQ(built.size(), 2U);
  std::vector<std::string> faults;
  for (const auto& fault : context.Faults()) faults.push_back(fault.ToString());
  // The order matters to ElementsAre. The missing object comes last, after the binding's fault,
  // although Caption is written before OnClick: paths can be judged only once the objects they may
  // lead to exist. Binding entries count from 1.
  EXPECT_THAT(faults, ElementsAre("screens/menu.lua:20: Broken.colour: an object has no entry colour; components go "
                                  "in its components list",
                                  "screens/menu.lua:21: Broken/(Label).Text: expected a text, found 12",
                                  "screens/menu.lua:21: Broken/(Label).Size: Label has no field Size",
                                  "screens/menu.lua:22: Broken/(Sprite): there is no component Sprite",
                                  "screens/menu.lua:23: Broken/(Button).OnClick[1]: Label has no method Jump",
                                  "screens/menu.lua:23: Broken/(Button).Caption: there is no object at ../Nowhere"));
  // Building only collects faults; turning them into an exception is a separate step left to the
  // caller.
  EXPECT_THROW(context.ThrowIfFaulty(), Error);
}

TEST_F(Builder, AMistakeInABindingMetWhilePlayingIsALoggedErrorNotACrash) {
  testing_support::LogCapture log;
  Object& object = world.CreateObject("Lonely");
  auto* button = object.AddComponent<Button>();
  // The first binding has a live object without such a method, the second has no object at all.
  // Each is logged in turn, and the listener is still called once.
  button->OnClick.Bindings.push_back({&object, "", "Vanish", {}, false});
  button->OnClick.Bindings.push_back({{}, "", "Press", {}, false});
  int heard = 0;
  const Connection connection = button->OnClick.AddListener([&] { ++heard; });
  button->OnClick.Invoke();
  EXPECT_EQ(heard, 1);
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Lonely: no component has the method Vanish"),
                                      HasSubstr("A call of Press lost its object")));
}

}  // namespace
}  // namespace engine::testing
