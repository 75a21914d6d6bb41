/*
 * Prints and photographs the books and popups for a person to look at; apart from the checks made
 * while a book opens, it judges nothing. Probe prints the figures of one label. The Shots tests
 * run once for each entry of kLangs, set the language before they open anything, and name a
 * picture by subject, language code and step.
 */
#include "core/hero/parameters_manager.h"
#include "core/ui/ui_manager.h"
#include "windows/books/book_fixture.h"

namespace windows::testing {
namespace {
using ScratchBook = BookTest;
// A test parameter is an index into this table, so the Range at the end has to match its six
// entries.
const std::pair<core::Languages, const char*> kLangs[] = {
    {core::Languages::Eng, "en"}, {core::Languages::Rus, "ru"},  {core::Languages::Jap, "ja"},
    {core::Languages::Ko, "ko"},  {core::Languages::Chin, "zh"}, {core::Languages::Pt_Br, "pt"}};
TEST_F(ScratchBook, Probe) {
  Open("Ch1_ChapterStart");
  auto* o = player->Find("Ch1_ChapterStart/Fade/Desk/Book/LeftPage/Content/ShortDescription");
  auto* l = o->GetComponent<engine::Label>();
  std::cout << "PAGES " << l->PageCount() << " size " << l->Transform().Size().X << "x" << l->Transform().Size().Y
            << "\nTEXT " << l->Text << "\n";
}
class Shots : public BookTest, public ::testing::WithParamInterface<int> {};
TEST_P(Shots, Start) {
  auto [lang, code] = kLangs[GetParam()];
  SetLanguage(lang);
  Open("Ch1_ChapterStart");
  Shot(std::string("start_") + code + "_1");
  // Picture 1 is the page the book opens on, so the turns count from 2; a refused click ends the
  // loop early.
  for (int i = 2; i <= 4; ++i) {
    if (!player->Click("NextPage")) break;
    player->Wait(0.8);
    Shot(std::string("start_") + code + "_" + std::to_string(i));
  }
}
TEST_P(Shots, Final) {
  auto [lang, code] = kLangs[GetParam()];
  SetLanguage(lang);
  auto earn = [](core::ObjectiveEnum name, const char* date, int year) {
    auto* o = Objective(name);
    o->SetUnlocked(true);
    o->UnlockInfo = {date, year};
  };
  earn(core::ObjectiveEnum::Friend, "01/03/2027 10:00:00", 1124);
  earn(core::ObjectiveEnum::CuriosityObjective, "12/30/2026 10:00:00", 1123);
  earn(core::ObjectiveEnum::FamilyBondsObjective, "12/31/2026 10:00:00", 1125);
  // Gives all game events one shared date and year, on top of the three goals earned above.
  for (auto& e : core::KeyChapterParametersController::Initiate()->AllGameEvents()) {
    e.Unlocked = true;
    e.Info = {"01/02/2027 10:00:00", 1124};
  }
  Open("Ch1_ChapterFinal");
  player->Wait(0.6);
  Shot(std::string("final_") + code + "_0");
  // The picture before this wait catches the timeline early in its showing, the one after it 4
  // seconds further on.
  player->Wait(4);
  Shot(std::string("final_") + code + "_1");
  if (player->Click("TextNext")) {
    player->Wait(0.8);
    Shot(std::string("final_") + code + "_text2");
  }
  for (int i = 2; i <= 5; ++i) {
    if (!player->Click("NextPage")) break;
    player->Wait(0.8);
    Shot(std::string("final_") + code + "_" + std::to_string(i));
  }
}
TEST_P(Shots, Year) {
  auto [lang, code] = kLangs[GetParam()];
  SetLanguage(lang);
  // The years, the age and the chapter are set before the popup is asked for, so it tells of the
  // step from 1123 to 1124.
  core::GameManager::Instance()->GameManagerSerializer.SetPreviousYear(1123);
  core::GameManager::Instance()->GameManagerSerializer.SetCurrentYear(1124);
  core::ParametersManager::Instance()->SetAge(21);
  core::GameManager::Instance()->SetChapter(1);
  core::UIManager::Initiate()->ShowYearIncrementPopup();
  player->Wait(0.9);
  Shot(std::string("year_") + code + "_a");
  // With this wait the second picture falls 2.5 seconds after the call, the first having come at
  // 0.9.
  player->Wait(1.6);
  Shot(std::string("year_") + code + "_b");
  player->Wait(4);
  core::GameManager::Instance()->SetInsurrectionDayStage(2);
  core::UIManager::Initiate()->ShowInsurrectionDayStagePopup();
  player->Wait(2.0);
  Shot(std::string("day_") + code);
}
INSTANTIATE_TEST_SUITE_P(All, Shots, ::testing::Range(0, 6));
}  // namespace
}  // namespace windows::testing
