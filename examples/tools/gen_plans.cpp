// Writes the floor plans the demo and the slab tests open: walls in L, T and X joints, beams,
// columns on the grid, an arc wall, a stair well and the axis grid, as the suite's own
// entities in a drawing file.
//   gen_plans demo OUT.dxf           the demo's two-bay-deep office floor (33 rooms)
//   gen_plans three-rooms [N] OUT.dxf  three rooms and two beam bays in a row, N copies one above
//                                      the other (the slab cases)
//   gen_plans reflex-rooms [N] OUT.dxf L, T and U rooms and a room behind an arc wall, N copies
//                                      one above the other (the reflex-corner slab cases)
//   gen_plans grid N OUT.dxf           an N x N grid of rooms (benchmarks)
//   gen_plans rafts OUT.dxf            two touching rafts and one apart (the raft split and join cases)
//   gen_plans haunches OUT.dxf         flat slabs with beams under and above them, a sloped slab and a
//                                      slab of the floor above (the haunch cases)
//   gen_plans slope OUT.dxf            rafts (one with a sump pit), a floor finish, a roof and a ceiling
//                                      (the sloped-slab and raft cases)
//   gen_plans transport OUT.dxf        an "LX" slab and a self-crossing slab (the data-transport case)
//   gen_plans foundations OUT.dxf      a raft, isolated foundations and pile caps, a strip
//                                      foundation, foundation beams and two outer-wall outlines
//                                      (the excavation and basement cases)
//   gen_plans sump-pits OUT.dxf        rafts of two bottoms and a sloped raft, with well pits on them
//                                      (the sump-pit cases)
//   gen_plans transport-kinds OUT.dxf  rafts (flat with edge records, sloped, "LX"), a sump pit of
//                                      two pits, an excavation, a basement range, a ridge line and
//                                      a haunch (the data-transport case of the kinds beside slabs)
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "arx/db/curves.h"
#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/dxf/dxf_file.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzEntBase/ban.h"
#include "suite/QzEntBase/dkw.h"
#include "suite/QzEntBase/finishes.h"
#include "suite/QzEntBase/foreign.h"
#include "suite/QzEntBase/jiaye.h"
#include "suite/QzEntBase/mtjc.h"
#include "suite/QzEntBase/stjsj.h"
#include "suite/QzEntBase/wjx.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzRebarProject/geo_opr.h"

namespace {

// Component ids of the members; the demo's and the cases' projects hold them.
constexpr int kOuterWall = 31;  // 302 concrete outer wall, 250
constexpr int kInnerWall = 32;  // 303 concrete inner wall, 200
constexpr int kBrickWall = 33;  // 305 brick inner wall, 120
constexpr int kFrameBeam = 34;  // 101 frame beam, 300 x 600
constexpr int kColumn = 35;     // 201 concrete column, 500 x 500
constexpr int kRaft = 7;        // 507 raft foundation
constexpr int kUpBeam = 36;     // 101 upturned frame beam, 300 x 600
constexpr int kSecondary = 37;  // 102 secondary beam, 250 x 1000
constexpr int kSlab = 1;        // 401 cast-in-place slab
constexpr int kUpperSlab = 2;   // 401 cast-in-place slab of the floor above
constexpr int kSumpPit = 8;     // 511 sump pit
constexpr int kFloorFinish = 20, kCeiling = 21, kRoof = 22;  // 701, 801, 901 of the other modules
// The foundations of the excavation cases.
constexpr int kDljc = 42;       // 503 isolated foundation
constexpr int kDljc2 = 43;      // 504 isolated foundation
constexpr int kPileCap = 44;    // 509 pile cap, its bottom above the excavation's top
constexpr int kTxjc = 45;       // 502 strip foundation, 1000
constexpr int kJcl104 = 46;     // foundation beams, 400 x 700
constexpr int kJcl107 = 47;
constexpr int kJcl113 = 48;
const wchar_t* const kOuterOutlineLayer = L"QZ_外墙外边线";

// The members' components, as the projects that open these plans hold them.
const wchar_t* const kMemberProject = LR"(
INSERT INTO floors (id, name, base_level) VALUES (1, '首层', 0.0), (2, '第2层', 3.6);
INSERT INTO components (id, type, name, floor, layer) VALUES
  (31, 302, 'WQ-250', 1, 'QZ_砼外墙'), (32, 303, 'NQ-200', 1, 'QZ_砼内墙'),
  (33, 305, 'ZQ-120', 1, 'QZ_砖内墙'), (34, 101, 'KL-300', 1, 'QZ_框架梁'),
  (35, 201, 'KZ-500', 1, 'QZ_砼柱'), (7, 507, 'MJ-1', 1, NULL), (8, 511, 'JSJ-1', 1, NULL),
  (20, 701, 'LDM-1', 1, NULL), (21, 801, 'TP-1', 1, NULL), (22, 901, 'WM-1', 1, NULL),
  (42, 503, 'DJ-1', 1, 'QZ_独立基础'), (43, 504, 'DJ-2', 1, 'QZ_独立基础'),
  (44, 509, 'CT-1', 1, 'QZ_承台'), (45, 502, 'TJ-1', 1, 'QZ_条形基础'), (46, 104, 'JCL-1', 1, 'QZ_基础梁'),
  (47, 107, 'JCL-2', 1, 'QZ_基础梁'), (48, 113, 'JCL-3', 1, 'QZ_基础梁'),
  (36, 101, 'SKL-300', 1, 'QZ_框架梁'), (37, 102, 'CL-250', 1, 'QZ_次梁'),
  (1, 401, 'B-120', 1, NULL), (2, 401, 'B-2F', 2, NULL);
INSERT INTO component_attributes (component, name, value) VALUES
  (31, 'Width', '250'), (32, 'Width', '200'), (33, 'Width', '120'), (34, 'Width', '300'), (35, 'Width', '500');
)";

