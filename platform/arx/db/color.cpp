// Colour methods, palette indices and their RGB values.
#include "arx/db/color.h"

#include <cmath>

namespace {
// The 255-colour palette: 1-9 named colours, 10-249 hues in steps of 15 degrees with five
// shades each in full and half saturation, 250-255 greys.
Adesk::UInt32 paletteRgb(int i) {
  static const Adesk::UInt32 kFirst[10] = {0, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                           0x0000FF, 0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0};
  // The array is indexed directly by colour number, so slot 0 is only a filler that this range
  // check never reads.
  if (i >= 1 && i <= 9) return kFirst[i];
  if (i >= 250 && i <= 255) {
    static const int kGrey[6] = {51, 80, 105, 130, 190, 255};
    Adesk::UInt32 g = static_cast<Adesk::UInt32>(kGrey[i - 250]);
    return (g << 16) | (g << 8) | g;
  }
  // With 1-9 and 250-255 already answered, this leaves only 10-249 for the formula; 0, 256, 257
  // and negative numbers give 0.
  if (i < 10 || i > 249) return 0;
  // From here on this is the usual HSV to RGB conversion. Index 30 has hue 30, v 1 and s 1, so h
  // is 0.5, c is 1 and x is 0.5, which gives 0xFF8000.
  double hue = ((i / 10) - 1) * 15.0;
  int shade = (i % 10) / 2;  // 0 brightest .. 4 darkest
  static const double kValue[5] = {1.0, 0.8, 0.6, 0.5, 0.3};
  double v = kValue[shade];
  // Odd indices are the half-saturated partners: 10 gives 0xFF0000 and 11 gives 0xFF8080.
  double s = (i % 2 == 0) ? 1.0 : 0.5;
  double c = v * s;
  double h = hue / 60.0;
  double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
  double r = 0, g = 0, b = 0;
  if (h < 1) { r = c; g = x; }
  else if (h < 2) { r = x; g = c; }
  else if (h < 3) { g = c; b = x; }
  else if (h < 4) { g = x; b = c; }
  else if (h < 5) { r = x; b = c; }
  else { r = c; b = x; }
  double m = v - c;
  auto byte = [](double f) { return static_cast<Adesk::UInt32>(std::lround(f * 255.0)); };
  return (byte(r + m) << 16) | (byte(g + m) << 8) | byte(b + m);
}
}  // namespace

Adesk::UInt32 AcCmEntityColor::lookUpRGB(int colorIndex) { return paletteRgb(colorIndex); }

int AcCmEntityColor::lookUpACI(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue) {
  int best = 7;
  long bestDist = -1;
  for (int i = 1; i <= 255; ++i) {
    Adesk::UInt32 c = paletteRgb(i);
    // The channel is made signed before the subtraction; unsigned arithmetic would wrap for a
    // darker palette entry.
    long dr = static_cast<long>((c >> 16) & 0xFF) - red;
    long dg = static_cast<long>((c >> 8) & 0xFF) - green;
    long db = static_cast<long>(c & 0xFF) - blue;
    long d = dr * dr + dg * dg + db * db;
    // The strict comparison keeps the lowest index on a tie: pure red matches both 1 and 10 and
    // gives 1, and white gives 7, not 255.
    if (bestDist < 0 || d < bestDist) {
      bestDist = d;
      best = i;
    }
  }
  return best;
}

Acad::ErrorStatus AcCmColor::setColorMethod(AcCmEntityColor::ColorMethod method) {
  switch (method) {
    case AcCmEntityColor::kByLayer: index_ = 256; rgb_ = 0; break;
    case AcCmEntityColor::kByBlock: index_ = 0; rgb_ = 0; break;
    case AcCmEntityColor::kNone: index_ = 257; rgb_ = 0; break;
    case AcCmEntityColor::kByACI:
      // A colour that came from setRGB() holds index 0, so switching it to the palette gives 7.
      if (index_ < 1 || index_ > 255) index_ = 7;
      rgb_ = 0;
      break;
    case AcCmEntityColor::kByColor: break;
    // Returning before method_ is assigned leaves the colour unchanged for an unknown method.
    default: return Acad::eInvalidInput;
  }
  method_ = method;
  return Acad::eOk;
}

Adesk::UInt16 AcCmColor::colorIndex() const {
  if (method_ == AcCmEntityColor::kByColor)
    return static_cast<Adesk::UInt16>(
        AcCmEntityColor::lookUpACI(static_cast<Adesk::UInt8>(rgb_ >> 16), static_cast<Adesk::UInt8>(rgb_ >> 8),
                                   static_cast<Adesk::UInt8>(rgb_)));
  return index_;
}

Acad::ErrorStatus AcCmColor::setColorIndex(Adesk::UInt16 colorIndex) {
  if (colorIndex > 257) return Acad::eOutOfRange;
  index_ = colorIndex;
  rgb_ = 0;
  if (colorIndex == 0) method_ = AcCmEntityColor::kByBlock;
  else if (colorIndex == 256) method_ = AcCmEntityColor::kByLayer;
  else if (colorIndex == 257) method_ = AcCmEntityColor::kNone;
  else method_ = AcCmEntityColor::kByACI;
  return Acad::eOk;
}

Acad::ErrorStatus AcCmColor::setRGB(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue) {
  method_ = AcCmEntityColor::kByColor;
  rgb_ = (static_cast<Adesk::UInt32>(red) << 16) | (static_cast<Adesk::UInt32>(green) << 8) | blue;
  // A fixed index lets operator== treat equal colours from setRGB() as equal, whatever index they
  // held before.
  index_ = 0;
  return Acad::eOk;
}

Adesk::UInt32 AcCmColor::rgb() const {
  if (method_ == AcCmEntityColor::kByColor) return rgb_;
  // rgb_ is 0 for a palette colour, so its value is looked up on each call.
  if (method_ == AcCmEntityColor::kByACI) return paletteRgb(index_);
  return 0;
}

Adesk::UInt16 AcCmEntityColor::colorIndex() const {
  if (method_ == kByColor)
    return static_cast<Adesk::UInt16>(lookUpACI(static_cast<Adesk::UInt8>(rgb_ >> 16),
                                                static_cast<Adesk::UInt8>(rgb_ >> 8), static_cast<Adesk::UInt8>(rgb_)));
  return index_;
}

Acad::ErrorStatus AcCmEntityColor::setColorIndex(Adesk::UInt16 colorIndex) {
  AcCmColor c;
  Acad::ErrorStatus es = c.setColorIndex(colorIndex);
  // The range check and the choice of method are left to AcCmColor; on eOutOfRange this colour
  // keeps its old value.
  if (es == Acad::eOk) *this = c.entityColor();
  return es;
}

Acad::ErrorStatus AcCmEntityColor::setRGB(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue) {
  *this = AcCmEntityColor(red, green, blue);
  return Acad::eOk;
}

Adesk::UInt32 AcCmEntityColor::rgb() const {
  if (method_ == kByColor) return rgb_;
  if (method_ == kByACI) return paletteRgb(index_);
  return 0;
}

AcCmEntityColor AcCmColor::entityColor() const {
  if (method_ == AcCmEntityColor::kByColor) return AcCmEntityColor(red(), green(), blue());
  // method_ and index_ are copied directly, through friendship, because for these methods rgb() is
  // derived and not stored.
  AcCmEntityColor c;
  c.method_ = method_;
  c.index_ = index_;
  return c;
}
