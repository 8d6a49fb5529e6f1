// Points and colours. The origin is at the centre and y points up.
#pragma once

#include <cstdint>

// The scene is laid out on a canvas this wide; a tall screen makes it higher.
constexpr float kCanvasWidth = 480;
constexpr float kCanvasHeight = 854;
constexpr float kPixelsPerUnit = kCanvasHeight / 10;

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr bool operator==(const Vec2&) const = default;
};

// A distance given in canvas pixels, in world units.
constexpr Vec2 Pixels(float x, float y) { return {x / kPixelsPerUnit, y / kPixelsPerUnit}; }

struct Color {
  uint32_t rgb = 0xFFFFFF;

  constexpr bool operator==(const Color&) const = default;
};
