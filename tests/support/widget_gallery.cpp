/*
 * Builds a complete screen of live controls in a World and returns pointers to the ones that tests
 * drive. Builder makes the objects, giving them a rectangle first and then images, labels and
 * controls. BuildWidgetGallery calls it from the canvas down to the page, two columns and the rows
 * in them. A control's parts are made before the control is wired to them, and starting values are
 * set last. The result holds plain pointers to objects in the World, so it is of use only while
 * those objects live.
 */
#include "support/widget_gallery.h"

#include <optional>
#include <string>

#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/size_fitter.h"
#include "support/player.h"

namespace testing_support {

using namespace engine;

namespace {

constexpr Color kDesk{0.13F, 0.10F, 0.08F, 1};
constexpr Color kPaper{0.93F, 0.88F, 0.78F, 1};
constexpr Color kControl{0.98F, 0.95F, 0.89F, 1};
constexpr Color kWell{0.84F, 0.77F, 0.64F, 1};
constexpr Color kInk{0.12F, 0.09F, 0.07F, 1};
constexpr Color kFaintInk{0.45F, 0.40F, 0.34F, 1};
constexpr Color kRust{0.76F, 0.25F, 0, 1};

// Keeps nothing but a reference to the World, which must outlive it. What it makes belongs to the
// object tree and stays when the builder goes.
class Builder {
 public:
  explicit Builder(World& world) : _world(world) {}

  // A null parent makes a root object, as for the gallery's canvas. The RectTransform is added
  // here because the other helpers fetch it and use it without a null check.
  Object& Make(const std::string& name, Object* parent) {
    Object& object = _world.CreateObject(name, parent);
    object.AddComponent<RectTransform>();
    return object;
  }

  // Covers its parent, less an inset on each side.
  Object& Stretched(const std::string& name, Object& parent, Edges inset = {}) {
    Object& object = Make(name, &parent);
    auto* rect = object.GetComponent<RectTransform>();
    rect->AnchorMin = {0, 0};
    rect->AnchorMax = {1, 1};
    // With the anchors at the parent's corners, SizeDelta is what the parent's size is changed by,
    // so insets go in as a negative sum. The position then shifts the centre by half the
    // difference between opposite insets. A left inset of 84 alone gives a width change of -84 and
    // a shift of 42, which moves the left edge by 84 and leaves the right edge in place.
    rect->SizeDelta = {-(inset.Left + inset.Right), -(inset.Top + inset.Bottom)};
    rect->AnchoredPosition = {(inset.Left - inset.Right) / 2, (inset.Bottom - inset.Top) / 2};
    return object;
  }

  // Of a size that a layout group gives it.
  Object& Sized(const std::string& name, Object& parent, Vec2 size) {
    Object& object = Make(name, &parent);
    object.GetComponent<RectTransform>()->SizeDelta = size;
    // The size is given twice: in the rectangle itself, and as the preferred size that a layout
    // group asks for when it arranges its children.
    auto* element = object.AddComponent<LayoutElement>();
    element->PreferredWidth = size.X;
    element->PreferredHeight = size.Y;
    return object;
  }

  // Returns the image so that the caller can stop it from catching the pointer or hand it to a
  // control as its graphic.
  static Image* Fill(Object& object, Color color) {
    auto* image = object.AddComponent<Image>();
    image->Tint = color;
    return image;
  }

  // The label is a child that covers its parent less the inset. It does not catch the pointer, so
  // a press on the words reaches the control beneath, and with markup off the text is shown
  // exactly as given.
  engine::Label* Text(Object& parent, const std::string& text, float size, Color color, bool centred = false,
                      Edges inset = {}) {
    Object& object = Stretched("Label", parent, inset);
    auto* label = object.AddComponent<engine::Label>();
    label->Text = text;
    label->Markup = false;
    label->Wrap = false;
    label->FontSize = size;
    label->Tint = color;
    label->Alignment = centred ? TextAlignment::MiddleCentre : TextAlignment::MiddleLeft;
    label->RaycastTarget = false;
    return label;
  }

