/*
 * Reads animation clips from content values and plays them back: tracks of keys that move a
 * described field of a component, and events that come at a time. Reading goes from clip to track
 * to target to key, because a key's value can be read only once the target has given the track its
 * kind and part. Faults gather in the ReadContext while reading goes on, and the asset reader
 * throws for them at the end. In play, LocalTime maps a running time into the clip, Sample gives
 * up to four floats for it, Write puts them into the component and EventsPassed lists the events
 * between two times.
 */
#include "engine/animation/animation_clip.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <typeindex>
#include <utility>

#include "engine/base/geometry.h"
#include "engine/world/component.h"
#include "engine/world/object_builder.h"

namespace engine {
namespace {

// Falls back on the enclosing value, so that a fault in a value without a place of its own can
// still point near it.
const SourcePlace& PlaceOf(const Value& value, const Value& around) {
  return value.Place().IsKnown() ? value.Place() : around.Place();
}

// Reports every entry of a record that is not among those allowed.
void ReportUnknownEntries(const Value& record, std::initializer_list<std::string_view> allowed, std::string_view what,
                          ReadContext& context) {
  // Unknown entries are reported without stopping the read, so a misspelt name and the faults of
  // the known entries come out in one pass.
  for (const auto& [key, item] : record.AsRecord()) {
    if (std::ranges::find(allowed, key) == allowed.end()) {
      const ReadContext::Scope scope(context, "." + key, PlaceOf(item, record));
      context.Report(fmt::format("{} has no entry {}", what, key));
    }
  }
}

// Takes null straight from Find and reports it as missing, so a caller with an optional entry must
// test for it first. The target stays untouched when the result is false.
bool ReadNumber(const Value* value, float& target, std::string_view what, ReadContext& context) {
  if (value == nullptr) {
    context.Report(fmt::format("{} is missing", what));
    return false;
  }
  if (!value->IsNumber()) {
    detail::ReportWrongKind(context, fmt::format("{} as a number", what), *value);
    return false;
  }
  target = static_cast<float>(value->AsNumber());
  return true;
}

// Ties a field's C++ type to its track kind. A letter's place in Parts is the part's index, so "b"
// of "rgba" is 2; empty Parts mean that the field cannot be split.
struct KindOfField {
  std::type_index Type;
  TrackKind Kind;
  std::string_view Parts;
};

// The described fields that a track can move, and the names of their parts.
const KindOfField* KindFor(std::type_index type) {
  static const std::array<KindOfField, 5> kKinds{{
      {typeid(float), TrackKind::Number, ""},
      {typeid(Vec2), TrackKind::Point, "xy"},
      {typeid(Color), TrackKind::Colour, "rgba"},
      {typeid(bool), TrackKind::Truth, ""},
      {typeid(int), TrackKind::Whole, ""},
  }};
  const auto found = std::ranges::find(kKinds, type, &KindOfField::Type);
  return found != kKinds.end() ? &*found : nullptr;
}

// Reads a key's value as the track's kind, through the field types that content loading uses for the same fields.
bool ReadKeyValue(const AnimationTrack& track, const Value& value, TrackSample& sample, ReadContext& context) {
  // Success is judged by the context: the value was read well if no fault has been added since
  // this count.
  const std::size_t faults = context.Faults().size();
  // A part is one number even when the field is a point or a colour, and it goes into slot 0,
  // where Write looks for it: 1.5 for "Scale.x" is kept as { 1.5, 0, 0, 0 }.
  if (track.Part >= 0 || track.Kind == TrackKind::Number) {
    float number = 0;
    FieldTypeOf<float>().Read(value, &number, context);
    sample = {number, 0, 0, 0};
  } else if (track.Kind == TrackKind::Point) {
    Vec2 point;
    FieldTypeOf<Vec2>().Read(value, &point, context);
    sample = {point.X, point.Y, 0, 0};
  } else if (track.Kind == TrackKind::Colour) {
    Color color;
    FieldTypeOf<Color>().Read(value, &color, context);
    sample = {color.R, color.G, color.B, color.A};
  } else if (track.Kind == TrackKind::Truth) {
    bool truth = false;
    FieldTypeOf<bool>().Read(value, &truth, context);
    sample = {truth ? 1.0F : 0.0F, 0, 0, 0};
  } else {
    int whole = 0;
    FieldTypeOf<int>().Read(value, &whole, context);
    sample = {static_cast<float>(whole), 0, 0, 0};
  }
  return context.Faults().size() == faults;
}

bool ReadEasing(const Value& value, Easing& easing, ReadContext& context) {
  const EnumDescription& members = EnumOf<Easing>();
  // A value that is not text gives null here too, so it gets the same report, with the list of
  // easings, as an unknown name.
  const EnumDescription::Member* member = value.IsText() ? members.Find(value.AsText(), /*ignoreCase=*/true) : nullptr;
  if (member == nullptr) {
    std::string names;
    for (const auto& each : members.Members()) names += (names.empty() ? "" : ", ") + each.Name;
    context.Report(fmt::format("{} is no easing; there are {}", value.ToString(), names));
    return false;
  }
  easing = static_cast<Easing>(member->Value);
  return true;
}

// A key is { time, value, easing } or { time = t, value = v, ease = "OutQuad", tangents = { in, out } }.
void ReadKey(const Value& entry, AnimationTrack& track, ReadContext& context) {
  // The key is filled piece by piece and joins the track only if all of it is good. Reading goes
  // on after a fault, so that one pass reports as many as it can.
  Keyframe key;
  const Value* time = nullptr;
  const Value* value = nullptr;
  const Value* ease = nullptr;
  const Value* tangents = nullptr;
  // The short form holds two or three items and has no room for tangents; those need the record
  // form.
  if (entry.IsList() && entry.AsList().size() >= 2 && entry.AsList().size() <= 3) {
    const Value::List& items = entry.AsList();
    time = &items[0];
    value = &items[1];
    if (items.size() == 3) ease = &items[2];
  } else if (entry.IsRecord()) {
    ReportUnknownEntries(entry, {"time", "value", "ease", "tangents"}, "a key", context);
    time = entry.Find("time");
    value = entry.Find("value");
    ease = entry.Find("ease");
    tangents = entry.Find("tangents");
  } else {
    return detail::ReportWrongKind(context, "a key { time, value, easing }", entry);
  }
  bool good = ReadNumber(time, key.Time, "its time", context);
  if (good && key.Time < 0) {
    context.Report("a key's time cannot be before 0");
    good = false;
  }
  if (value == nullptr) {
    context.Report("a key needs its value");
    good = false;
  } else {
    // The call stands before `good &&` so that it still runs, and reports its faults, when the
    // time was already bad. The easing below is read the same way.
    good = ReadKeyValue(track, *value, key.Value, context) && good;
  }
  if (ease != nullptr) good = ReadEasing(*ease, key.Ease, context) && good;
  if (tangents != nullptr) {
    const Value::List* slopes = detail::ListOf(*tangents);
    // Width looks at the part, so one channel of a colour passes this test where the whole colour,
    // with four numbers, does not.
    if (track.Width() != 1 || !track.Interpolates()) {
      context.Report("only a track of single numbers can have tangents");
      good = false;
    } else if (slopes == nullptr || slopes->size() != 2 || !(*slopes)[0].IsNumber() || !(*slopes)[1].IsNumber()) {
      detail::ReportWrongKind(context, "tangents { in, out }", *tangents);
      good = false;
    } else {
      // The slopes are kept whatever the easing is, but Sample uses them only between keys whose
      // later one has the easing Curve.
      key.InSlope = static_cast<float>((*slopes)[0].AsNumber());
      key.OutSlope = static_cast<float>((*slopes)[1].AsNumber());
    }
  }
  if (!good) return;
  // Sample searches the keys by halving, which needs them in order. Equal times are allowed and
  // make a jump. The comparison is with the last key accepted: after 0 and 2, a key at 1 is
  // refused, and so is a following one at 1.5.
  if (!track.Keys.empty() && key.Time < track.Keys.back().Time) {
    context.Report(
        fmt::format("the key at {} comes after one at {}; keys go in order of time", key.Time, track.Keys.back().Time));
    return;
  }
  track.Keys.push_back(key);
}

// Finds the component type and field that a track names; false when it cannot be animated.
bool ReadTarget(const Value& record, AnimationTrack& track, ReadContext& context) {
  const Value* path = record.Find("path");
  if (path != nullptr && !path->IsText()) detail::ReportWrongKind(context, "a path to an object", *path);
  if (path != nullptr && path->IsText()) track.Path = path->AsText();
  // A path of "." and no path at all both end as the empty path, so later code has one form to
  // handle. ReadEvents does the same for events.
  if (track.Path == ".") track.Path.clear();

  const Value* component = record.Find("component");
  const Value* field = record.Find("field");
  if (component == nullptr || !component->IsText()) {
    context.Report("a track needs its component, by the name of its type");
    return false;
  }
  if (field == nullptr || !field->IsText()) {
    context.Report("a track needs its field, as \"Alpha\" or \"Scale.x\"");
    return false;
  }
  track.Type = ComponentTypes::Find(component->AsText());
  if (track.Type == nullptr) {
    const ReadContext::Scope scope(context, ".component", PlaceOf(*component, record));
    context.Report(fmt::format("there is no component {}", component->AsText()));
    return false;
  }
  const ReadContext::Scope scope(context, ".field", PlaceOf(*field, record));
  track.FieldName = field->AsText();
  const std::size_t dot = track.FieldName.find('.');
  // "Scale.x" gives the base "Scale". Without a dot the position is npos, and substr then takes
  // the whole name.
  const std::string base = track.FieldName.substr(0, dot);
  track.Field = track.Type->FindField(base);
  if (track.Field == nullptr) {
    context.Report(fmt::format("{} has no field {}", track.Type->Name(), base));
    return false;
  }
  const KindOfField* kind = KindFor(track.Field->Type->Type());
  if (kind == nullptr) {
    context.Report(
        fmt::format("{}.{} is {}, which cannot be animated", track.Type->Name(), base, track.Field->Type->Name()));
    return false;
  }
  track.Kind = kind->Kind;
  if (dot != std::string::npos) {
    const std::string part = track.FieldName.substr(dot + 1);
    // A part is one letter in either case, so "Scale.X" and "Scale.x" both give 0. An empty part,
    // as in "Scale.", or one of several letters is refused, as is any part of a field whose Parts
    // are empty.
    const std::size_t index =
        part.size() == 1 ? kind->Parts.find(static_cast<char>(std::tolower(part[0]))) : std::string_view::npos;
    if (index == std::string_view::npos) {
      context.Report(fmt::format("{}.{} has no part {}", track.Type->Name(), base, part));
      return false;
    }
    track.Part = static_cast<int>(index);
  }
  return true;
}

void ReadTrack(const Value& record, AnimationClip& clip, ReadContext& context) {
  if (!record.IsRecord()) return detail::ReportWrongKind(context, "a track { component, field, keys }", record);
  ReportUnknownEntries(record, {"path", "component", "field", "keys"}, "a track", context);
  AnimationTrack track;
  // The result is held back instead of returning at once, so that a missing or empty key list is
  // reported along with a bad target.
  const bool targetFound = ReadTarget(record, track, context);
  const Value* keys = record.Find("keys");
  const Value::List* list = keys != nullptr ? detail::ListOf(*keys) : nullptr;
  if (list == nullptr || list->empty()) {
    if (keys != nullptr && list == nullptr) {
      detail::ReportWrongKind(context, "a list of keys", *keys);
    } else {
      context.Report("a track needs at least one key");
    }
    return;
  }
  // The keys of a track whose field is unknown cannot be read: their kind is not known.
  if (!targetFound) return;
  const ReadContext::Scope scope(context, ".keys", PlaceOf(*keys, record));
  std::size_t index = 0;
  for (const Value& key : *list) {
    // The index is raised before it is used, so places in reports count from 1.
    const ReadContext::Scope keyScope(context, fmt::format("[{}]", ++index), key.Place());
    ReadKey(key, track, context);
  }
  // The track is added even if some or all of its keys were refused. Keys can thus be empty, which
  // Sample and the length in Read both allow for.
  clip.Tracks.push_back(std::move(track));
}

void ReadEvents(const Value& value, AnimationClip& clip, ReadContext& context) {
  const Value::List* list = detail::ListOf(value);
  if (list == nullptr) return detail::ReportWrongKind(context, "a list of events { time, method, args }", value);
  // An event is a call, as bindings write it, with its time beside it.
  Value::List calls;
  // Runs beside `calls` with one entry for each, also for an entry that is no record, which keeps
  // time 0. The bindings are later matched to their times by index, so neither list may skip an
  // entry.
  std::vector<float> times;
  std::size_t index = 0;
  for (const Value& entry : *list) {
    ++index;
    float time = 0;
    if (entry.IsRecord()) {
      const ReadContext::Scope scope(context, fmt::format("[{}]", index), entry.Place());
      Value::Record rest;
      // The time is taken out because the rest is handed to the reader of bindings as a plain
      // call.
      for (const auto& item : entry.AsRecord()) {
        if (item.first != "time") rest.push_back(item);
      }
      if (ReadNumber(entry.Find("time"), time, "its time", context) && time < 0) {
        context.Report("an event's time cannot be before 0");
      }
      Value call(std::move(rest));
      // The rebuilt value has no place of its own, so it takes the entry's for later reports.
      call.SetPlace(entry.Place());
      calls.push_back(std::move(call));
    } else {
      calls.push_back(entry);
    }
    times.push_back(time);
  }
  std::vector<Binding> bindings;
  std::vector<std::string> paths;
  Value callList(std::move(calls));
  callList.SetPlace(value.Place());
  detail::ReadBindings(callList, bindings, context, &paths);
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    // A binding without a method makes no event. It is passed over here and not removed from the
    // list, which would shift the indices shared with times and paths.
    if (bindings[i].Method.empty()) continue;
    clip.Events.push_back({times[i], paths[i] == "." ? std::string() : paths[i], std::move(bindings[i])});
  }
  // Events may be written in any order, unlike keys. The stable sort keeps those with the same
  // time in the order written.
  std::ranges::stable_sort(clip.Events, {}, &AnimationEvent::Time);
}

}  // namespace

