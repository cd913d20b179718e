// The text in which the calculation's values are listed: numbers rounded to six decimals without
// trailing zeros, and polylines vertex by vertex with bulges and elevation.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "arx/db/polyline.h"
#include "suite/QzCalcParm/parm_text.h"

namespace {

TEST(ParmText, Numbers) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {3600.0, "3600"}, {0.1 + 0.2, "0.3"}, {2.0 / 3.0, "0.666667"}, {-1e-9, "0"}, {-2.5, "-2.5"},
      {std::numeric_limits<double>::infinity(), "inf"}, {std::nan(""), "nan"},
  };
  for (const Case& c : cases) EXPECT_EQ(QzParmText::Num(c.value).ToUtf8(), c.text) << c.value;
}

TEST(ParmText, Polylines) {
  AcDbPolyline arc;
  arc.addVertexAt(0, AcGePoint2d(0, 0), -0.2);
  arc.addVertexAt(1, AcGePoint2d(0, 4000));
  EXPECT_EQ(QzParmText::Poly(arc).ToUtf8(), "open 2: (0, 0 b-0.2) (0, 4000)");
  arc.setClosed(true);
  arc.setElevation(250);
  EXPECT_EQ(QzParmText::Poly(arc).ToUtf8(), "elev 250 closed 2: (0, 0 b-0.2) (0, 4000)");
  EXPECT_EQ(QzParmText::Poly(AcDbPolyline()).ToUtf8(), "open 0:");
}

}  // namespace
