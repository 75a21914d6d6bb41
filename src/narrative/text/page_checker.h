#pragma once

#include <string>
#include <string_view>

#include "core/settings.h"
#include "engine/content/description.h"
#include "engine/text/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/routine.h"

namespace narrative {

// How a paged view asks for its text to be broken; the breaking is the same for every style.
VOSTEL_ENUM(FormatStyle, KeepParagraphs, KeepPageSize, SplitByParagraphs)

// The characters besides '.', '!' and '?' after which a page of the game's language may end.
std::u16string_view PageBreakers(core::Languages language);

// The base of every paged text view. Left alone, the label cuts its pages wherever the lines run out, often in the
// middle of a sentence; this moves each break to the nearest sentence end by writing <page> into the text, once
// the label knows how many pages the text takes. It also holds the page turning and the page buttons' click that
// the views share. Pages are numbered from 1, as the label shows them.
class PageChecker : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PageChecker>& type);

 protected:
  // Breaks the text's pages in a routine, or, while this view is inactive, when it is next enabled. A text that
  // already holds <page> is left as it is.
  void FormateText(engine::Label* text, bool monolog, FormatStyle style);
  // Carries out a request made while the view was inactive; views call it when they are enabled.
  void CheckFormat();
  // Breaks the text's pages and shows its last one.
  void RecalculateLastPage(engine::Label* text, bool monolog);
  // The block index after a turn forward: the same when the block has a next page, which is shown; the next one,
  // at its page 1, otherwise, unless the block is the last (pageIndexCount is the last block's index).
  int ChangerNextPage(int pageIndexCount, int currentPageIngex, engine::Label* text, bool monolog);
  // The block index after a turn back: the same when the block has a previous page, which is shown; else one less,
  // but not below 0.
  int ChangerPreviePage(int currentPageIngex, engine::Label* text);
  // Whether the button of the operation ("next", or "previe" for the previous one) can no longer be pressed: the
  // last page of the last block, or page 1 of block 0, is shown.
  bool CheckPageActiveButton(engine::Label* text, std::string_view operation, int pageIndex, int pageCount);
  // For views of one block: shows the next or previous page when there is one, and says whether the last or the
  // first page is shown.
  bool ChangerNextPage(engine::Label* text);
  bool ChangerPreviePage(engine::Label* text);
  // A page button grows and shrinks back as it is pressed, and takes no press meanwhile; the previous button is the
  // next one's picture mirrored.
  void ClickAnimation(engine::RectTransform* button, bool next, bool keepEnabled);

  bool NeedsFormat() const { return _needFormate; }

 private:
  engine::Routine Formate(engine::Handle<engine::Label> text);
  engine::Routine ReturnInteractable(engine::Handle<engine::Component> btn);

  bool _needFormate = false;
  engine::Handle<engine::Label> _text;
  bool _monolog = false;
  FormatStyle _style = FormatStyle::KeepParagraphs;
  std::u16string _breakers;
};

}  // namespace narrative