struct WallSpec {
  double x1, y1, x2, y2;
  int com;
  double bulge = 0.0;
};
struct BeamSpec {
  double x1, y1, x2, y2;
  int com;
  double height = 600.0;
};
// A rectangular slab; sloped ones rise along x by `rise` over their width.
struct SlabSpec {
  double x1, y1, x2, y2;
  int com;
  double rise = 0.0;
};

double WidthOf(int com) {
  switch (com) {
    case kOuterWall: return 250.0;
    case kInnerWall: return 200.0;
    case kBrickWall: return 120.0;
    case kFrameBeam:
    case kUpBeam: return 300.0;
    case kSecondary: return 250.0;
    default: return 500.0;
  }
}

const wchar_t* LayerOf(int com) {
  switch (com) {
    case kOuterWall: return L"QZ_砼外墙";
    case kInnerWall: return L"QZ_砼内墙";
    case kBrickWall: return L"QZ_砖内墙";
    case kFrameBeam:
    case kUpBeam: return L"QZ_框架梁";
    case kSecondary: return L"QZ_次梁";
    case kSlab:
    case kUpperSlab: return L"QZ_现浇板";
    case kRaft: return L"QZ_满堂基础";
    case kSumpPit: return L"QZ_集水井";
    case kFloorFinish: return L"QZ_楼地面";
    case kCeiling: return L"QZ_天棚";
    case kRoof: return L"QZ_屋面";
    case kDljc:
    case kDljc2: return L"QZ_独立基础";
    case kPileCap: return L"QZ_承台";
    case kTxjc: return L"QZ_条形基础";
    case kJcl104:
    case kJcl107:
    case kJcl113: return L"QZ_基础梁";
    default: return L"QZ_砼柱";
  }
}

class Plan {
 public:
  std::vector<WallSpec> walls;
  std::vector<BeamSpec> beams;
  std::vector<std::pair<double, double>> columns;
  std::vector<double> axisX, axisY;
  // Plain drawing lines on their own layer (x1, y1, x2, y2).
  std::vector<std::vector<double>> cadLines;
  // Rectangular rafts (x1, y1, x2, y2).
  std::vector<std::vector<double>> rafts;
  std::vector<SlabSpec> slabs;
  // Rectangular sump pits, each with its four side slopes (radians) and bottom: x1, y1, x2, y2.
  std::vector<std::vector<double>> sumpPits;
  // Regions of the other modules' floor finishes, ceilings and roofs: component, x1, y1, x2, y2.
  std::vector<std::pair<int, std::vector<double>>> finishes;
  // Square isolated foundations and pile caps: centre x, centre y, side, component.
  std::vector<std::vector<double>> isolated;
  // Strip foundations 1 m wide along x1, y1, x2, y2.
  std::vector<std::vector<double>> strips;
  // Foundation beams 400 x 700: component, x1, y1, x2, y2.
  std::vector<std::pair<int, std::vector<double>>> footBeams;
  // Rectangular outer-wall outlines (x1, y1, x2, y2) of the outer walls' component.
  std::vector<std::vector<double>> outerOutlines;
  // Slabs as drawn, with the four corner points of an "LX" slab (none for a flat one).
  std::vector<std::pair<AcDbPolyline, std::vector<AcGePoint3d>>> drawnSlabs;

  void Wall(double x1, double y1, double x2, double y2, int com, double bulge = 0.0) {
    walls.push_back({x1, y1, x2, y2, com, bulge});
  }
  // A straight wall along a grid line, one wall per bay between the given stops.
  void WallRun(const std::vector<double>& stops, double fixed, bool alongX, int com) {
    for (size_t i = 0; i + 1 < stops.size(); ++i) {
      if (alongX) Wall(stops[i], fixed, stops[i + 1], fixed, com);
      else Wall(fixed, stops[i], fixed, stops[i + 1], com);
    }
  }

