// Colours of entities and layers: by layer, by block, an index of the 255-colour palette,
// or a true colour.
// REAL: the methods and the index/RGB conversions the module and the drawing file use.
#pragma once

#include "arx/acad.h"

class AcCmEntityColor {
 public:
  // ByLayer is 192: module code passes it as a number.
  enum ColorMethod { kByLayer = 192, kByBlock = 193, kByColor = 194, kByACI = 195, kNone = 200 };
  enum { kACIbyBlock = 0, kACIRed = 1, kACIYellow = 2, kACIGreen = 3, kACICyan = 4, kACIBlue = 5,
         kACIMagenta = 6, kACIWhite = 7, kACIbyLayer = 256, kACInone = 257 };

  AcCmEntityColor() = default;
  AcCmEntityColor(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue)
      : method_(kByColor), rgb_((Adesk::UInt32(red) << 16) | (Adesk::UInt32(green) << 8) | blue) {}

  ColorMethod colorMethod() const { return method_; }
  // 256 ByLayer, 0 ByBlock, 1..255 palette; a true colour gives its nearest index.
  Adesk::UInt16 colorIndex() const;
  Acad::ErrorStatus setColorIndex(Adesk::UInt16 colorIndex);
  Acad::ErrorStatus setRGB(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue);
  // 0xRRGGBB of a true or palette colour; 0 for ByLayer/ByBlock/none.
  Adesk::UInt32 rgb() const;
  bool isByColor() const { return method_ == kByColor; }

  // The palette's colour for index 1..255 as 0xRRGGBB (7 gives white); 0 for others.
  static Adesk::UInt32 lookUpRGB(int colorIndex);
  // The palette index nearest to an RGB colour (1..255).
  static int lookUpACI(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue);

 private:
  friend class AcCmColor;
  ColorMethod method_ = kByLayer;
  Adesk::UInt16 index_ = 256;
  Adesk::UInt32 rgb_ = 0;
};

class AcCmColor {
 public:
  AcCmColor() = default;

  AcCmEntityColor::ColorMethod colorMethod() const { return method_; }
  // Any method but kByColor keeps or derives an index: kByACI keeps the current index
  // (7 when it had none), kByLayer/kByBlock/kNone need none.
  Acad::ErrorStatus setColorMethod(AcCmEntityColor::ColorMethod method);
  bool isByLayer() const { return method_ == AcCmEntityColor::kByLayer; }
  bool isByBlock() const { return method_ == AcCmEntityColor::kByBlock; }
  bool isByACI() const { return method_ == AcCmEntityColor::kByACI; }
  bool isByColor() const { return method_ == AcCmEntityColor::kByColor; }
  bool isNone() const { return method_ == AcCmEntityColor::kNone; }

  // 256 ByLayer, 0 ByBlock, 1..255 the palette, 257 none; a true colour gives its nearest index.
  Adesk::UInt16 colorIndex() const;
  // 0, 1..255, 256, 257 as above; anything else is eOutOfRange and changes nothing.
  Acad::ErrorStatus setColorIndex(Adesk::UInt16 colorIndex);
  Acad::ErrorStatus setRGB(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue);
  // 0xRRGGBB of a true or palette colour; 0 for ByLayer/ByBlock/none.
  Adesk::UInt32 rgb() const;
  Adesk::UInt8 red() const { return static_cast<Adesk::UInt8>(rgb() >> 16); }
  Adesk::UInt8 green() const { return static_cast<Adesk::UInt8>(rgb() >> 8); }
  Adesk::UInt8 blue() const { return static_cast<Adesk::UInt8>(rgb()); }
  AcCmEntityColor entityColor() const;

  friend bool operator==(const AcCmColor& a, const AcCmColor& b) {
    return a.method_ == b.method_ && a.index_ == b.index_ && a.rgb_ == b.rgb_;
  }
  friend bool operator!=(const AcCmColor& a, const AcCmColor& b) { return !(a == b); }

 private:
  AcCmEntityColor::ColorMethod method_ = AcCmEntityColor::kByLayer;
  Adesk::UInt16 index_ = 256;
  Adesk::UInt32 rgb_ = 0;
};
