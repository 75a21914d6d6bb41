/*
 * Edits one line of UTF-8 text through a caret and an anchor, both byte offsets into Text, with
 * the selection between them. Selecting or clicking the field starts editing; from then on
 * committed text, compositions and keys change Text or the caret. A composition stays out of Text
 * until it is committed: ShownText splices it in at the caret for the label. TextFieldMarks, added
 * to the label's object, draws the selection, the underline and the caret from the places that
 * CaretRect measures.
 */
#include "engine/ui/text_field.h"

#include <SDL_keycode.h>

#include <cmath>
#include <limits>
#include <utility>

#include "engine/text/text_layout.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world.h"

namespace engine {

namespace detail {

namespace {
// In UTF-8 the bytes after the first of a character have the form 10xxxxxx, so stepping over them
// keeps an offset at the start of a character.
bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }
}  // namespace

// In "aé", which takes three bytes, offset 3 steps over the second byte of é and gives 1. An
// offset of 0 stays there.
std::size_t PreviousCharacter(const std::string& text, std::size_t offset) {
  offset = std::min(offset, text.size());
  if (offset == 0) return 0;
  do {
    --offset;
  } while (offset > 0 && IsContinuation(text[offset]));
  return offset;
}

// Moves on by at least one byte until the end, so the loops that step with it come to a stop.
std::size_t NextCharacter(const std::string& text, std::size_t offset) {
  if (offset >= text.size()) return text.size();
  do {
    ++offset;
  } while (offset < text.size() && IsContinuation(text[offset]));
  return offset;
}

std::size_t CharacterCount(const std::string& text) {
  return static_cast<std::size_t>(std::ranges::count_if(text, [](char byte) { return !IsContinuation(byte); }));
}

}  // namespace detail

namespace {

// The character that starts at an offset, as its code point.
char32_t CodePointAt(const std::string& text, std::size_t offset) {
  const auto lead = static_cast<unsigned char>(text[offset]);
  const std::size_t end = detail::NextCharacter(text, offset);
  if (lead < 0x80U) return lead;
  // The first byte of a longer character holds its length in the high bits, which the mask
  // removes; each byte after it adds six bits. For é, C3 A9, that is 3 shifted by six, plus 0x29,
  // which makes 0xE9.
  char32_t point = lead & (lead >= 0xF0U ? 0x07U : lead >= 0xE0U ? 0x0FU : 0x1FU);
  for (std::size_t i = offset + 1; i < end; ++i) point = (point << 6U) | (static_cast<unsigned char>(text[i]) & 0x3FU);
  return point;
}

// The reverse of CodePointAt: 0x416 needs two bytes and becomes D0 96.
std::string Encode(char32_t point) {
  std::string bytes;
  if (point < 0x80) {
    bytes += static_cast<char>(point);
  } else if (point < 0x800) {
    bytes += static_cast<char>(0xC0U | (point >> 6U));
    bytes += static_cast<char>(0x80U | (point & 0x3FU));
  } else if (point < 0x10000) {
    bytes += static_cast<char>(0xE0U | (point >> 12U));
    bytes += static_cast<char>(0x80U | ((point >> 6U) & 0x3FU));
    bytes += static_cast<char>(0x80U | (point & 0x3FU));
  } else {
    bytes += static_cast<char>(0xF0U | (point >> 18U));
    bytes += static_cast<char>(0x80U | ((point >> 12U) & 0x3FU));
    bytes += static_cast<char>(0x80U | ((point >> 6U) & 0x3FU));
    bytes += static_cast<char>(0x80U | (point & 0x3FU));
  }
  return bytes;
}

// The capital of a small letter of the Latin and Cyrillic alphabets the game is written in; others stay.
char32_t Capital(char32_t point) {
  // 0xF7 is the division sign, which stands among the small letters but has no capital.
  if ((point >= U'a' && point <= U'z') || (point >= 0xE0 && point <= 0xFE && point != 0xF7)) return point - 0x20;
  if (point >= 0x430 && point <= 0x44F) return point - 0x20;
  // This row lies 0x50 above its capitals, not 0x20: 0x451 becomes 0x401.
  if (point >= 0x450 && point <= 0x45F) return point - 0x50;
  return point;
}

// Filter lets these through in a name, and Insert begins a new word after them, so "o'neil-smith"
// becomes "O'Neil-Smith".
bool BreaksWords(char32_t point) { return point == U' ' || point == U'-' || point == U'\''; }

}  // namespace

