/*
 * Builds a small running game for the narrative tests, with its own content folder, texts, save
 * store, managers and flow script. Start must come before the other helpers, since it creates the
 * managers that Register and Record write to. It goes from the bottom up: files first, then the
 * services that read them, then the managers, and last a frame, a save slot and the objectives.
 * Tests then read the public members, such as heard and clicks, to see what the game did.
 */
#include "narrative/state/story_fixture.h"

#include "core/hero/story_models.h"
#include "core/story/key_chapter_parameters.h"
#include "engine/content/json.h"
#include "engine/content/lua_content.h"
#include "engine/input/input_map.h"
#include "engine/world/content_access.h"
#include "engine/world/flow.h"
#include "engine/world/object.h"
#include "input/input_package.h"

namespace narrative::testing {

namespace {

// The game's own map of input actions, which the page buttons read; read before the test's content is opened.
engine::InputMap GameInputMap() {
  engine::ContentFiles game;
  game.Mount(testing_support::SourceFolder() / "content");
  engine::ReadContext context;
  engine::InputMap map = engine::InputMap::Read(engine::ReadRecordFile(game, "assets/input/input_map.lua"), context);
  // Reading gathers its faults in the context, so a broken map fails here and not later as a
  // button that does not respond.
  context.ThrowIfFaulty();
  return map;
}

template <class T>
engine::Asset<T> AssetOf(std::string key, T value) {
  return {std::move(key), std::make_shared<const T>(std::move(value))};
}

}  // namespace

StoryTest::StoryTest() = default;

void StoryTest::Start(const std::map<std::string, std::string>& texts) {
  // Must come first: the input map read on the next line is itself a Lua file.
  engine::InstallLuaContentReader();
  input::InputPackage::UseMap(world, GameInputMap());
  // The language's code names the folder of its texts: "English" has the code "en", so its terms
  // are written to text/en, and SetLanguage below selects it by name.
  folder.Write("text/languages.json", R"([{ "name": "English", "code": "en", "native": "English" }])");
  engine::Value::Record record;
  for (const auto& [term, text] : texts) record.emplace_back(term, text);
  folder.Write("text/en/terms.json", engine::WriteJson(engine::Value(std::move(record)), true));
  // The flow's Click event calls Test.Clicked, which is exposed further down and raises clicks;
  // this is how tests count the clicks that reach the story.
  folder.Write("story/flow.lua", "function events.Click() Test.Clicked() end");
  files.emplace();
  files->Mount(folder.Path());
  assets = std::make_unique<engine::Assets>(*files);
  // Every content file has been written and the folder mounted by now, so the index covers them
  // all.
  assets->Index();
  engine::ContentAccess& access = engine::ContentAccess::Of(world);
  // The world gets plain pointers to members of the fixture, so these must not be replaced or
  // released while the world still uses them.
  access.Files = &*files;
  access.AssetStore = assets.get();
  terms = std::make_unique<engine::Terms>(*files);
  terms->SetLanguage("English");
  access.Texts = terms.get();
  engine::FlowOperations::Of(world).Expose("Test.Clicked", [this](std::span<const engine::Value>) {
    ++clicks;
    return engine::Value();
  });

  // Set before the save manager is created, so that saves go to the fixture's own store.
  core::GameServices::Of(world).Store = &store;
  engine::Object& managers = world.CreateObject("Managers");
  {
    // The hold lasts to the end of the block, so the defaults are assigned and all the managers
    // exist by the time it is released.
    const engine::World::HookHold hold(world);
    saves = managers.AddComponent<save::SaveLoadManager>();
    core::KeyChapterParametersDefault keys;
    // TriggerBlock starts as "false", so a test that locks the triggers can see the value change.
    keys.DefaultKeyParameters = {{"TriggerBlock", "false"}, {"Door", "Shut"}};
    saves->ParametersDefault = AssetOf("ParametersDefault", core::ParametersDefault{});
    saves->RelationsDefault = AssetOf("RelationsDefault", core::RelationsDefault{});
    saves->KeyChapterParametersDefault = AssetOf("KeyChapterParametersDefault", keys);
    hero = managers.AddComponent<core::ParametersManager>();
    characters = managers.AddComponent<core::CharacterParametersSerializeHelper>();
    story = managers.AddComponent<core::KeyChapterParametersController>();
    ui = managers.AddComponent<core::UIManager>();
    game = managers.AddComponent<core::GameManager>();
  }
  engine::Object& flow = world.CreateObject("Flow");
  flow.SetTag("DovezuriDariVezevez");
  {
    // Held for the same reason: the script's path is assigned only after the component has been
    // added.
    const engine::World::HookHold hold(world);
    flow.AddComponent<engine::FlowScript>()->Script = "story/flow.lua";
  }
  Frames();
  saves->CreateSaveLoadSlot(/*storyMode=*/false, /*ironManMode=*/false);
  // Even an empty call fills the registry, because Register adds the objective that the texts
  // need.
  Register({});
}

engine::Binding StoryTest::Call(engine::Object& target, std::string method, std::vector<engine::Value> arguments) {
  engine::Binding binding;
  // The binding keeps a plain pointer, so the target object must outlive it.
  binding.Target = &target;
  binding.Method = std::move(method);
  binding.Arguments = std::move(arguments);
  binding.FixedArguments = true;
  return binding;
}

void StoryTest::Hear(const engine::Message<>& message) {
  // The connections are stored in the fixture so that listening lasts beyond this call, and each
  // listener carries its own copy of the message's name.
  _listening.push_back(world.GetMessenger().Listen(
      message, std::function<void()>([this, name = std::string(message.Name)] { heard.push_back(name); })));
}

// The map is taken by value so that an entry can be added to it. An objective the caller has
// already listed keeps the caller's unlocked flag, since try_emplace does not overwrite.
void StoryTest::Register(std::map<core::ObjectiveEnum, bool> objectives) {
  // Every text with "<el>" asks after the sword nobility.
  objectives.try_emplace(core::ObjectiveEnum::ДворянствоМеча, false);
  std::vector<core::Objective> registry;
  // A map iterates in key order, so the registry follows the order of the enum and not the order
  // in which a test lists its objectives.
  for (const auto& [name, unlocked] : objectives) {
    core::Objective objective;
    objective.SetName(name);
    // For example, Friend gets the asset name "Objective.Friend".
    objective.SetAssetName("Objective." + engine::EnumName(name));
    objective.SetUnlocked(unlocked);
    registry.push_back(objective);
  }
  story->SetRegistries(std::move(registry), {});
}

core::CharacterModel& StoryTest::Record(core::CharacterList character, core::CharacterStatus status, int relation) {
  core::CharacterModel* record = core::FindRecord(characters->Characters, character);
  // A character without a record gets a new one; an existing record is reused and its status and
  // relation are overwritten, so calling twice never makes a duplicate.
  if (record == nullptr) record = &characters->Characters.emplace_back(core::CharacterModel{.Character = character});
  record->Status = status;
  record->Relation = relation;
  // The reference points into the list of characters, so finish with it before another call adds a
  // record.
  return *record;
}

}  // namespace narrative::testing
