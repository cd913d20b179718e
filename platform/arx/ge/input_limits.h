// The largest magnitude a coordinate or a bulge may have where it comes in from outside: a drawing
// file or an input script. Beyond a thousand kilometres in millimetres the region geometry has too
// few digits left below its snapping grid, so both readers refuse such a value where they meet it.
// host/README.md documents the limit for script writers.
#pragma once

namespace vkgeo {
inline constexpr double kMaxCoordinate = 1.0e9;
}  // namespace vkgeo