  Object& Heading(Object& column, const std::string& text) {
    Object& object = Sized("Heading", column, {760, 44});
    Text(object, text, 34, kInk);
    return object;
  }

  // A row is itself an item of its column and a group for its own children. The default spacing
  // lets three buttons of 236 fit: 708 and two gaps of 24 make 756 of the 760.
  Object& Row(Object& column, float height, float spacing = 24) {
    Object& row = Sized("Row", column, {760, height});
    auto* group = row.AddComponent<HorizontalLayoutGroup>();
    group->Spacing = spacing;
    group->ChildAlignment = BoxAlignment::MiddleLeft;
    return row;
  }

  // The text becomes part of the object's name, which tells the buttons of one row apart in a
  // path.
  Button* MakeButton(Object& parent, const std::string& text, Vec2 size) {
    Object& object = Sized("Button " + text, parent, size);
    Fill(object, kControl);
    Text(object, text, 30, kInk, true);
    return object.AddComponent<Button>();
  }

  // A square box with a mark inside, and a label beside it when there is one.
  Toggle* MakeToggle(Object& parent, const std::string& text, Vec2 size) {
    // The box is 64 square, held to the middle of the left edge. The mark's inset of 16 leaves it
    // 32 square, and the label starts at 84, which is 20 past the box. Without text no label is
    // made, as in the grid.
    Object& object = Sized("Toggle " + text, parent, size);
    Object& box = Make("Box", &object);
    auto* boxRect = box.GetComponent<RectTransform>();
    boxRect->AnchorMin = boxRect->AnchorMax = {0, 0.5F};
    boxRect->Pivot = {0, 0.5F};
    boxRect->SizeDelta = {64, 64};
    Image* frame = Fill(box, kControl);
    Image* mark = Fill(Stretched("Mark", box, {16, 16, 16, 16}), kInk);
    mark->RaycastTarget = false;
    if (!text.empty()) Text(object, text, 30, kInk, false, {.Left = 84});
    // The whole row answers the pointer, not the box alone.
    Fill(object, {0, 0, 0, 0});
    // The toggle sits on the whole row, but its graphic is the box's frame, so changes of state
    // show on the box and not on the transparent image.
    auto* toggle = object.AddComponent<Toggle>();
    toggle->TargetGraphic = frame;
    toggle->Checkmark = mark;
    return toggle;
  }