// A layout of the field's own, so that measuring part of the text leaves the label's layout as it
// is.
TextField::TextField() : _measure(std::make_unique<TextLayout>()) {}

// Defined here, where TextLayout is a complete type and can be deleted.
TextField::~TextField() = default;

// The event OnSubmitText is described under the name OnSubmit, which in the class belongs to a
// method.
void TextField::Describe(TypeBuilder<TextField>& type) {
  type.Base<Selectable>()
      .Field("Text", &TextField::Text)
      .Field("TextLabel", &TextField::TextLabel)
      .Field("Placeholder", &TextField::Placeholder)
      .Field("CharacterLimit", &TextField::CharacterLimit)
      .Field("ContentType", &TextField::ContentType)
      .Field("ReadOnly", &TextField::ReadOnly)
      .Field("CaretColor", &TextField::CaretColor)
      .Field("CaretWidth", &TextField::CaretWidth)
      .Field("CaretBlinkTime", &TextField::CaretBlinkTime)
      .Field("SelectionColor", &TextField::SelectionColor)
      .Field("OnValueChanged", &TextField::OnValueChanged)
      .Field("OnEndEdit", &TextField::OnEndEdit)
      .Field("OnSubmit", &TextField::OnSubmitText)
      .Method("SetText", &TextField::SetText)
      .Method("SetTextWithoutNotify", &TextField::SetTextWithoutNotify)
      .Method("BeginEdit", &TextField::BeginEdit)
      .Method("EndEdit", &TextField::EndEdit)
      .Method("IsEditing", &TextField::IsEditing);
}

std::string TextField::Filter(const std::string& text) const {
  std::string kept;
  for (std::size_t at = 0; at < text.size(); at = detail::NextCharacter(text, at)) {
    const char32_t point = CodePointAt(text, at);
    // One line: no control characters, and so no line breaks or tabs.
    if (point < 0x20 || point == 0x7F) continue;
    if (ContentType == TextContentType::Name) {
      // Code points from 0xC0 up count as letters, while digits and most signs are dropped: "Ann2
      // Lee!" becomes "Ann Lee".
      const bool letter = (point >= U'a' && point <= U'z') || (point >= U'A' && point <= U'Z') || point >= 0xC0;
      if (!letter && !BreaksWords(point)) continue;
    }
    kept += text.substr(at, detail::NextCharacter(text, at) - at);
  }
  return kept;
}

void TextField::SetText(std::string text) {
  const std::string before = Text;
  SetTextWithoutNotify(std::move(text));
  // Compared with the text after filtering and cutting, so a new text that ends up the same tells
  // nobody.
  if (Text != before) OnValueChanged.Invoke(Text);
}

void TextField::SetTextWithoutNotify(std::string text) {
  std::string clean = std::move(text);
  clean = Filter(clean);
  if (CharacterLimit > 0) {
    std::size_t end = 0;
    // The limit counts characters, not bytes, so the cut never splits one: a limit of 3 keeps the
    // four bytes of "écr" from "écran". A limit of 0 means none.
    for (int i = 0; i < CharacterLimit && end < clean.size(); ++i) end = detail::NextCharacter(clean, end);
    clean.resize(end);
  }
  Text = clean;
  // Inserts nothing, but runs the capitals of a name over the new text.
  Insert({});
  _caret = _anchor = Text.size();
  ShowText();
}

