/*
 * Builds the headless game that the narrative tests run in: components, input map, an active
 * scene, the managers and a canvas. Its helpers write content files, open them for the World and
 * place rectangles on the canvas. Texts have to be written before Mount, which indexes the folder
 * and reads the languages at that moment.
 */
#include "narrative/text/text_fixture.h"

#include "app/components.h"
#include "engine/content/json.h"
#include "engine/content/lua_content.h"
#include "engine/input/input_map.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/content_access.h"
#include "input/input_package.h"

namespace narrative::testing {

namespace {

// The game's own map of input actions, read before the test's content is opened: one content tree at a time.
engine::InputMap GameInputMap() {
  engine::ContentFiles game;
  game.Mount(testing_support::SourceFolder() / "content");
  engine::ReadContext context;
  engine::InputMap map = engine::InputMap::Read(engine::ReadRecordFile(game, "assets/input/input_map.lua"), context);
  // Reading gathers its faults in the context, and this call raises them, so a broken map stops
  // the test before it is used.
  context.ThrowIfFaulty();
  return map;
}

}  // namespace

TextTest::TextTest() {
  app::RegisterComponents();
  // The input map read on the next line is a Lua file, so the Lua reader has to be installed
  // first.
  engine::InstallLuaContentReader();
  input::InputPackage::UseMap(World(), GameInputMap());
  World().RegisterScene("Chapter1.Mill", {});
  World().LoadScene("Chapter1.Mill");
  // The save service is registered before the game manager is added, because the manager takes its
  // starting settings from it. The holder component owns the service, which ties its life to this
  // object.
  engine::Object& saves = World().CreateObject("Saves");
  auto* holder = saves.AddComponent<SavesHolder>();
  core::SaveLoadService::Register(World(), *holder, holder->Saves);
  engine::Object& managers = World().CreateObject("Managers");
  game = managers.AddComponent<core::GameManager>();
  hero = managers.AddComponent<core::ParametersManager>();
  story = managers.AddComponent<core::KeyChapterParametersController>();
  canvas = &World().CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  Frames();
  // The objective of the sword nobility, which every page asks after; locked.
  core::Objective sword;
  sword.SetName(core::ObjectiveEnum::ДворянствоМеча);
  sword.SetAssetName("NobleSword");
  story->AllGameObjectives().push_back(sword);
}

void TextTest::WriteTexts(const std::string& code, const std::map<std::string, std::string>& texts) {
  // The same language list is written at every call, so texts for several languages can be added
  // one after another. Folders go by the code, such as "ru", while Mount takes the name, such as
  // "Russian".
  Write("text/languages.json", R"([{ "name": "English", "code": "en", "native": "English" },
                                    { "name": "Russian", "code": "ru", "native": "Русский" },
                                    { "name": "Japanese", "code": "ja", "native": "日本語" }])");
  engine::Value::Record record;
  for (const auto& [term, text] : texts) record.emplace_back(term, text);
  Write("text/" + code + "/terms.json", engine::WriteJson(engine::Value(std::move(record)), true));
}

void TextTest::Mount(const std::string& language) {
  files.emplace();
  files->Mount(folder.Path());
  assets = std::make_unique<engine::Assets>(*files);
  assets->Index();
  engine::ContentAccess& access = engine::ContentAccess::Of(World());
  // The World gets plain pointers here; the fixture's members stay the owners.
  access.Files = &*files;
  access.AssetStore = assets.get();
  // A test that wrote no texts can still mount its folder, and the World then gets no terms from
  // it.
  if (files->Exists("text/languages.json")) {
    terms = std::make_unique<engine::Terms>(*files);
    terms->SetLanguage(language);
    access.Texts = terms.get();
  }
}

engine::Object& TextTest::Place(const std::string& name, engine::Vec2 size, engine::Object* parent, engine::Vec2 at) {
  engine::Object& object = World().CreateObject(name, parent != nullptr ? parent : canvas);
  auto* rect = object.AddComponent<engine::RectTransform>();
  // Both anchors sit at the parent's centre, so the size is the rectangle's full size and the
  // position counts from that centre.
  rect->AnchorMin = rect->AnchorMax = {0.5F, 0.5F};
  rect->SizeDelta = size;
  rect->AnchoredPosition = at;
  return object;
}

engine::Image* TextTest::PageButton(const std::string& name, engine::Vec2 at) {
  engine::Object& object = Place(name, {90, 30}, nullptr, at);
  object.AddComponent<engine::Button>();
  return object.AddComponent<engine::Image>();
}

}  // namespace narrative::testing