  bool Write(const std::string& path) const {
    AcDbDatabase db(true, true);
    AcDbDatabase* previous = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    bool ok = true;
    for (int com : {kOuterWall, kInnerWall, kBrickWall, kFrameBeam, kColumn, kRaft}) MakeLayer(&db, LayerOf(com), 7);
    for (const BeamSpec& b : beams) MakeLayer(&db, LayerOf(b.com), 7);
    for (const SlabSpec& sl : slabs) MakeLayer(&db, LayerOf(sl.com), 7);
    if (!sumpPits.empty()) MakeLayer(&db, LayerOf(kSumpPit), 7);
    for (const auto& f : finishes) MakeLayer(&db, LayerOf(f.first), 7);
    for (const auto& f : isolated) MakeLayer(&db, LayerOf(static_cast<int>(f[3])), 7);
    if (!strips.empty()) MakeLayer(&db, LayerOf(kTxjc), 7);
    if (!footBeams.empty()) MakeLayer(&db, LayerOf(kJcl104), 7);
    if (!outerOutlines.empty()) MakeLayer(&db, kOuterOutlineLayer, 7);
    MakeLayer(&db, L"QZ_轴网", 1);
    MakeLayer(&db, L"DIM_CAD", 8);

    // The walls' joints are made before they go into the drawing, as the wall module makes them.
    std::vector<CQzAcWall*> made;
    for (const WallSpec& w : walls)
      made.push_back(
          new CQzAcWall(AcGePoint3d(w.x1, w.y1, 0), AcGePoint3d(w.x2, w.y2, 0), WidthOf(w.com), -1.0, w.bulge));
    ok = CQzAcWall::JoinWalls(made) && ok;
    for (size_t i = 0; i < walls.size(); ++i) ok = Add(&db, made[i], walls[i].com) && ok;
    for (const BeamSpec& b : beams)
      ok = Add(&db, new CQzAcLiang(AcGePoint3d(b.x1, b.y1, 0), AcGePoint3d(b.x2, b.y2, 0), WidthOf(b.com), b.height),
               b.com) && ok;
    for (const auto& c : columns)
      ok = Add(&db, new CQzAcPole(AcGePoint3d(c.first, c.second, 0), 500.0, 500.0), kColumn) && ok;
    if (!axisX.empty() && !axisY.empty()) {
      const double over = 1500.0;
      for (double x : axisX) ok = AddLine(&db, x, axisY.front() - over, x, axisY.back() + over, L"QZ_轴网") && ok;
      for (double y : axisY) ok = AddLine(&db, axisX.front() - over, y, axisX.back() + over, y, L"QZ_轴网") && ok;
    }
    for (const auto& l : cadLines) ok = AddLine(&db, l[0], l[1], l[2], l[3], L"DIM_CAD") && ok;
    for (const auto& r : rafts) ok = Add(&db, new CQzAcMtjc(RectOutline(r)), kRaft) && ok;
    for (const auto& r : sumpPits)
      ok = Add(&db, new CQzAcSTJSJ(RectOutline(r), AcArray<double>{0.785, 0.785, 0.785, 0.785}, -3000), kSumpPit) && ok;
    for (const auto& [com, r] : finishes) {
      CQzAcAreaEnt* region = com == kFloorFinish ? static_cast<CQzAcAreaEnt*>(new CQzAcLouDiMian())
                             : com == kCeiling   ? static_cast<CQzAcAreaEnt*>(new CQzAcTianPeng())
                                                 : static_cast<CQzAcAreaEnt*>(new CQzAcWuMian());
      region->SetBound(RectOutline(r));
      ok = Add(&db, region, com) && ok;
    }
    for (const auto& f : isolated) {
      const int com = static_cast<int>(f[3]);
      ok = Add(&db, new CQzAcDljc(AcGePoint3d(f[0], f[1], 0), f[2], f[2]), com) && ok;
    }
    for (const auto& l : strips)
      ok = Add(&db, new CQzAcTxjc(AcGePoint3d(l[0], l[1], 0), AcGePoint3d(l[2], l[3], 0), 1000.0), kTxjc) && ok;
    for (const auto& [com, l] : footBeams)
      ok = Add(&db, new CQzAcLiang(AcGePoint3d(l[0], l[1], 0), AcGePoint3d(l[2], l[3], 0), 400.0, 700.0), com) && ok;
    for (const auto& r : outerOutlines)
      ok = Add(&db, new CQzAcWQWBX(RectOutline(r)), kOuterWall, kOuterOutlineLayer) && ok;
    if (!drawnSlabs.empty()) MakeLayer(&db, LayerOf(kSlab), 7);
    for (const auto& [outline, lx] : drawnSlabs) {
      auto* slab = new CQzAcBan();
      ok = slab->SetBound(outline) && ok;
      if (lx.size() == 4) {
        slab->SetLx(1);
        slab->SetLxPt(lx[0], lx[1], lx[2], lx[3]);
      }
      ok = Add(&db, slab, kSlab) && ok;
    }
    for (const SlabSpec& sl : slabs) ok = Add(&db, NewSlab(sl), sl.com) && ok;

    const dxf::Status st = ok ? dxf::WriteDrawingFile(&db, path) : dxf::Status{};
    acdbHostApplicationServices()->setWorkingDatabase(previous);
    if (!st) std::fprintf(stderr, "gen_plans: %s: %s\n", path.c_str(), ok ? st.error.c_str() : "an entity was refused");
    return static_cast<bool>(st);
  }

 private:
  // The closed rectangle x1, y1, x2, y2.
  static AcDbPolyline RectOutline(const std::vector<double>& r) {
    AcDbPolyline outline;
    outline.addVertexAt(0, AcGePoint2d(r[0], r[1]));
    outline.addVertexAt(1, AcGePoint2d(r[2], r[1]));
    outline.addVertexAt(2, AcGePoint2d(r[2], r[3]));
    outline.addVertexAt(3, AcGePoint2d(r[0], r[3]));
    outline.setClosed(true);
    return outline;
  }
  static void MakeLayer(AcDbDatabase* db, const wchar_t* name, int colour) {
    QzCls::cad::LayerParam_T look;
    look.color.setColorIndex(static_cast<Adesk::UInt16>(colour));
    QzLayer::CreateNewLayer(name, look, db);
  }
  // On the component's layer unless another is named.
  static bool Add(AcDbDatabase* db, CQzAcEntity* ent, int com, const wchar_t* layer = nullptr) {
    if (!ent->SetComId(com)) {
      delete ent;
      return false;
    }
    ent->setLayer(layer ? layer : LayerOf(com));
    AcDbObjectId id;
    if (db->appendToModelSpace(id, ent) != Acad::eOk) {
      delete ent;
      return false;
    }
    ent->close();
    return true;
  }
  static CQzAcBan* NewSlab(const SlabSpec& sl) {
    AcDbPolyline outline;
    outline.addVertexAt(0, AcGePoint2d(sl.x1, sl.y1));
    outline.addVertexAt(1, AcGePoint2d(sl.x2, sl.y1));
    outline.addVertexAt(2, AcGePoint2d(sl.x2, sl.y2));
    outline.addVertexAt(3, AcGePoint2d(sl.x1, sl.y2));
    outline.setClosed(true);
    auto* slab = new CQzAcBan();
    slab->SetBound(outline);
    if (sl.rise != 0.0) {
      slab->SetXBan(1);
      slab->SetPtOn(AcGePoint3d(sl.x1, sl.y1, 0), AcGePoint3d(sl.x2, sl.y1, sl.rise), AcGePoint3d(sl.x1, sl.y2, 0));
    }
    return slab;
  }
  static bool AddLine(AcDbDatabase* db, double x1, double y1, double x2, double y2, const wchar_t* layer) {
    auto* line = new AcDbLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0));
    line->setLayer(layer);
    AcDbObjectId id;
    if (db->appendToModelSpace(id, line) != Acad::eOk) {
      delete line;
      return false;
    }
    line->close();
    return true;
  }
};