// Inserts at the caret and does not remove a selection, so callers that replace one call
// DeleteSelection first. It neither shows the text nor tells the listeners.
void TextField::Insert(const std::string& text) {
  std::string clean = Filter(text);
  if (CharacterLimit > 0) {
    // With a limit of 5 and "abc" in the field, room is 2 and "xyz" goes in as "xy". The inner
    // minimum keeps the unsigned subtraction from wrapping when Text is already over the limit.
    const std::size_t room =
        static_cast<std::size_t>(CharacterLimit) - std::min<std::size_t>(CharacterLimit, detail::CharacterCount(Text));
    std::size_t end = 0;
    for (std::size_t i = 0; i < room && end < clean.size(); ++i) end = detail::NextCharacter(clean, end);
    clean.resize(end);
  }
  _caret = std::min(_caret, Text.size());
  Text.insert(_caret, clean);
  _caret += clean.size();
  _anchor = _caret;
  if (ContentType == TextContentType::Name) {
    // Each word begins with a capital; the capitals of these alphabets take as many bytes as their small letters.
    std::string named;
    bool wordStart = true;
    for (std::size_t at = 0; at < Text.size(); at = detail::NextCharacter(Text, at)) {
      const char32_t point = CodePointAt(Text, at);
      // The whole text is gone through again, since an inserted space can make a later letter the
      // start of a word. Capitals inside a word stay, as in "McGee".
      named += Encode(wordStart ? Capital(point) : point);
      wordStart = BreaksWords(point);
    }
    Text = named;
  }
}

void TextField::DeleteSelection() {
  // Text can be set from outside and be shorter than the offsets; erase throws when its start lies
  // past the end.
  const std::size_t start = std::min(SelectionStart(), Text.size());
  const std::size_t end = std::min(SelectionEnd(), Text.size());
  Text.erase(start, end - start);
  _caret = _anchor = start;
}

// Listeners come last, when the label already shows the new text.
void TextField::Changed() {
  RestartBlink();
  ShowText();
  OnValueChanged.Invoke(Text);
}

std::string TextField::ShownText() const {
  if (!_editing || _composition.empty()) return Text;
  const std::size_t at = std::min(_caret, Text.size());
  return Text.substr(0, at) + _composition + Text.substr(at);
}

void TextField::ShowText() {
  const std::string shown = ShownText();
  // Goes by the shown text, so the placeholder gives way as soon as a composition begins, even
  // while Text is still empty.
  if (Object* placeholder = Placeholder.TryGet()) placeholder->SetActive(shown.empty());
  Label* label = TextLabel.TryGet();
  // Update comes here each time, so the label is written only when the text differs. _shownOnce
  // forces the first write, even of an empty text.
  if (label == nullptr || (_shownOnce && shown == _shown)) return;
  _shown = shown;
  _shownOnce = true;
  // What the player types is shown as it is, never read as markup.
  label->Markup = false;
  label->Text = shown;
}

// Gives a rectangle of no width, in the label's own space, for a byte offset into the shown text,
// composition included.
Rect TextField::CaretRect(std::size_t offset) {
  Label* label = TextLabel.TryGet();
  if (label == nullptr) return {};
  const std::string shown = ShownText();
  offset = std::min(offset, shown.size());
  TextLayout& layout = label->Layout();
  _measure->SetMarkup(false);
  _measure->SetWrap(false);
  _measure->SetFont(label->Font);
  // Takes the size the label's layout really uses, so that the measured part is as wide as it is
  // on the screen.
  _measure->SetSize(layout.UsedSize());
  _measure->SetUpperCase(label->UpperCase);
  // The label's own layout gives the line; an empty one has none, and a bar stands in for its height.
  float width = 0;
  float height = 0;
  if (shown.empty()) {
    _measure->SetText("|");
    height = _measure->Extent().Y;
  } else {
    width = layout.Extent().X;
    height = layout.Extent().Y;
  }
  _measure->SetText(std::string_view(shown).substr(0, offset));
  const float before = offset == 0 ? 0 : _measure->NaturalWidth();
  const Rect& box = label->Transform().LocalRect();
  float left = box.Min.X;
  // The start of the line follows from the alignment: in a box from 0 to 200, a centred text 80
  // wide starts at 60, and a caret after 30 of it stands at 90.
  if (HorizontalPart(label->Alignment) == 1) left = box.Centre().X - width / 2;
  if (HorizontalPart(label->Alignment) == 2) left = box.Max.X - width;
  float top = box.Max.Y;
  if (VerticalPart(label->Alignment) == 1) top = box.Centre().Y + height / 2;
  if (VerticalPart(label->Alignment) == 2) top = box.Min.Y + height;
  return {{left + before, top - height}, {left + before, top}};
}

