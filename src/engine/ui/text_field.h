#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/label.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/world/event.h"

namespace engine {

// Name capitalises each word and keeps to letters, spaces, hyphens and apostrophes.
VOSTEL_ENUM(TextContentType, Standard, Name)

// A line of text the player types. Selected, it is edited: it asks the host for the platform's text input (with
// the on-screen keyboard where there is one), shows a caret, and takes typed text, keys and an input method's
// composition, which shows underlined where it will go until it is committed. Enter submits and ends the editing,
// Escape ends it and puts back the text it began with; leaving the field ends it too. Its label shows the text,
// and its placeholder is shown while there is none.
class TextField : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ITextInputHandler {
 public:
  std::string Text;
  // Shows the text, never read as markup.
  Handle<Label> TextLabel;
  Handle<Object> Placeholder;
  // Characters at most; 0 for no limit.
  int CharacterLimit = 0;
  TextContentType ContentType = TextContentType::Standard;
  bool ReadOnly = false;
  Color CaretColor{0.1F, 0.08F, 0.06F, 1};
  float CaretWidth = 3;
  // Seconds the caret is shown, then hidden, while editing; 0 keeps it shown.
  float CaretBlinkTime = 0.5F;
  Color SelectionColor{0.76F, 0.25F, 0, 0.3F};
  Event<std::string> OnValueChanged;
  Event<std::string> OnEndEdit;
  // "OnSubmit" to content; the name is taken in C++ by the submit of navigation.
  Event<std::string> OnSubmitText;

  TextField();
  ~TextField() override;
  static void Describe(TypeBuilder<TextField>& type);

  // Sets the text as code or content would, kept to the limit and the content type.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  bool IsEditing() const { return _editing; }
  void BeginEdit();
  void EndEdit();

  // Byte offsets into Text.
  std::size_t Caret() const { return _caret; }
  std::size_t SelectionStart() const { return std::min(_anchor, _caret); }
  std::size_t SelectionEnd() const { return std::max(_anchor, _caret); }
  const std::string& Composition() const { return _composition; }
  // Where the input method's cursor stands in the composition, in bytes.
  std::size_t CompositionCursor() const { return _compositionCursor; }
  // Text with the composition where it will go, as the label shows it.
  std::string ShownText() const;
  // Whether the caret is drawn now, as it blinks.
  bool IsCaretVisible() const;
  // The gap before a byte offset of the shown text, in the label's own space: a rectangle of no width at its x,
  // from the bottom to the top of the line. The label shows one line.
  Rect CaretRect(std::size_t offset);

  void OnSelect() override;
  void OnDeselect() override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnMove(MoveDirection direction) override;
  void OnSubmit() override;
  void OnTextInput(const std::string& text) override;
  void OnComposition(const std::string& text, int cursor) override;
  void OnKey(int key, int modifiers) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  std::string Filter(const std::string& text) const;
  void Insert(const std::string& text);
  void DeleteSelection();
  void Changed();
  void ShowText();
  void MoveCaret(std::size_t to, bool extend);
  void RestartBlink();
  void AddMarks();

  bool _editing = false;
  std::size_t _caret = 0;
  std::size_t _anchor = 0;
  std::string _composition;
  std::size_t _compositionCursor = 0;
  std::string _before;
  std::string _shown;
  bool _shownOnce = false;
  double _blinkFrom = 0;
  std::int64_t _endedInFrame = -1;
  // Measures the text before a gap, as the label would set it.
  std::unique_ptr<TextLayout> _measure;
};

// Draws a text field's caret, selection and the underline of a composition over its label, in the label's own
// space; a text field adds it to its label's object.
class TextFieldMarks : public Graphic {
 public:
  Handle<TextField> Field;

  static void Describe(TypeBuilder<TextFieldMarks>& type) { type.Base<Graphic>(); }

  void Draw(DrawContext& context) override;
};

namespace detail {
// The byte offset of the character before or after one in UTF-8 text.
std::size_t PreviousCharacter(const std::string& text, std::size_t offset);
std::size_t NextCharacter(const std::string& text, std::size_t offset);
std::size_t CharacterCount(const std::string& text);
}  // namespace detail

}  // namespace engine