// A raft of 8 x 6 m; two isolated foundations of 2 m and one of 2.5 m, a point-like one among
// them and a pile cap whose bottom lies above the excavation's top; a strip foundation, the three
// kinds of foundation beam, and two outer-wall outlines.
Plan Foundations() {
  Plan p;
  p.rafts = {{0, 0, 8000, 6000}};
  p.isolated = {{12000, 1000, 2000, kDljc}, {17000, 1000, 2000, kDljc}, {22000, 1250, 2500, kDljc2},
                {27000, 1000, 0.5, kDljc},   {32000, 1000, 1500, kPileCap}};
  p.strips = {{0, 10000, 8000, 10000}};
  p.footBeams = {{kJcl104, {12000, 8000, 20000, 8000}}, {kJcl107, {12000, 10000, 20000, 10000}},
                 {kJcl113, {12000, 12000, 20000, 12000}}};
  p.outerOutlines = {{0, 20000, 12000, 28000}, {16000, 20000, 24000, 26000}};
  return p;
}

// Five bays of 6 m by three rows of 5 m. South row: ten offices behind brick partitions. Middle
// row: four small rooms, the stair well beside its lobby, a hall in two beam-divided bays and a
// round end room behind an arc wall. North row: four offices split again, and six more.
Plan Demo() {
  Plan p;
  const std::vector<double> xs = {0, 6000, 12000, 18000, 24000, 30000};
  const std::vector<double> ys = {0, 5000, 10000, 15000};
  p.axisX = xs;
  p.axisY = ys;
  p.WallRun(xs, 0, true, kOuterWall);
  p.WallRun(xs, 15000, true, kOuterWall);
  p.WallRun(ys, 0, false, kOuterWall);
  p.Wall(30000, 0, 30000, 5000, kOuterWall);
  p.Wall(30000, 10000, 30000, 15000, kOuterWall);
  // The round end room: a half circle of 2.5 m east of the hall.
  p.Wall(30000, 5000, 30000, 10000, kOuterWall, 1.0);
  p.WallRun(xs, 5000, true, kInnerWall);
  p.WallRun(xs, 10000, true, kInnerWall);
  for (double x : {6000.0, 12000.0, 18000.0, 24000.0}) {
    p.Wall(x, 0, x, 5000, kInnerWall);
    p.Wall(x, 10000, x, 15000, kInnerWall);
  }
  for (double x : {6000.0, 12000.0, 18000.0}) p.Wall(x, 5000, x, 10000, kInnerWall);
  // The stair well's own wall.
  p.Wall(15000, 5000, 15000, 10000, kInnerWall);
  for (double x : {3000.0, 9000.0, 15000.0, 21000.0, 27000.0}) {
    p.Wall(x, 0, x, 5000, kBrickWall);
    p.Wall(x, 10000, x, 15000, kBrickWall);
  }
  p.Wall(0, 7500, 6000, 7500, kBrickWall);
  p.Wall(6000, 7500, 12000, 7500, kBrickWall);
  for (double x : {0.0, 3000.0, 6000.0, 9000.0}) p.Wall(x, 12500, x + 3000, 12500, kBrickWall);
  // The hall is divided by beams, and a beam closes the round room towards it.
  p.beams.push_back({24000, 5000, 24000, 10000, kFrameBeam});
  p.beams.push_back({30000, 5000, 30000, 10000, kFrameBeam});
  for (double x : xs)
    for (double y : ys) p.columns.emplace_back(x, y);
  return p;
}

// Rooms A | B | C in a row (4 m squares) at height y0, a bay D closed by three beams against the
// wall east of C, and a bay E closed by beams alone: concrete outer walls, a concrete wall
// between A and B, a brick wall between B and C, columns at the corners, and a plain drawing
// line across C.
void ThreeRoomsAt(Plan& p, double y0) {
  const std::vector<double> xs = {0, 4000, 8000, 12000};
  const double y1 = y0 + 4000;
  p.WallRun(xs, y0, true, kOuterWall);
  p.WallRun(xs, y1, true, kOuterWall);
  p.Wall(0, y0, 0, y1, kOuterWall);
  p.Wall(4000, y0, 4000, y1, kInnerWall);
  p.Wall(8000, y0, 8000, y1, kBrickWall);
  p.Wall(12000, y0, 12000, y1, kInnerWall);
  for (double x : {12000.0, 16000.0}) {
    p.beams.push_back({x, y0, x + 4000, y0, kFrameBeam});
    p.beams.push_back({x + 4000, y1, x, y1, kFrameBeam});
  }
  p.beams.push_back({16000, y0, 16000, y1, kFrameBeam});
  p.beams.push_back({20000, y0, 20000, y1, kFrameBeam});
  for (double x : {0.0, 4000.0, 8000.0, 12000.0, 16000.0, 20000.0})
    for (double y : {y0, y1}) p.columns.emplace_back(x, y);
  p.cadLines.push_back({10000, y0, 10000, y1});
}