void TextField::RestartBlink() { _blinkFrom = GetWorld().RealTime(); }

bool TextField::IsCaretVisible() const {
  if (!_editing) return false;
  if (CaretBlinkTime <= 0) return true;
  // With a blink time of 0.5 the caret shows for half a second and hides for the next.
  // RestartBlink sets the phase to zero, so it shows at once after a move or a change.
  return std::fmod(GetWorld().RealTime() - _blinkFrom, 2.0 * CaretBlinkTime) < CaretBlinkTime;
}

void TextField::MoveCaret(std::size_t to, bool extend) {
  _caret = std::min(to, Text.size());
  // The anchor stays behind when extending, and what lies between it and the caret is the
  // selection.
  if (!extend) _anchor = _caret;
  RestartBlink();
}

void TextField::BeginEdit() {
  if (_editing || ReadOnly || !IsInteractable()) return;
  _editing = true;
  // Kept for Escape, which puts this text back.
  _before = Text;
  _composition.clear();
  _caret = _anchor = Text.size();
  RestartBlink();
  ShowText();
  UiSystem& ui = UiSystem::Of(GetWorld());
  if (ui.StartTextInput) ui.StartTextInput(ui.WindowRect(GetObject()));
}

void TextField::EndEdit() {
  // Enter ends the editing, and losing the selection or being disabled may call this again; the
  // check keeps OnEndEdit to one call for each edit.
  if (!_editing) return;
  _editing = false;
  // OnSubmit compares this frame with its own, so that one Enter does not end the editing and
  // begin it again.
  _endedInFrame = GetWorld().FrameCount();
  _composition.clear();
  ShowText();
  UiSystem& ui = UiSystem::Of(GetWorld());
  if (ui.StopTextInput) ui.StopTextInput();
  OnEndEdit.Invoke(Text);
}

void TextField::OnSelect() { BeginEdit(); }

void TextField::OnDeselect() { EndEdit(); }

void TextField::OnPointerClick(const PointerEvent& event) {
  if (event.Button != 1 || !IsInteractable()) return;
  if (!_editing) {
    BeginEdit();
  } else {
    // The on-screen keyboard may have been put away; a tap brings it back.
    UiSystem& ui = UiSystem::Of(GetWorld());
    if (ui.StartTextInput) ui.StartTextInput(ui.WindowRect(GetObject()));
  }
  // The caret goes to the gap nearest the pointer.
  const Label* label = TextLabel.TryGet();
  // During a composition the shown text has more in it than Text, so offsets into Text would not
  // match the measured places.
  if (label == nullptr || !_composition.empty()) return;
  const float x = label->Transform().CanvasToLocal(event.CanvasPosition).X;
  std::size_t nearest = Text.size();
  float best = std::numeric_limits<float>::max();
  // The end of the text is a gap too, so the loop stops only after measuring it: "abc" has four
  // gaps, 0 to 3. Of two equally near gaps the earlier one wins.
  for (std::size_t at = 0;; at = detail::NextCharacter(Text, at)) {
    const float distance = std::abs(CaretRect(at).Min.X - x);
    if (distance < best) {
      best = distance;
      nearest = at;
    }
    if (at >= Text.size()) break;
  }
  MoveCaret(nearest, false);
}

