#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/content/assets.h"
#include "engine/content/description.h"
#include "engine/world/event.h"

namespace engine {

class Component;
class Object;

// Up to four numbers: one for a number, a truth (0 or 1) or a whole number, two for a point, four for a colour.
using TrackSample = std::array<float, 4>;

// The kinds of described field that a track can move.
enum class TrackKind { Number, Point, Colour, Truth, Whole };

// A value at a moment of a track. Its easing shapes the way from the key before it to this one, so that
// `{ 0.5, 1, "OutQuad" }` reads as "arrive at 1 by half a second, slowing down".
struct Keyframe {
  float Time = 0;
  TrackSample Value{};
  Easing Ease = Easing::Linear;
  // Slopes in value per second on either side of the key, for the Curve easing of the keys around it.
  float InSlope = 0;
  float OutSlope = 0;
};

// One described field of one component, on an object found by its path from the animator's object, moved through
// keyframes. A track may move a single number of a point or a colour ("Scale.x", "Tint.a") and leave the rest.
struct AnimationTrack {
  // "" is the animator's own object; "Panel/Title" a descendant.
  std::string Path;
  const TypeDescription* Type = nullptr;
  const FieldDescription* Field = nullptr;
  // The field as written, with its part: "Tint.a".
  std::string FieldName;
  TrackKind Kind = TrackKind::Number;
  // Which number of a point or colour the track moves, or -1 for the whole value.
  int Part = -1;
  std::vector<Keyframe> Keys;

  // How many of a sample's numbers the track uses.
  int Width() const;
  // Truths and whole numbers jump from key to key; numbers, points and colours travel.
  bool Interpolates() const { return Kind != TrackKind::Truth && Kind != TrackKind::Whole; }
  TrackSample Sample(float time) const;
  // Writes a sample into the field of a component of the track's type.
  void Write(Component& component, const TrackSample& sample) const;
  // Whether two tracks move the same thing, so that a cross-fade blends them.
  bool SameTarget(const AnimationTrack& other) const {
    return Path == other.Path && Field == other.Field && Part == other.Part;
  }
};

// A call of a described method at a moment of a clip, on a component of the animator's object or of one found by
// a path from it, with fixed arguments.
struct AnimationEvent {
  float Time = 0;
  std::string Path;
  Binding Call;
};

// A piece of animation as content writes it, a plain record:
//   { length = 0.5, loop = false,
//     tracks = { { path = "Panel", component = "CanvasGroup", field = "Alpha", keys = { { 0, 0 }, { 0.5, 1, "OutQuad" }
//     } },
//                { component = "RectTransform", field = "Scale.x", keys = { { time = 0, value = 1 } } } },
//     events = { { time = 0.5, method = "Popup.Close", args = { } } } }
// Every track names a registered component type and one of its described fields of a kind that can move; every
// fault is reported with its place and entry, all in one reading. A clip is shared, read-only, by every animator
// that plays it.
class AnimationClip {
 public:
  // In seconds; when not written, the time of the last key or event.
  float Length = 0;
  bool Loop = false;
  std::vector<AnimationTrack> Tracks;
  // In order of time.
  std::vector<AnimationEvent> Events;

  static std::shared_ptr<const AnimationClip> Read(const Value& value, ReadContext& context);

  // Whether it plays again and again; a clip of no length cannot.
  bool Loops() const { return Loop && Length > 0; }
  // Where in the clip a playing time falls: wrapped for a loop, held at the end otherwise.
  float LocalTime(double time) const;
  // The events passed by moving from one playing time to a later one, in the order they are met: those after
  // `from` up to and including `to`, and at `from` itself when asked (as when a state begins). Each event comes
  // at most once however many loops the move spans.
  std::vector<const AnimationEvent*> EventsPassed(double from, double to, bool includeFrom) const;
};

template <>
struct AssetReader<AnimationClip> {
  static constexpr std::string_view kExtensions[] = {".lua", ".json"};
  static std::shared_ptr<const AnimationClip> Read(Assets& assets, const AssetEntry& entry);
};

namespace detail {
// Reads `entries` as a list that may also be written as an empty record, as an empty table of a script reads.
const Value::List* ListOf(const Value& value);
}  // namespace detail

}  // namespace engine