namespace detail {

// An empty record counts as an empty list, since nothing in it shows which was meant. Null means
// that the value is no list. The pointer may lead into the value, so it must not outlive it.
const Value::List* ListOf(const Value& value) {
  static const Value::List kEmpty;
  if (value.IsList()) return &value.AsList();
  if (value.IsRecord() && value.AsRecord().empty()) return &kEmpty;
  return nullptr;
}

}  // namespace detail

// ---- AnimationTrack

int AnimationTrack::Width() const {
  // A part outweighs the kind: one channel of a colour has width 1, the whole colour 4.
  if (Part >= 0) return 1;
  if (Kind == TrackKind::Point) return 2;
  if (Kind == TrackKind::Colour) return 4;
  return 1;
}

TrackSample AnimationTrack::Sample(float time) const {
  if (Keys.empty()) return {};
  // Before the first key and after the last, the nearest value holds. These two tests also ensure
  // that the search below finds a key that has another before it.
  if (time <= Keys.front().Time) return Keys.front().Value;
  if (time >= Keys.back().Time) return Keys.back().Value;
  // Finds the first key later than the time. With keys at 0, 1 and 3, time 1 lies between 1 and 3;
  // with two keys at 1, the second is the starting one, so the jump has happened by then.
  const auto next = std::ranges::upper_bound(Keys, time, {}, &Keyframe::Time);
  const Keyframe& to = *next;
  const Keyframe& from = *(next - 1);
  // The later key's easing rules the stretch that leads to it. With Step the earlier value holds
  // until the later key's time is reached.
  if (!Interpolates() || to.Ease == Easing::Step) return from.Value;
  const float span = to.Time - from.Time;
  // The span is above 0, because the later key lies strictly after the time and the earlier one
  // does not. For keys at 1 and 3, time 1.5 gives 0.25; if the easing leaves that as it is, values
  // 10 and 20 blend to 12.5.
  const float fraction = (time - from.Time) / span;
  TrackSample sample{};
  if (to.Ease == Easing::Curve) {
    // The curve leaves the earlier key by its OutSlope and reaches the later one by its InSlope.
    sample[0] = Hermite(from.Value[0], to.Value[0], from.OutSlope, to.InSlope, span, fraction);
    return sample;
  }
  const float eased = Ease(to.Ease, fraction);
  for (std::size_t i = 0; i < sample.size(); ++i)
    sample.at(i) = from.Value.at(i) + (to.Value.at(i) - from.Value.at(i)) * eased;
  return sample;
}