Plan ThreeRooms(int copies) {
  Plan p;
  p.axisX = {0, 4000, 8000, 12000, 16000, 20000};
  for (int k = 0; k < copies; ++k) {
    ThreeRoomsAt(p, 6000.0 * k);
    p.axisY.push_back(6000.0 * k);
    p.axisY.push_back(6000.0 * k + 4000);
  }
  return p;
}

// Rooms with reflex corners at height y0, each apart from the others: the L room on the centre
// lines (0,0) (6000,0) (6000,3000) (3000,3000) (3000,6000) (0,6000) in concrete outer walls; a T
// room whose stem has concrete inner walls and whose bar has outer walls; a U room whose notch
// walls are inner walls ending on the one outer wall across its top, which closes the notch as a
// room of its own, and whose south side changes width halfway; a room whose north-west side is
// a quarter-circle wall meeting a straight wall at its reflex corner.
void ReflexRoomsAt(Plan& p, double y0) {
  auto loop = [&](double x0, const std::vector<std::pair<double, double>>& pts, int com) {
    for (size_t i = 0; i + 1 < pts.size(); ++i)
      p.Wall(x0 + pts[i].first, y0 + pts[i].second, x0 + pts[i + 1].first, y0 + pts[i + 1].second, com);
  };
  loop(0, {{0, 0}, {6000, 0}, {6000, 3000}, {3000, 3000}, {3000, 6000}, {0, 6000}, {0, 0}}, kOuterWall);

  loop(9000, {{6000, 4000}, {6000, 0}, {3000, 0}, {3000, 4000}}, kInnerWall);
  loop(9000, {{6000, 4000}, {9000, 4000}, {9000, 7000}, {0, 7000}, {0, 4000}, {3000, 4000}}, kOuterWall);

  const double u = 21000;
  p.Wall(u, y0, u + 4500, y0, kOuterWall);
  p.Wall(u + 4500, y0, u + 9000, y0, kInnerWall);
  loop(u, {{9000, 0}, {9000, 6000}, {0, 6000}, {0, 0}}, kOuterWall);
  loop(u, {{3000, 6000}, {3000, 3000}, {6000, 3000}, {6000, 6000}}, kInnerWall);

  const double a = 33000;
  loop(a, {{0, 6000}, {0, 0}, {6000, 0}, {6000, 3000}, {3000, 3000}}, kOuterWall);
  // Counter-clockwise about (0, 3000) from the reflex corner: bulge tan(90 deg / 4).
  p.Wall(a + 3000, y0 + 3000, a, y0 + 6000, kOuterWall, std::tan(std::atan(1.0) / 2.0));
}

Plan ReflexRooms(int copies) {
  Plan p;
  for (int k = 0; k < copies; ++k) ReflexRoomsAt(p, 10000.0 * k);
  return p;
}

// n x n rooms of 4 m between concrete walls, columns at every node.
Plan Grid(int n) {
  Plan p;
  std::vector<double> stops;
  for (int i = 0; i <= n; ++i) stops.push_back(4000.0 * i);
  for (int i = 0; i <= n; ++i) {
    const int com = (i == 0 || i == n) ? kOuterWall : kInnerWall;
    p.WallRun(stops, stops[static_cast<size_t>(i)], true, com);
    p.WallRun(stops, stops[static_cast<size_t>(i)], false, com);
  }
  for (double x : stops)
    for (double y : stops) p.columns.emplace_back(x, y);
  return p;
}

// Rafts of 6 m by 4 m south of the slabs' rooms, the third holding a sump pit; a floor finish
// under the south-west corner of the first slab's room, and a roof and a ceiling east of them.
Plan Slope() {
  Plan p;
  p.rafts = {{0, -10000, 6000, -6000}, {8000, -10000, 14000, -6000}, {16000, -10000, 22000, -6000}};
  p.sumpPits = {{18000, -9000, 19000, -8000}};
  p.finishes = {{kFloorFinish, {500, 500, 1500, 1500}}, {kRoof, {30000, 0, 34000, 3000}},
                {kCeiling, {36000, 0, 40000, 3000}}};
  return p;
}

// An "LX" slab of 6 m by 4 m at (0, 20000) whose east and west edges are arcs, its corners rising
// from 3000 to 3600, and a slab whose outline crosses itself at (7500, 20500).
Plan Transport() {
  Plan p;
  AcDbPolyline lx;
  lx.addVertexAt(0, AcGePoint2d(0, 20000));
  lx.addVertexAt(1, AcGePoint2d(6000, 20000), 0.2);
  lx.addVertexAt(2, AcGePoint2d(6000, 24000));
  lx.addVertexAt(3, AcGePoint2d(0, 24000), 0.2);
  lx.setClosed(true);
  p.drawnSlabs.emplace_back(lx, std::vector<AcGePoint3d>{{0, 20000, 3000}, {6000, 20000, 3200}, {6000, 24000, 3400},
                                                    {0, 24000, 3600}});
  AcDbPolyline bowtie;
  bowtie.addVertexAt(0, AcGePoint2d(7000, 20000));
  bowtie.addVertexAt(1, AcGePoint2d(8000, 21000));
  bowtie.addVertexAt(2, AcGePoint2d(8000, 20000));
  bowtie.addVertexAt(3, AcGePoint2d(7000, 21000));
  bowtie.setClosed(true);
  p.drawnSlabs.emplace_back(bowtie, std::vector<AcGePoint3d>{});
  return p;
}