 private:
  World& _world;
};

}  // namespace

WidgetGallery BuildWidgetGallery(World& world) {
  // The test player reads the labels and knows a control that is switched off.
  RegisterPressCheck<Selectable>([](const Selectable& control) -> std::optional<std::string> {
    // No value lets the press go ahead; a string refuses it and gives the reason.
    if (control.IsInteractable()) return std::nullopt;
    return "it is not interactable";
  });
  Builder make(world);
  WidgetGallery gallery;
  Object& top = make.Make("Gallery", nullptr);
  top.AddComponent<Canvas>();
  gallery.Canvas = &top;
  Builder::Fill(make.Stretched("Desk", top), kDesk);

  // The page, with two columns.
  Object& page = make.Stretched("Page", top, {80, 60, 80, 60});
  Builder::Fill(page, kPaper);
  // On a canvas of 1920 by 1080 the page is 1760 by 960. Less the padding that leaves 1620 by 860,
  // enough for two columns of 760 with a gap of 80, 1600 in all, and for their height of 840.
  auto* columns = page.AddComponent<HorizontalLayoutGroup>();
  columns->Padding = {.Left = 70, .Top = 50, .Right = 70, .Bottom = 50};
  columns->Spacing = 80;
  Object& left = make.Sized("Left", page, {760, 840});
  Object& right = make.Sized("Right", page, {760, 840});
  for (Object* column : {&left, &right}) column->AddComponent<VerticalLayoutGroup>()->Spacing = 22;

  // Buttons.
  make.Heading(left, "Buttons");
  Object& buttons = make.Row(left, 80);
  for (const char* text : {"Continue", "Options", "Locked"}) {
    gallery.Buttons.push_back(make.MakeButton(buttons, text, {236, 80}));
  }
  // The last button made is "Locked", so a new entry at the end of the list above would be the one
  // disabled instead.
  gallery.Buttons.back()->Interactable = false;

  // Toggles: three of a group, and one alone.
  make.Heading(left, "Toggles");
  Object& toggles = make.Row(left, 64);
  gallery.Group = toggles.AddComponent<ToggleGroup>();
  for (const char* text : {"Easy", "Story", "Hard"}) {
    Toggle* toggle = make.MakeToggle(toggles, text, {230, 64});
    // Each toggle joins the group before one of them is switched on below.
    toggle->Group = gallery.Group;
    gallery.Toggles.push_back(toggle);
  }
  // Index 1 is "Story", the only one of the three that is switched on here.
  gallery.Toggles[1]->IsOn = true;
  Object& loneRow = make.Row(left, 64);
  gallery.Lone = make.MakeToggle(loneRow, "Subtitles in cutscenes", {560, 64});
  gallery.Lone->IsOn = true;

  // A slider: a track, a fill from its start, and a handle, each in an area inset by half the handle.
  make.Heading(left, "Slider");
  Object& sliderRow = make.Row(left, 64);
  Object& slider = make.Sized("Volume", sliderRow, {600, 64});
  // Insets of 24 above and below leave a bar 16 high in a slider of 64. The fill's area has the
  // same insets, so the fill lies exactly over the track.
  Builder::Fill(make.Stretched("Track", slider, {0, 24, 0, 24}), kWell);
  Object& fillArea = make.Stretched("Fill Area", slider, {0, 24, 0, 24});
  Object& fill = make.Stretched("Fill", fillArea);
  Builder::Fill(fill, kInk);
  // The handle is 40 wide, so insets of 20 keep it inside the slider even when its centre is at
  // either end of this area.
  Object& handleArea = make.Stretched("Handle Area", slider, {20, 0, 20, 0});
  Object& handle = make.Make("Handle", &handleArea);
  handle.GetComponent<RectTransform>()->AnchorMin = {0, 0};
  handle.GetComponent<RectTransform>()->AnchorMax = {0, 1};
  handle.GetComponent<RectTransform>()->SizeDelta = {40, 0};
  Image* knob = Builder::Fill(handle, kControl);
  gallery.Volume = slider.AddComponent<Slider>();
  gallery.Volume->FillRect = fill.GetComponent<RectTransform>();
  gallery.Volume->HandleRect = handle.GetComponent<RectTransform>();
  gallery.Volume->TargetGraphic = knob;
  gallery.Volume->Value = 0.65F;
  // This number is plain text that matches the starting value of 0.65. Nothing here ties it to the
  // slider, so the two are changed together.
  make.Text(make.Sized("Value", sliderRow, {120, 64}), "65", 30, kInk);

  // A dropdown, with its list's template below it.
  make.Heading(left, "Dropdown");
  Object& dropdownRow = make.Row(left, 72);
  Object& dropdown = make.Sized("Resolution", dropdownRow, {600, 72});
  Builder::Fill(dropdown, kControl);
  engine::Label* caption = make.Text(dropdown, "", 30, kInk, false, {.Left = 24, .Right = 80});
  // The insets leave an arrow mark 24 by 20, starting 52 from the right edge, within the 80 that
  // the caption keeps free. It lets the pointer through to the dropdown.
  Builder::Fill(make.Stretched("Arrow", dropdown, {548, 26, 28, 26}), kInk)->RaycastTarget = false;
  Object& list = make.Make("Template", &dropdown);
  auto* listRect = list.GetComponent<RectTransform>();
  // Anchored to the dropdown's bottom edge with its pivot at the top, the list takes the
  // dropdown's width and hangs 300 down, after a gap of 6.
  listRect->AnchorMin = {0, 0};
  listRect->AnchorMax = {1, 0};
  listRect->Pivot = {0.5F, 1};
  listRect->SizeDelta = {0, 300};
  listRect->AnchoredPosition = {0, -6};
  Builder::Fill(list, kWell);
  Object& viewport = make.Stretched("Viewport", list, {6, 6, 6, 6});
  viewport.AddComponent<RectMask>();
  Object& content = make.Make("Content", &viewport);
  auto* contentRect = content.GetComponent<RectTransform>();
  // The content is pinned to the top of the viewport, so added height extends it downwards.
  contentRect->AnchorMin = {0, 1};
  contentRect->AnchorMax = {1, 1};
  contentRect->Pivot = {0.5F, 1};
  contentRect->SizeDelta = {0, 72};
  auto* listScroll = list.AddComponent<ScrollView>();
  listScroll->Content = contentRect;
  listScroll->Viewport = viewport.GetComponent<RectTransform>();
  listScroll->Horizontal = false;
  Object& item = make.Make("Item", &content);
  auto* itemRect = item.GetComponent<RectTransform>();
  itemRect->AnchorMin = {0, 1};
  itemRect->AnchorMax = {1, 1};
  itemRect->Pivot = {0.5F, 1};
  itemRect->SizeDelta = {0, 72};
  Builder::Fill(item, kControl);
  // An item is 588 wide, the dropdown's 600 less 6 on each side, so the tick comes out 20 by 20.
  // It ends at 40, clear of the item's label at 56.
  Image* tick = Builder::Fill(make.Stretched("Tick", item, {20, 26, 548, 26}), kRust);
  tick->RaycastTarget = false;
  engine::Label* itemLabel = make.Text(item, "", 30, kInk, false, {.Left = 56});
  auto* itemToggle = item.AddComponent<Toggle>();
  itemToggle->Checkmark = tick;
  // The template is only a pattern for the list, so it is switched off once its parts are
  // complete.
  list.SetActive(false);
  gallery.Choice = dropdown.AddComponent<Dropdown>();
  gallery.Choice->Template = listRect;
  gallery.Choice->CaptionText = caption;
  gallery.Choice->ItemText = itemLabel;
  // The options come before the value, which is an index into them: 3 is "1920 x 1080". Six items
  // of 72 need 432, more than the 288 that the viewport shows, so the open list has something to
  // scroll.
  gallery.Choice->Options = {"960 x 540", "1280 x 720", "1600 x 900", "1920 x 1080", "2560 x 1440", "3840 x 2160"};
  gallery.Choice->Value = 3;

  // A name field.
  make.Heading(left, "Name");
  Object& nameRow = make.Row(left, 72);
  Object& field = make.Sized("Name", nameRow, {600, 72});
  Builder::Fill(field, kControl);
  engine::Label* typed = make.Text(field, "", 30, kInk, false, {.Left = 24, .Right = 24});
  // The hint has the same insets and size as the typed text, so the two start at the same place.
  engine::Label* hint = make.Text(field, "Your name", 30, kFaintInk, false, {.Left = 24, .Right = 24});
  gallery.Name = field.AddComponent<TextField>();
  gallery.Name->TextLabel = typed;
  gallery.Name->Placeholder = &hint->GetObject();
  gallery.Name->CharacterLimit = 24;
  gallery.Name->ContentType = TextContentType::Name;

  // A scroll view of rows, laid out and fitted, with a scrollbar beside it.
  make.Heading(right, "Scroll view");
  Object& scroll = make.Sized("Chapters", right, {760, 430});
  Builder::Fill(scroll, kWell);
  // The right inset of 56 holds the scrollbar: 8 from the edge, 40 for the bar and 8 between it
  // and the rows.
  Object& rowsView = make.Stretched("Viewport", scroll, {8, 8, 56, 8});
  rowsView.AddComponent<RectMask>();
  Object& rows = make.Make("Content", &rowsView);
  auto* rowsRect = rows.GetComponent<RectTransform>();
  rowsRect->AnchorMin = {0, 1};
  rowsRect->AnchorMax = {1, 1};
  rowsRect->Pivot = {0.5F, 1};
  // The height starts at zero because the fitter below sets it from the rows. Twelve of 72 with
  // eleven gaps of 8 come to 952, against a viewport of 414, so the list scrolls.
  rowsRect->SizeDelta = {0, 0};
  auto* rowsGroup = rows.AddComponent<VerticalLayoutGroup>();
  rowsGroup->Spacing = 8;
  // Rows prefer 688, while the viewport is 696 wide; expanding them fills the difference.
  rowsGroup->ChildForceExpandWidth = true;
  rows.AddComponent<ContentSizeFitter>()->VerticalFit = FitMode::PreferredSize;
  const char* chapters[] = {"The mill in winter",   "A letter from the south", "Ice on the river",
                            "The miller's debt",    "A stranger at the inn",   "The burnt bridge",
                            "Spring comes late",    "The fair at Osk",         "An old quarrel",
                            "Smoke over the hills", "The long road",           "Home"};
  for (const char* chapter : chapters) {
    Object& row = make.Sized(chapter, rows, {688, 72});
    Builder::Fill(row, kControl);
    make.Text(row, chapter, 30, kInk, false, {.Left = 24});
    gallery.Rows.push_back(row.AddComponent<Button>());
  }
  Object& bar = make.Make("Scrollbar", &scroll);
  auto* barRect = bar.GetComponent<RectTransform>();
  barRect->AnchorMin = {1, 0};
  barRect->AnchorMax = {1, 1};
  barRect->Pivot = {1, 0.5F};
  // The bar is as high as its parent less 16, which gives 414, the same as the viewport beside it.
  barRect->SizeDelta = {40, -16};
  barRect->AnchoredPosition = {-8, 0};
  Builder::Fill(bar, kPaper);
  Object& slide = make.Stretched("Sliding Area", bar, {4, 4, 4, 4});
  Object& thumb = make.Stretched("Handle", slide);
  Image* thumbImage = Builder::Fill(thumb, kFaintInk);
  gallery.ListScrollbar = bar.AddComponent<Scrollbar>();
  gallery.ListScrollbar->HandleRect = thumb.GetComponent<RectTransform>();
  gallery.ListScrollbar->TargetGraphic = thumbImage;
  gallery.List = scroll.AddComponent<ScrollView>();
  gallery.List->Content = rowsRect;
  gallery.List->Viewport = rowsView.GetComponent<RectTransform>();
  gallery.List->Horizontal = false;
  gallery.List->VerticalScrollbar = gallery.ListScrollbar;

  // A grid of toggles.
  make.Heading(right, "Grid");
  Object& grid = make.Sized("Grid", right, {760, 140});
  // Nine cells of 64 with eight gaps of 12 take 672 of the 760, and two rows with one gap take
  // exactly the 140 of height. More than 18 toggles would need a taller grid.
  auto* cells = grid.AddComponent<GridLayoutGroup>();
  cells->CellSize = {64, 64};
  cells->Spacing = {12, 12};
  cells->Constraint = GridConstraint::FixedColumnCount;
  cells->ConstraintCount = 9;
  for (int i = 0; i < 18; ++i) {
    Toggle* cell = make.MakeToggle(grid, "", {64, 64});
    // Cells 0, 3, 6 and so on start switched on. As 9 is a multiple of 3, the same columns are on
    // in both rows.
    cell->IsOn = i % 3 == 0;
    gallery.Grid.push_back(cell);
  }
  return gallery;
}

}  // namespace testing_support