void AnimationTrack::Write(Component& component, const TrackSample& sample) const {
  // The component must be of the track's Type, and Type and Field must have been found by
  // ReadTarget: the field is reached through an untyped pointer, and its C++ type is chosen by
  // Kind alone.
  void* owner = Type->Owner(&component);
  switch (Kind) {
    case TrackKind::Number:
      *Field->In<float>(owner) = sample[0];
      break;
    case TrackKind::Point: {
      Vec2& point = *Field->In<Vec2>(owner);
      // With a part, the other number keeps what the component holds, so separate tracks can move
      // x and y. Colours work the same way.
      if (Part < 0) {
        point = {sample[0], sample[1]};
      } else {
        point[Part] = sample[0];
      }
      break;
    }
    case TrackKind::Colour: {
      Color& color = *Field->In<Color>(owner);
      // The order must match the letters "rgba" in KindFor, since Part is an index into both.
      std::array<float*, 4> channels{&color.R, &color.G, &color.B, &color.A};
      if (Part < 0) {
        color = {sample[0], sample[1], sample[2], sample[3]};
      } else {
        *channels.at(static_cast<std::size_t>(Part)) = sample[0];
      }
      break;
    }
    case TrackKind::Truth:
      *Field->In<bool>(owner) = sample[0] >= 0.5F;
      break;
    // Blended values are rounded to the nearest whole number, with halves away from zero: 2.5
    // gives 3 and -2.5 gives -3.
    case TrackKind::Whole:
      *Field->In<int>(owner) = static_cast<int>(std::lround(sample[0]));
      break;
  }
}