void TextField::OnMove(MoveDirection direction) {
  // While editing, left and right belong to the caret.
  if (_editing && (direction == MoveDirection::Left || direction == MoveDirection::Right)) return;
  Selectable::OnMove(direction);
}

void TextField::OnSubmit() {
  // The submit of an input map that comes with the Enter that ended the editing belongs to that Enter.
  if (!IsInteractable() || GetWorld().FrameCount() == _endedInFrame) return;
  if (!_editing) {
    BeginEdit();
    return;
  }
  UiSystem& ui = UiSystem::Of(GetWorld());
  if (ui.StartTextInput) ui.StartTextInput(ui.WindowRect(GetObject()));
}

void TextField::OnTextInput(const std::string& text) {
  if (!_editing || ReadOnly) return;
  // The committed text takes the place of the composition, which must be gone before the label is
  // written again.
  _composition.clear();
  const std::string before = Text;
  DeleteSelection();
  Insert(text);
  if (Text != before) {
    Changed();
  } else {
    // Text is the same, as when each typed character was filtered out, but the composition may
    // have to leave the label.
    ShowText();
  }
}

void TextField::OnComposition(const std::string& text, int cursor) {
  if (!_editing || ReadOnly) return;
  // A composition replaces the selection as typing does. The selected text leaves Text already
  // here, so the listeners are told before anything is committed.
  if (!text.empty() && SelectionStart() != SelectionEnd()) {
    DeleteSelection();
    Changed();
  }
  _composition = text;
  // The input method counts its cursor in characters.
  _compositionCursor = 0;
  // Turned into bytes here: a cursor of 2 in "éa" becomes 3.
  for (int i = 0; i < cursor && _compositionCursor < text.size(); ++i)
    _compositionCursor = detail::NextCharacter(text, _compositionCursor);
  RestartBlink();
  ShowText();
}

// Up and down are dealt with first, then the keys of a field that is not being edited, and last
// the editing keys, which wait while a composition is open.
void TextField::OnKey(int key, int modifiers) {
  UiSystem& ui = UiSystem::Of(GetWorld());
  const bool shift = (static_cast<unsigned>(modifiers) & KMOD_SHIFT) != 0;
  const bool command = (static_cast<unsigned>(modifiers) & (KMOD_CTRL | KMOD_GUI)) != 0;
  // Up and down always leave the line; so do left and right while it is not being edited. Where an input map
  // drives navigation, it moves the selection itself.
  if (key == SDLK_UP || key == SDLK_DOWN) {
    if (ui.KeyboardNavigation) ui.Move(key == SDLK_UP ? MoveDirection::Up : MoveDirection::Down);
    return;
  }
  if (!_editing) {
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) BeginEdit();
    if ((key == SDLK_LEFT || key == SDLK_RIGHT) && ui.KeyboardNavigation)
      ui.Move(key == SDLK_LEFT ? MoveDirection::Left : MoveDirection::Right);
    return;
  }
  // While an input method composes, the keys are its own.
  if (!_composition.empty()) return;
  const bool selection = SelectionStart() != SelectionEnd();
  switch (key) {
    case SDLK_BACKSPACE:
    case SDLK_DELETE:
      // With nothing selected, the anchor moves one character away from the caret, and the
      // deletion below removes that character as a selection.
      if (!selection) {
        if (key == SDLK_BACKSPACE) {
          _anchor = detail::PreviousCharacter(Text, _caret);
        } else {
          _anchor = detail::NextCharacter(Text, _caret);
        }
      }
      // Still empty when Backspace is pressed at the start or Delete at the end, so no change is
      // reported.
      if (SelectionStart() == SelectionEnd() || ReadOnly) return;
      DeleteSelection();
      Changed();
      return;
    case SDLK_LEFT:
      // Without Shift, a selection closes to its near end and the caret goes no further: with 1 to
      // 3 selected, left goes to 1 and right to 3.
      MoveCaret(selection && !shift ? SelectionStart() : detail::PreviousCharacter(Text, _caret), shift);
      return;
    case SDLK_RIGHT:
      MoveCaret(selection && !shift ? SelectionEnd() : detail::NextCharacter(Text, _caret), shift);
      return;
    case SDLK_HOME:
      MoveCaret(0, shift);
      return;
    case SDLK_END:
      MoveCaret(Text.size(), shift);
      return;
    case SDLK_a:
      if (command) {
        // The anchor is set first, and extending then leaves it at the start.
        _anchor = 0;
        MoveCaret(Text.size(), true);
      }
      return;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      // Submit listeners run while the field is still editing; OnEndEdit follows with the text as
      // they leave it.
      OnSubmitText.Invoke(Text);
      EndEdit();
      return;
    case SDLK_ESCAPE:
      // Restored before the editing ends, so that OnEndEdit carries the old text.
      SetText(_before);
      EndEdit();
      return;
    default:
      return;
  }
}

