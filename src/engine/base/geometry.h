#pragma once

namespace engine {

// A point or a size. On a canvas x grows to the right and y grows upwards.
struct Vec2 {
  float X = 0;
  float Y = 0;

  friend bool operator==(const Vec2&, const Vec2&) = default;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.X + b.X, a.Y + b.Y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.X - b.X, a.Y - b.Y}; }
  friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.X * b.X, a.Y * b.Y}; }
  friend Vec2 operator*(Vec2 a, float factor) { return {a.X * factor, a.Y * factor}; }

  // Axis 0 is x and axis 1 is y, for rules that are the same in both directions.
  float& operator[](int axis) { return axis == 0 ? X : Y; }
  float operator[](int axis) const { return axis == 0 ? X : Y; }
};

// An upright rectangle given by its least and its greatest corner.
struct Rect {
  Vec2 Min;
  Vec2 Max;

  friend bool operator==(const Rect&, const Rect&) = default;

  Vec2 Size() const { return Max - Min; }
  Vec2 Centre() const { return (Min + Max) * 0.5F; }
  bool IsEmpty() const { return Max.X <= Min.X || Max.Y <= Min.Y; }
  bool Contains(Vec2 p) const { return p.X >= Min.X && p.X <= Max.X && p.Y >= Min.Y && p.Y <= Max.Y; }
  Rect Intersection(const Rect& other) const;
};

// Widths along the four sides of a rectangle: padding, or the borders of a nine-slice picture.
struct Edges {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;

  friend bool operator==(const Edges&, const Edges&) = default;
};

// Red, green, blue and opacity, each from 0 to 1 and not premultiplied.
struct Color {
  float R = 1;
  float G = 1;
  float B = 1;
  float A = 1;

  friend bool operator==(const Color&, const Color&) = default;
  friend Color operator*(Color a, Color b) { return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A}; }

  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

// Maps one plane onto another: p -> XAxis * p.X + YAxis * p.Y + Origin.
struct Affine {
  Vec2 XAxis{1, 0};
  Vec2 YAxis{0, 1};
  Vec2 Origin;

  // Scales, then turns anticlockwise, then moves.
  static Affine Place(Vec2 position, float degrees, Vec2 scale);

  Vec2 Apply(Vec2 p) const { return XAxis * p.X + YAxis * p.Y + Origin; }
  // The smallest upright rectangle around the mapped corners.
  Rect Bounds(const Rect& rect) const;
  // False when the plane is squashed to a line, as by a scale of 0.
  bool IsInvertible() const;
  Affine Inverse() const;

  // `outer * inner` applies `inner` first.
  friend Affine operator*(const Affine& outer, const Affine& inner);
};

}  // namespace engine