// ---- AnimationClip

std::shared_ptr<const AnimationClip> AnimationClip::Read(const Value& value, ReadContext& context) {
  auto clip = std::make_shared<AnimationClip>();
  if (!value.IsRecord()) {
    detail::ReportWrongKind(context, "a clip { length, loop, tracks, events }", value);
    // A value of the wrong kind still gives an empty clip, not null; the fault is in the context.
    return clip;
  }
  const ReadContext::Scope scope(context, "", value.Place());
  ReportUnknownEntries(value, {"length", "loop", "tracks", "events"}, "a clip", context);
  if (const Value* loop = value.Find("loop")) {
    const ReadContext::Scope entry(context, ".loop", PlaceOf(*loop, value));
    FieldTypeOf<bool>().Read(*loop, &clip->Loop, context);
  }
  if (const Value* tracks = value.Find("tracks")) {
    const ReadContext::Scope entry(context, ".tracks", PlaceOf(*tracks, value));
    if (const Value::List* list = detail::ListOf(*tracks)) {
      std::size_t index = 0;
      for (const Value& track : *list) {
        const ReadContext::Scope item(context, fmt::format("[{}]", ++index), track.Place());
        ReadTrack(track, *clip, context);
      }
    } else {
      detail::ReportWrongKind(context, "a list of tracks", *tracks);
    }
  }
  if (const Value* events = value.Find("events")) {
    const ReadContext::Scope entry(context, ".events", PlaceOf(*events, value));
    ReadEvents(*events, *clip, context);
  }
  // Without a written length, the clip lasts until its latest key or event: keys up to 2 and an
  // event at 2.5 give 2.5. A good written length replaces this even when it is shorter, and a
  // faulty one leaves it standing.
  float last = 0;
  for (const AnimationTrack& track : clip->Tracks) {
    if (!track.Keys.empty()) last = std::max(last, track.Keys.back().Time);
  }
  for (const AnimationEvent& event : clip->Events) last = std::max(last, event.Time);
  clip->Length = last;
  if (const Value* length = value.Find("length")) {
    const ReadContext::Scope entry(context, ".length", PlaceOf(*length, value));
    float written = 0;
    if (ReadNumber(length, written, "the length", context)) {
      if (written < 0) {
        context.Report("a clip's length cannot be below 0");
      } else {
        clip->Length = written;
      }
    }
  }
  return clip;
}