void TextField::AddMarks() {
  Object* view = TextLabel ? &TextLabel->GetObject() : nullptr;
  if (view == nullptr) return;
  // Called on enabling and on each update, so it looks for marks that already belong to this
  // field. Another field's marks on the same label are passed over.
  for (TextFieldMarks* marks : view->GetComponents<TextFieldMarks>()) {
    if (marks->Field == this) return;
  }
  auto* marks = view->AddComponent<TextFieldMarks>();
  // The marks lie over the label and must not take the pointer from the field.
  marks->RaycastTarget = false;
  marks->Field = this;
}

void TextField::OnEnable() {
  Selectable::OnEnable();
  // Forces the label to be written again, as its text may have changed while the field was
  // disabled.
  _shownOnce = false;
  ShowText();
  AddMarks();
}

void TextField::OnDisable() {
  // Ends text input and tells the listeners before the control goes out of use.
  EndEdit();
  Selectable::OnDisable();
}

void TextField::Update() {
  Selectable::Update();
  // Content may set the text directly.
  _caret = std::min(_caret, Text.size());
  _anchor = std::min(_anchor, Text.size());
  ShowText();
  // The label may have been named after the field was made.
  AddMarks();
}

void TextFieldMarks::Draw(DrawContext& context) {
  TextField* field = Field.TryGet();
  if (field == nullptr || !field->IsActiveAndEnabled() || !field->IsEditing()) return;
  const RectTransform& rect = Transform();
  const Rect whole{{0, 0}, {1, 1}};
  const std::string& composition = field->Composition();
  // The selection is one quad, from the foot of the caret at its start to the top of the caret at
  // its end.
  if (composition.empty() && field->SelectionStart() != field->SelectionEnd()) {
    const Rect from = field->CaretRect(field->SelectionStart());
    const Rect to = field->CaretRect(field->SelectionEnd());
    context.AddQuad(rect, {from.Min, {to.Min.X, from.Max.Y}}, nullptr, whole, field->SelectionColor);
  }
  std::size_t caret = field->Caret();
  if (!composition.empty()) {
    // What is being composed is underlined until it is committed.
    const Rect from = field->CaretRect(caret);
    // ShownText puts the composition in at the caret, so it runs from there for its own length in
    // bytes.
    const Rect to = field->CaretRect(caret + composition.size());
    const float thickness = std::max(2.0F, (from.Max.Y - from.Min.Y) * 0.06F);
    context.AddQuad(rect, {from.Min, {to.Min.X, from.Min.Y + thickness}}, nullptr, whole, field->CaretColor);
  }
  if (field->IsCaretVisible()) {
    caret += field->CompositionCursor();
    const Rect at = field->CaretRect(caret);
    // Half the width goes to each side, which centres the bar on the gap between characters.
    const float half = field->CaretWidth / 2;
    context.AddQuad(rect, {{at.Min.X - half, at.Min.Y}, {at.Min.X + half, at.Max.Y}}, nullptr, whole,
                    field->CaretColor);
  }
}

}  // namespace engine