// Rafts of 6 m by 4 m: two side by side, touching along a short edge, and one 2 m apart.
Plan Rafts() {
  Plan p;
  p.rafts = {{0, 0, 6000, 4000}, {6000, 0, 12000, 4000}, {14000, 0, 20000, 4000}};
  return p;
}

// Slabs of 6 m by 4 m, 2 m apart, with the beams the haunch cases build on. A: frame beams on its
// four edges and across its middle, hanging below it, crossed by a secondary beam that reaches
// below and above it. B: an upturned beam across it and a frame beam along its south edge. C: a
// sloped slab with a frame beam across it. D: a slab of the floor above with a frame beam across.
Plan Haunches() {
  Plan p;
  p.slabs = {{0, 0, 6000, 4000, kSlab},
             {8000, 0, 14000, 4000, kSlab},
             {16000, 0, 22000, 4000, kSlab, 600.0},
             {24000, 0, 30000, 4000, kUpperSlab}};
  p.beams = {{0, 0, 6000, 0, kFrameBeam},      {6000, 0, 6000, 4000, kFrameBeam},
             {6000, 4000, 0, 4000, kFrameBeam}, {0, 4000, 0, 0, kFrameBeam},
             {3000, 0, 3000, 4000, kFrameBeam}, {0, 2000, 6000, 2000, kSecondary, 1000.0},
             {11000, 0, 11000, 4000, kUpBeam},  {8000, 0, 14000, 0, kFrameBeam},
             {19000, 0, 19000, 4000, kFrameBeam}, {27000, 0, 27000, 4000, kFrameBeam}};
  return p;
}

// A drawing on a project of its own: the project loaded from its text, the drawing the working
// database with the given layers until it is written; entities added on their component and
// layer, taking the component's name (and what the class builds from it) when asked. `ok` turns
// false at the first that is refused.
class ProjectDrawing {
 public:
  ProjectDrawing(const wchar_t* project, const char* what, std::initializer_list<const wchar_t*> layers)
      : db_(true, true), previous_(acdbHostApplicationServices()->workingDatabase()) {
    CString error;
    loaded = CTKComponentManager::Instance()->LoadProjectSql(project, error);
    if (!loaded) std::fprintf(stderr, "gen_plans: %s: %s\n", what, WideToUtf8(error.GetString()).c_str());
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
    QzCls::cad::LayerParam_T look;
    for (const wchar_t* layer : layers) QzLayer::CreateNewLayer(layer, look, &db_);
  }
  ~ProjectDrawing() { acdbHostApplicationServices()->setWorkingDatabase(previous_); }
  ProjectDrawing(const ProjectDrawing&) = delete;
  ProjectDrawing& operator=(const ProjectDrawing&) = delete;

  AcDbObjectId Add(CQzAcEntity* ent, int com, const wchar_t* layer, bool fromComponent = false) {
    AcDbObjectId id;
    if (!ent->SetComId(com) || (fromComponent && !ent->UpdateFromDb(1))) {
      delete ent;
      ok = false;
      return id;
    }
    ent->setLayer(layer);
    if (db_.appendToModelSpace(id, ent) != Acad::eOk) {
      delete ent;
      ok = false;
      return AcDbObjectId();
    }
    ent->close();
    return id;
  }
  bool Write(const std::string& path) {
    const dxf::Status st = ok ? dxf::WriteDrawingFile(&db_, path) : dxf::Status{};
    if (!st) std::fprintf(stderr, "gen_plans: %s: %s\n", path.c_str(), ok ? st.error.c_str() : "an entity was refused");
    return static_cast<bool>(st);
  }

  bool loaded = false;
  bool ok = true;

 private:
  AcDbDatabase db_;
  AcDbDatabase* previous_;
};

// The sump-pit cases' components, as tests/scripts/sump-plans/project.sql holds them: rafts with
// bottoms at -1000, -1500 and -999.8 (which rounds as -1000 does), and the well pit.
const wchar_t* const kSumpProject = LR"(
INSERT INTO floors (id, name, base_level) VALUES (1, '首层', 0.0);
INSERT INTO components (id, type, name, floor, layer) VALUES
  (7, 507, 'MJ-A', 1, NULL), (8, 507, 'MJ-B', 1, NULL), (9, 507, 'MJ-C', 1, NULL), (20, 510, 'JK-1', 1, NULL);
INSERT INTO component_attributes (component, name, value) VALUES
  (7, 'jdbg', '-1000'), (7, 'hd', '500'), (8, 'jdbg', '-1500'), (8, 'hd', '500'),
  (9, 'jdbg', '-999.8'), (9, 'hd', '500'), (20, 'KS', '1200');
)";

AcDbPolyline OutlineOf(std::initializer_list<std::pair<double, double>> points) {
  AcDbPolyline pl;
  unsigned int i = 0;
  for (const auto& p : points) pl.addVertexAt(i++, AcGePoint2d(p.first, p.second));
  pl.setClosed(true);
  return pl;
}