float AnimationClip::LocalTime(double time) const {
  // With a length of 3, time 7.5 gives 1.5 and time 3 starts again at 0. Negative times are raised
  // to 0 first, as fmod would keep their sign. Loops() must not hold for a length of 0, by which
  // this and EventsPassed would divide.
  if (Loops()) return static_cast<float>(std::fmod(std::max(0.0, time), static_cast<double>(Length)));
  return static_cast<float>(std::clamp(time, 0.0, static_cast<double>(Length)));
}

// The span leaves out `from` and takes in `to`, so steps that each begin where the last ended do
// not give an event twice. The first step needs includeFrom, or an event at its very start would
// be missed.
std::vector<const AnimationEvent*> AnimationClip::EventsPassed(double from, double to, bool includeFrom) const {
  std::vector<std::pair<double, const AnimationEvent*>> passed;
  if (!Loops()) {
    // Both ends are held within the clip, so once play is past the end the span is empty, and an
    // event later than a shorter written length does not come.
    const double low = std::clamp(from, 0.0, static_cast<double>(Length));
    const double high = std::clamp(to, 0.0, static_cast<double>(Length));
    for (const AnimationEvent& event : Events) {
      const double time = event.Time;
      if ((time > low || (includeFrom && time >= low)) && time <= high) passed.emplace_back(time, &event);
    }
  } else {
    const double length = Length;
    for (const AnimationEvent& event : Events) {
      // The first time this event comes at or after `from`, counting loops.
      double when = event.Time + std::ceil((from - event.Time) / length) * length;
      // Rounding in the division can leave the result just short of `from`; one more loop puts it
      // right.
      if (when < from) when += length;
      // An event exactly at `from` belongs to the step before. With length 4, an event at 1 and
      // `from` 5, the formula gives 5, and this moves it on to 9.
      if (!includeFrom && when <= from) when += length;
      // Only the first coming is tested, so an event is given at most once per call, even if the
      // span covers several loops.
      if (when <= to) passed.emplace_back(when, &event);
    }
  }
  // Sorted by running time, because a span over the loop's end turns the clip's order round: with
  // length 4, from 3.5 to 5, an event at 3.8 comes before one at 0.5, which falls at 4.5.
  std::ranges::stable_sort(passed, {}, &std::pair<double, const AnimationEvent*>::first);
  std::vector<const AnimationEvent*> events;
  events.reserve(passed.size());
  // The pointers lead into the clip's own Events, so the clip must outlive the list.
  for (const auto& each : passed) events.push_back(each.second);
  return events;
}

std::shared_ptr<const AnimationClip> AssetReader<AnimationClip>::Read(Assets& assets, const AssetEntry& entry) {
  ReadContext context;
  context.SetService(&assets);
  auto clip = AnimationClip::Read(ReadRecordFile(assets.Files(), entry.Path), context);
  // Thrown after the whole file is read, so the author sees its faults together and a faulty clip
  // is not handed out as an asset.
  context.ThrowIfFaulty();
  return clip;
}

}  // namespace engine
