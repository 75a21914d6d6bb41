/*
 * Checks how a long text is split into pages with "<page>" tags and how a reader moves through the
 * pages and blocks. A label and a Pager share one object; each test puts a text on the label, asks
 * the pager for a step and reads the label back. Formatting gets two frames before its result is
 * read, while turning a page takes effect at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/text/page_breaks.h"
#include "engine/text/utf.h"
#include "narrative/text/page_checker.h"
#include "narrative/text/text_fixture.h"

namespace narrative {
namespace {

// Reads in binary mode, so the bytes reach the label unchanged on every platform. A file that
// cannot be opened gives an empty text.
std::string ReadFixture(std::string_view name) {
  std::ifstream file(testing_support::Fixture(std::string("text/") + std::string(name)), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A paged view with the page breaker's steps in reach.
class Pager : public PageChecker {
 public:
  static void Describe(engine::TypeBuilder<Pager>& type) { type.Base<PageChecker>(); }
  using PageChecker::ChangerNextPage;
  using PageChecker::ChangerPreviePage;
  using PageChecker::CheckFormat;
  using PageChecker::CheckPageActiveButton;
  using PageChecker::FormateText;
  using PageChecker::NeedsFormat;
  using PageChecker::RecalculateLastPage;

 protected:
  // Showing the object again leads to CheckFormat, which carries out a request left over from when
  // it was hidden.
  void OnEnable() override { CheckFormat(); }
};

class PageCheckerTest : public testing::TextTest {
 protected:
  PageCheckerTest() {
    engine::Object& page = Place("Page", {600, 400});
    label = page.AddComponent<engine::Label>();
    label->PageMode = true;
    // Together with the 600 by 400 box this decides how much fits on a page. The fixture texts
    // must still fill two or more pages if this or the box changes.
    label->FontSize = 30;
    pager = page.AddComponent<Pager>();
    Frames();
  }

  // Goes back to page 1, so that a page left over from an earlier text does not carry into the new
  // one.
  void Show(std::string_view language, std::string text) {
    label->Font = std::string(language);
    label->Text = std::move(text);
    label->Page = 1;
  }

  engine::Label* label = nullptr;
  Pager* pager = nullptr;
};

TEST_F(PageCheckerTest, PagesEndAtSentenceEndsInRussianAndJapanese) {
  struct Case {
    const char* File;
    core::Languages Language;
    std::u16string_view Enders;
  };
  // Each set lists the characters that may stand right before a page tag in that language, closing
  // quotation marks included.
  const Case cases[] = {
      {"ru.txt", core::Languages::Rus, u".!?\u00BB\u201D\""},
      {"ja.txt", core::Languages::Jap, u".!?\u3002\uFF1F\uFF01 \u300D"},
  };
  for (const Case& example : cases) {
    SCOPED_TRACE(example.File);
    game->GameSettings.Language = example.Language;
    const std::string text = ReadFixture(example.File);
    Show(core::LanguageName(example.Language), text);
    Frames();
    // Taken before the text is formatted, because the expected result is worked out from the page
    // count of the unbroken text; the tags can raise that count.
    const int pages = label->PageCount();
    ASSERT_GE(pages, 2);
    pager->FormateText(label, false, FormatStyle::KeepParagraphs);
    Frames(2);
    // The breaks are those that an even split by the first layout's pages gives, counted in 16-bit units.
    EXPECT_EQ(label->Text, engine::BreakAtSentenceEnds(text, pages, PageBreakers(example.Language)));
    const std::u16string broken = engine::ToUtf16(label->Text);
    int tags = 0;
    // Looks at the character just before each tag: in "End.<page>Next" the tag is found at 4 and
    // the character at 3 is the full stop. The search goes on from one past the match, or it would
    // find the same tag forever.
    for (std::size_t at = broken.find(u"<page>"); at != std::u16string::npos; at = broken.find(u"<page>", at + 1)) {
      ++tags;
      EXPECT_NE(example.Enders.find(broken[at - 1]), std::u16string_view::npos)
          << "a page ends with " << engine::FromUtf16(broken.substr(at - 10, 10));
    }
    EXPECT_GE(tags, 1);
    // Each page the label now shows is one that the breaks made, and the text is never broken twice.
    EXPECT_GE(label->PageCount(), tags + 1);
    const std::string once = label->Text;
    pager->FormateText(label, false, FormatStyle::KeepParagraphs);
    Frames(2);
    EXPECT_EQ(label->Text, once);
  }
}

TEST_F(PageCheckerTest, ShortTextsAndAuthoredBreaksAreLeftAlone) {
  // The first text needs no break. The second is long, but already holds a tag, and one authored
  // break is enough to keep the whole text as it is.
  for (const std::string& text : {std::string("A single line."), "One.<page>" + ReadFixture("en.txt")}) {
    Show("English", text);
    pager->FormateText(label, false, FormatStyle::KeepParagraphs);
    Frames(2);
    EXPECT_EQ(label->Text, text);
  }
}

TEST_F(PageCheckerTest, ARequestWhileHiddenIsCarriedOutWhenShownAgain) {
  Show("English", ReadFixture("en.txt"));
  Frames();
  // The object is hidden before the request is made, so the request can only be noted. NeedsFormat
  // stays true and the text stays whole until the object is shown.
  pager->GetObject().SetActive(false);
  pager->FormateText(label, false, FormatStyle::KeepPageSize);
  Frames(2);
  EXPECT_TRUE(pager->NeedsFormat());
  EXPECT_EQ(label->Text.find("<page>"), std::string::npos);
  pager->GetObject().SetActive(true);
  Frames(2);
  EXPECT_FALSE(pager->NeedsFormat());
  EXPECT_NE(label->Text.find("<page>"), std::string::npos);
}

TEST_F(PageCheckerTest, TurningMovesThroughPagesThenBlocks) {
  Show("English", "First.<page>Second.<page>Third.");
  Frames();
  ASSERT_EQ(label->PageCount(), 3);
  // Block 0 of two (the last index is 1): its pages first, then page 1 of block 1.
  EXPECT_EQ(pager->ChangerNextPage(1, 0, label, false), 0);
  EXPECT_EQ(label->Page, 2);
  EXPECT_FALSE(pager->CheckPageActiveButton(label, "previe", 0, 1));
  // From page 2 this call reaches page 3 and stays in block 0. The next one finds no page left, so
  // it gives block 1 and puts the label back on page 1.
  EXPECT_EQ(pager->ChangerNextPage(1, 0, label, false), 0);
  EXPECT_EQ(pager->ChangerNextPage(1, 0, label, false), 1);
  EXPECT_EQ(label->Page, 1);
  // On the last block's last page nothing moves, and the next button is spent.
  label->Page = 3;
  // True means that there is nowhere left to go in that direction, so the button should be off.
  EXPECT_TRUE(pager->CheckPageActiveButton(label, "next", 1, 1));
  EXPECT_EQ(pager->ChangerNextPage(1, 1, label, false), 1);
  // The label is still on its last page, but block 0 has another block after it, so the next
  // button is not spent.
  EXPECT_FALSE(pager->CheckPageActiveButton(label, "next", 0, 1));
  // Back: the pages of the block, then the block before, never below 0.
  EXPECT_EQ(pager->ChangerPreviePage(1, label), 1);
  EXPECT_EQ(label->Page, 2);
  label->Page = 1;
  EXPECT_EQ(pager->ChangerPreviePage(1, label), 0);
  EXPECT_EQ(pager->ChangerPreviePage(0, label), 0);
  EXPECT_TRUE(pager->CheckPageActiveButton(label, "previe", 0, 1));
  // Puts the label on the last of its three pages, which is where a reader who steps back into a
  // block expects to be.
  pager->RecalculateLastPage(label, false);
  EXPECT_EQ(label->Page, 3);
}

}  // namespace
}  // namespace narrative