// Rafts of 6 m by 4 m: A (bottom -1000) and B (-1500) side by side, C (-999.8) north of A, and
// S, a sloped raft, 2 m east of B. Well pits: one on A linked to it (a rectangle with a vertex
// halfway along its south edge), one on B without a link and one on S linked to S.
bool WriteSumpPits(const std::string& path) {
  ProjectDrawing d(kSumpProject, "the sump-pit project", {L"QZ_满堂基础", L"QZ_井坑"});
  if (!d.loaded) return false;
  bool& ok = d.ok;
  auto raft = [&](const AcDbPolyline& outline, int com, bool sloped) {
    auto* r = new CQzAcMtjc(outline);
    if (sloped) {
      r->SetPtOn(AcGePoint3d(14000, 0, -1000), AcGePoint3d(20000, 0, -400), AcGePoint3d(14000, 4000, -1000));
      r->SetXMTJC(1);
    }
    return d.Add(r, com, L"QZ_满堂基础");
  };
  auto well = [&](const AcDbPolyline& outline, const AcDbObjectId& host) {
    auto* w = new CQzAcPitOfWell();
    if (!w->SetBound(outline)) ok = false;
    const AcDbObjectId id = d.Add(w, 20, L"QZ_井坑");
    if (!host.isNull() && !id.isNull())
      ok = CQZGeoOpr::Instance()->AppendAppName(id, L"WELL", 1, -1, host.handle().text()) && ok;
  };
  const AcDbObjectId a = raft(OutlineOf({{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}), 7, false);
  raft(OutlineOf({{6000, 0}, {12000, 0}, {12000, 4000}, {6000, 4000}}), 8, false);
  raft(OutlineOf({{0, 4000}, {6000, 4000}, {6000, 8000}, {0, 8000}}), 9, false);
  const AcDbObjectId s = raft(OutlineOf({{14000, 0}, {20000, 0}, {20000, 4000}, {14000, 4000}}), 7, true);
  well(OutlineOf({{1000, 1000}, {2000, 1000}, {3000, 1000}, {3000, 2500}, {1000, 2500}}), a);
  well(OutlineOf({{8000, 1000}, {9000, 1000}, {9000, 2000}, {8000, 2000}}), AcDbObjectId());
  well(OutlineOf({{15000, 1000}, {16000, 1000}, {16000, 2000}, {15000, 2000}}), s);
  return d.Write(path);
}

// The kinds' components, as tests/scripts/transport-kinds/project.sql holds them.
const wchar_t* const kKindsProject = LR"(
INSERT INTO floors (id, name, base_level) VALUES (1, '首层', 0.0);
INSERT INTO components (id, type, name, floor, layer) VALUES
  (7, 507, 'MJ-1', 1, NULL), (8, 511, 'JSJ-1', 1, NULL), (9, 403, 'LT-1', 1, NULL), (10, 408, 'TB-1', 1, NULL),
  (11, 1301, 'DKW-1', 1, NULL), (12, 1302, 'DXS-1', 1, NULL), (13, 409, 'WJX-1', 1, NULL), (14, 410, 'JY-1', 1, NULL);
INSERT INTO component_attributes (component, name, value) VALUES
  (7, 'jdbg', '-1500'), (7, 'hd', '500'), (9, 'dibg', '100'), (10, 'dibg', '200'),
  (11, 'jdbg', '-2000'), (11, 'jcdbg', '-300'), (11, 'gzmk', '300');
)";

