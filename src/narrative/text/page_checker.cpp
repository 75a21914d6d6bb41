/*
 * Moves a label's page breaks to sentence ends and turns its pages and the text blocks they belong
 * to. FormateText records the request, then starts the Formate routine or leaves a flag that
 * CheckFormat picks up later. The turning methods change the label's own page first and touch the
 * block index once the label has no further page that way. A button click plays as two chained
 * scale tweens, with a routine giving the press back.
 */
#include "narrative/text/page_checker.h"

#include "core/managers/game_manager.h"
#include "engine/animation/tween.h"
#include "engine/text/page_breaks.h"
#include "engine/ui/selectable.h"

namespace narrative {
namespace {

constexpr std::string_view kPageTag = "<page>";
constexpr double kClickSeconds = 0.05;
constexpr double kReturnSeconds = 0.5;

core::Languages GameLanguage() {
  const core::GameManager* manager = core::GameManager::Instance();
  return manager != nullptr ? manager->GameSettings.Language : core::Languages::Eng;
}

}  // namespace

std::u16string_view PageBreakers(core::Languages language) {
  return engine::PageEndMarks(core::LanguageName(language));
}

void PageChecker::Describe(engine::TypeBuilder<PageChecker>& type) {
  type.Field("_needFormate", &PageChecker::_needFormate)
      .Field("_text", &PageChecker::_text)
      .Field("_monolog", &PageChecker::_monolog)
      .Field("_style", &PageChecker::_style);
}

// The arguments are stored before the early return so that CheckFormat can repeat the request for
// the same label. Going through here again also reads the game's language anew, so a change made
// in between counts.
void PageChecker::FormateText(engine::Label* text, bool monolog, FormatStyle style) {
  _text = text;
  _monolog = monolog;
  _style = style;
  if (text == nullptr || text->Text.find(kPageTag) != std::string::npos) return;
  _breakers = std::u16string(PageBreakers(GameLanguage()));
  if (IsActiveAndEnabled()) {
    StartRoutine(Formate(_text));
  } else {
    _needFormate = true;
  }
}

void PageChecker::CheckFormat() {
  if (!_needFormate) return;
  // Cleared before the call, because FormateText sets it again when the view is still inactive;
  // clearing afterwards would lose the request.
  _needFormate = false;
  FormateText(_text.TryGet(), _monolog, FormatStyle::KeepParagraphs);
}

engine::Routine PageChecker::Formate(engine::Handle<engine::Label> text) {
  // A label whose box has not been laid out yet has no pages to go by.
  while (text && (text->Transform().Size().Y <= 0 || text->PageCount() == 0)) co_await engine::EndOfFrame();
  // The wait can outlast the label, so the handle is tested again before use.
  if (!text) co_return;
  const int pages = text->PageCount();
  // The tag is looked for once more, since several routines may have been started for the same
  // label before it was laid out; the first to write breaks wins.
  if (pages > 1 && text->Text.find(kPageTag) == std::string::npos) {
    text->Text = engine::BreakAtSentenceEnds(text->Text, pages, _breakers);
  }
  text->Layout();
}

void PageChecker::RecalculateLastPage(engine::Label* text, bool monolog) {
  FormateText(text, monolog, FormatStyle::KeepParagraphs);
  if (text != nullptr) text->Page = text->PageCount();
}

int PageChecker::ChangerNextPage(int pageIndexCount, int currentPageIngex, engine::Label* text, bool monolog) {
  if (text->Page < text->PageCount()) {
    ++text->Page;
    return currentPageIngex;
  }
  if (currentPageIngex < pageIndexCount) {
    text->Page = 1;
    if (currentPageIngex + 1 < pageIndexCount) FormateText(text, monolog, FormatStyle::KeepParagraphs);
    return currentPageIngex + 1;
  }
  return currentPageIngex;
}

int PageChecker::ChangerPreviePage(int currentPageIngex, engine::Label* text) {
  if (text->PageCount() > 1 && text->Page > 1) {
    --text->Page;
    return currentPageIngex;
  }
  return currentPageIngex > 0 ? currentPageIngex - 1 : 0;
}

// With pageIndex 2, pageCount 2 and a label on page 3 of 3, next gives true; on page 2 of 3 it
// gives false.
bool PageChecker::CheckPageActiveButton(engine::Label* text, std::string_view operation, int pageIndex, int pageCount) {
  if (operation == "next") return pageIndex >= pageCount && text->Page >= text->PageCount();
  return text->Page <= 1 && pageIndex == 0;
}

bool PageChecker::ChangerNextPage(engine::Label* text) {
  if (text->Page < text->PageCount()) ++text->Page;
  return text->Page >= text->PageCount();
}

bool PageChecker::ChangerPreviePage(engine::Label* text) {
  if (text->Page > 1) --text->Page;
  return text->Page <= 1;
}

void PageChecker::ClickAnimation(engine::RectTransform* button, bool next, bool keepEnabled) {
  if (button == nullptr) return;
  engine::Selectable* control = button->GetObject().GetComponent<engine::Selectable>();
  const bool wasPressable = control != nullptr && control->Interactable;
  if (control != nullptr) control->SetInteractable(false);
  // Without keepEnabled a control is given back whatever its state was; with it, one that was
  // already unpressable stays so.
  const bool giveBack = control != nullptr && (!keepEnabled || wasPressable);
  engine::KillTweens(*button);
  const float side = next ? 1.0F : -1.0F;
  const engine::Vec2 from = button->Scale;
  engine::Handle<engine::RectTransform> rect = button;
  engine::Handle<engine::Component> held = control;
  engine::Handle<PageChecker> self = this;
  engine::TweenValue<engine::Vec2>(*button, from, {1.1F * side, 1.1F}, kClickSeconds, engine::Easing::Linear,
                                   [rect](const engine::Vec2& scale) { rect->Scale = scale; })
      .OnComplete([self, rect, held, side, giveBack] {
        if (!rect) return;
        engine::TweenValue<engine::Vec2>(*rect, rect->Scale, {side, 1}, kClickSeconds, engine::Easing::Linear,
                                         [rect](const engine::Vec2& scale) { rect->Scale = scale; });
        // Growth takes 0.05 seconds and the routine waits 0.5 more, so the button is unpressable
        // for about 0.55 seconds, well past the 0.05 of shrinking.
        if (giveBack && self) self->StartRoutine(self->ReturnInteractable(held));
      });
}

engine::Routine PageChecker::ReturnInteractable(engine::Handle<engine::Component> btn) {
  co_await engine::Seconds(kReturnSeconds);
  if (auto* control = dynamic_cast<engine::Selectable*>(btn.TryGet())) control->SetInteractable(true);
}

}  // namespace narrative