// Rafts of 6 m by 4 m: F, flat, with a needless vertex halfway along its south edge, a boundary
// form at its south-west corner, earthwork slopes on its east and north edges and a roll-up on its
// west edge; S, sloped, rising 600 eastward; L, "LX", its east and west edges arcs. On F a sump pit
// of a square pit and a round one. An excavation of 8 m by 6 m with a slope on its south edge, a
// basement range, a ridge line of two segments and a haunch whose centre line starts with an arc.
bool WriteTransportKinds(const std::string& path) {
  ProjectDrawing d(kKindsProject, "the kinds' project",
                   {L"QZ_满堂基础", L"QZ_集水井", L"QZ_大开挖", L"QZ_地下室范围", L"QZ_屋脊线", L"QZ_梁板加腋"});
  if (!d.loaded) return false;
  bool& ok = d.ok;

  auto* flat = new CQzAcMtjc(OutlineOf({{0, 0}, {3000, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}));
  flat->AddPD(CBjsz(0, L"上部放坡", 1, 250, 200));
  flat->AddTFFP(CTffp(2, 300, 0.5));
  flat->AddTFFP(CTffp(3, 400, 0.33));
  flat->AddQj(CQj(4, 600));
  const AcDbObjectId f = d.Add(flat, 7, L"QZ_满堂基础", true);
  auto* sloped = new CQzAcMtjc(OutlineOf({{10000, 0}, {16000, 0}, {16000, 4000}, {10000, 4000}}));
  sloped->SetPtOn(AcGePoint3d(10000, 0, -1500), AcGePoint3d(16000, 0, -900), AcGePoint3d(10000, 4000, -1500));
  sloped->SetXMTJC(1);
  d.Add(sloped, 7, L"QZ_满堂基础", true);
  AcDbPolyline spiral;
  spiral.addVertexAt(0, AcGePoint2d(20000, 0));
  spiral.addVertexAt(1, AcGePoint2d(26000, 0), 0.2);
  spiral.addVertexAt(2, AcGePoint2d(26000, 4000));
  spiral.addVertexAt(3, AcGePoint2d(20000, 4000), 0.2);
  spiral.setClosed(true);
  auto* lx = new CQzAcMtjc(spiral);
  lx->SetLx(1);
  lx->SetLxPt(AcGePoint3d(20000, 0, -1500), AcGePoint3d(26000, 0, -1300), AcGePoint3d(26000, 4000, -1100),
              AcGePoint3d(20000, 4000, -900));
  d.Add(lx, 7, L"QZ_满堂基础", true);

  auto* pits = new CQzAcSTJSJ(OutlineOf({{1000, 1000}, {2000, 1000}, {2000, 2000}, {1000, 2000}}),
                              AcArray<double>{0.785, 0.785, 1.0, 1.5707963267948966}, -3000);
  pits->SetMjHdlAt(0, f.handle().text());
  AcDbPolyline round;
  round.addVertexAt(0, AcGePoint2d(4000, 2000), 1.0);
  round.addVertexAt(1, AcGePoint2d(5000, 2000), 1.0);
  round.setClosed(true);
  CQzAcSTJSJ second(&round);
  pits->Merge(&second);
  pits->SetMjHdlAt(1, f.handle().text());
  d.Add(pits, 8, L"QZ_集水井", true);

  auto* dkw = new CQzAcDkw();
  ok = dkw->SetBound(OutlineOf({{0, 10000}, {8000, 10000}, {8000, 16000}, {0, 16000}})) && ok;
  CDkwEdgeInfo slope;
  slope.SetType(1);
  slope.SetWtsd1(1500);
  slope.SetWtsd2(1200);
  slope.SetK1(0.5);
  slope.SetK2(0.33);
  slope.SetZd1(800);
  slope.SetZh1(2);
  dkw->AddDKW(0, slope);
  d.Add(dkw, 11, L"QZ_大开挖", true);
  auto* room = new CQzAcBaseRoom();
  ok = room->SetBound(OutlineOf({{12000, 10000}, {18000, 10000}, {18000, 16000}, {12000, 16000}})) && ok;
  d.Add(room, 12, L"QZ_地下室范围", true);

  auto* ridge = new CQzAcWjx();
  ok = ridge->AddBorder(AcGePoint3d(22000, 10000, 3000), AcGePoint3d(26000, 10000, 3500)) && ok;
  ok = ridge->AddBorder(AcGePoint3d(26000, 10000, 3500), AcGePoint3d(26000, 14000, 3500)) && ok;
  ridge->SetInsertPt(AcGePoint3d(22000, 10000, 3000));
  d.Add(ridge, 13, L"QZ_屋脊线", true);
  AcDbPolyline centre;
  centre.addVertexAt(0, AcGePoint2d(30000, 10000), 0.414213562373095);
  centre.addVertexAt(1, AcGePoint2d(32000, 12000));
  centre.addVertexAt(2, AcGePoint2d(32000, 14000));
  auto* haunch = new CQzAcJiaYe_LB();
  ok = haunch->SetPolyCent(centre) && ok;
  ok = haunch->SetWidth(200) && ok;
  d.Add(haunch, 14, L"QZ_梁板加腋", true);
  return d.Write(path);
}

}  // namespace

int main(int argc, char** argv) {
  CString error;
  if (!CTKComponentManager::Instance()->LoadProjectSql(kMemberProject, error)) {
    std::fprintf(stderr, "gen_plans: the members' project: %s\n", WideToUtf8(error.GetString()).c_str());
    return 1;
  }
  if (argc == 3 && std::string(argv[1]) == "demo") return Demo().Write(argv[2]) ? 0 : 1;
  if (argc == 3 && std::string(argv[1]) == "three-rooms") return ThreeRooms(1).Write(argv[2]) ? 0 : 1;
  if (argc == 3 && std::string(argv[1]) == "reflex-rooms") return ReflexRooms(1).Write(argv[2]) ? 0 : 1;
  if (argc == 3 && std::string(argv[1]) == "rafts") return Rafts().Write(argv[2]) ? 0 : 1;
  if (argc == 3 && std::string(argv[1]) == "haunches") return Haunches().Write(argv[2]) ? 0 : 1;
  if (argc == 3 && std::string(argv[1]) == "slope") return Slope().Write(argv[2]) ? 0 : 1;
  if (argc == 3 && std::string(argv[1]) == "foundations") return Foundations().Write(argv[2]) ? 0 : 1;
  if (argc == 3 && std::string(argv[1]) == "transport") return Transport().Write(argv[2]) ? 0 : 1;
  if (argc == 3 && std::string(argv[1]) == "sump-pits") return WriteSumpPits(argv[2]) ? 0 : 1;
  if (argc == 3 && std::string(argv[1]) == "transport-kinds") return WriteTransportKinds(argv[2]) ? 0 : 1;
  if (argc == 4) {
    const std::string kind = argv[1];
    const int n = std::atoi(argv[2]);
    if (n < 1 || n > 200) return 2;
    if (kind == "grid") return Grid(n).Write(argv[3]) ? 0 : 1;
    if (kind == "three-rooms") return ThreeRooms(n).Write(argv[3]) ? 0 : 1;
    if (kind == "reflex-rooms") return ReflexRooms(n).Write(argv[3]) ? 0 : 1;
  }
  std::fprintf(stderr,
               "usage: gen_plans demo OUT.dxf | three-rooms [N] OUT.dxf | reflex-rooms [N] OUT.dxf | grid N OUT.dxf | "
               "rafts OUT.dxf | slope OUT.dxf | foundations OUT.dxf | transport OUT.dxf\n"
               "       | haunches OUT.dxf | sump-pits OUT.dxf | transport-kinds OUT.dxf\n");
  return 2;
}
