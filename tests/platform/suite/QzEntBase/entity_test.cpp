// The entity classes as the module uses them: the class tree and its file names, the outline and
// component rules, holes, shapes built from the component, elevation modes, labels and drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "arx/gi/worldDraw.h"
#include "ent_fixture.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzCadCore/geom_bridge.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

double AreaOf(const CQzAcEntity& e) {
  AcDbPolyline pl;
  // No outline counts as area 0, so an entity that failed to build its shape fails the comparison
  // in the test instead of giving a chance value.
  if (!e.GetBound(pl)) return 0.0;
  double a = 0.0;
  pl.getArea(a);
  return a;
}

TEST(EntityClassTree, EachClassDerivesFromItsBasesAndFilesUnderItsName) {
  struct Row {
    AcRxClass* cls;
    const wchar_t* dxf;  // nullptr for the abstract bases
    // Not the full chain, just the classes worth asking about: isDerivedFrom looks through all
    // levels, so a direct base and a distant one can stand side by side.
    std::vector<AcRxClass*> bases;
  };
  AcRxClass* ent = CQzAcEntity::desc();
  AcRxClass* area = CQzAcAreaEnt::desc();
  AcRxClass* dot = CQzAcDotEnt::desc();
  AcRxClass* line = CQzAcLineEnt::desc();
  AcRxClass* trim = CQzAcTrimableEnt::desc();
  const Row rows[] = {
      {ent, nullptr, {AcDbEntity::desc()}},
      {area, nullptr, {ent}},
      {dot, nullptr, {ent}},
      {line, nullptr, {ent}},
      {CQzAcMultiLineEnt::desc(), nullptr, {line}},
      {trim, nullptr, {CQzAcOneLineEnt::desc(), line}},
      {CQzAcBan::desc(), L"QZACBAN", {area, ent, AcDbEntity::desc()}},
      {CQzAcYzBan::desc(), L"QZACYZBAN", {CQzAcBan::desc(), area}},
      {CQzAcGBan::desc(), L"QZACGBAN", {CQzAcBan::desc(), area}},
      {CQzAcQBan::desc(), L"QZACQBAN", {CQzAcBan::desc(), area}},
      {CQzAcBanHole::desc(), L"QZACBANHOLE", {area}},
      {CQzAcMtjc::desc(), L"QZACMTJC", {area}},
      {CQzAcDkw::desc(), L"QZACDKW", {area}},
      {CQzAcBaseRoom::desc(), L"QZACBASEROOM", {area}},
      {CQzAcPitOfWell::desc(), L"QZACPITOFWELL", {area}},
      {CQzAcSTJSJ::desc(), L"QZACSTJSJ", {dot, ent}},
      {CQzAcLouTi::desc(), L"QZACLOUTI", {dot}},
      {CQzAcTiBan::desc(), L"QZACTIBAN", {dot}},
      {CQzAcWjx::desc(), L"QZACWJX", {dot}},
      {CQzAcPole::desc(), L"QZACPOLE", {dot}},
      {CQzAcDljc::desc(), L"QZACDLJC", {dot}},
      {CQzAcTxjc::desc(), L"QZACTXJC", {trim}},
      {CQzAcJiaYe_LB::desc(), L"QZACJIAYE_LB", {CQzAcMultiLineEnt::desc(), line, ent}},
      {CQzAcWall::desc(), L"QZACWALL", {trim, CQzAcOneLineEnt::desc(), line}},
      {CQzAcLiang::desc(), L"QZACLIANG", {trim}},
      {CQzAcAnLiang::desc(), L"QZACANLIANG", {CQzAcLiang::desc(), trim}},
      {CQzAcGuoLiang::desc(), L"QZACGUOLIANG", {CQzAcLiang::desc()}},
      {CQzAcLianLiang::desc(), L"QZACLIANLIANG", {CQzAcLiang::desc()}},
      {CQzAcQuanLiang::desc(), L"QZACQUANLIANG", {CQzAcLiang::desc()}},
      {CQzAcWQWBX::desc(), L"QZACWQWBX", {line}},
      {CQzAcBanJin::desc(), L"QZACBANJIN", {line}},
      {CQzAcLouDiMian::desc(), L"QZACLOUDIMIAN", {area}},
      {CQzAcTianPeng::desc(), L"QZACTIANPENG", {area}},
      {CQzAcWuMian::desc(), L"QZACWUMIAN", {area}},
  };
  for (const Row& r : rows) {
    ASSERT_NE(r.cls, nullptr);
    const std::string name = WideToUtf8(r.cls->name());
    for (AcRxClass* base : r.bases) EXPECT_TRUE(r.cls->isDerivedFrom(base)) << name << " from " << WideToUtf8(base->name());
    // An abstract class has no constructor to call and gives null, and a concrete one gives a new
    // object that the caller owns. The two branches below check one case each.
    std::unique_ptr<AcRxObject> made(r.cls->create());
    if (r.dxf) {
      EXPECT_EQ(std::wstring(r.cls->dxfName()), r.dxf) << name;
      ASSERT_TRUE(made) << name << " cannot be made from its class";
      // The object has to report the very class it was made from. A class that forgot its own isA
      // would answer with its base here.
      EXPECT_EQ(made->isA(), r.cls);
    } else {
      EXPECT_FALSE(made) << name << " is a base and makes nothing";
    }
  }
  // Kinds that are not related stay apart.
  EXPECT_FALSE(CQzAcMtjc::desc()->isDerivedFrom(CQzAcBan::desc()));
  EXPECT_FALSE(CQzAcBanHole::desc()->isDerivedFrom(CQzAcBan::desc()));
  EXPECT_FALSE(CQzAcSTJSJ::desc()->isDerivedFrom(CQzAcAreaEnt::desc()));
}

TEST_F(EntTest, SetBoundTakesOnlyClosedOutlines) {
  struct Case {
    const char* name;
    AcDbPolyline outline;
    bool taken;
  };
  // Every comparison with NaN is false, so a range check written the wrong way round would let
  // such a coordinate pass.
  const double nan = std::nan("");
  // The count of vertices alone does not decide: two straight vertices enclose nothing and are
  // refused, while two with a bulge of 1 make a full circle and are taken.
  const Case cases[] = {
      {"open rectangle", Outline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, false), false},
      {"closed two straight vertices", Outline({{0, 0, 0}, {10, 0, 0}}), false},
      {"closed triangle", Outline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}), true},
      {"circle of two arcs", Outline({{0, 0, 1}, {10, 0, 1}}), true},
      {"coordinate that is not a number", Outline({{0, 0, 0}, {nan, 0, 0}, {10, 10, 0}}), false},
  };
  for (const Case& c : cases) {
    CQzAcBan ban;
    // Starts from a valid outline of three vertices, so that a refusal can be seen to leave it in
    // place.
    ASSERT_EQ(ban.SetBound(Outline({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}})), 1);
    EXPECT_EQ(ban.SetBound(c.outline), c.taken ? 1 : 0) << c.name;
    EXPECT_EQ(ban.numVerts(), c.taken ? c.outline.numVerts() : 3u) << c.name << ": a refused outline changed the slab";
  }
}

TEST_F(EntTest, SetComIdTakesOnlyComponentsOfTheProject) {
  CQzAcBan ban;
  EXPECT_EQ(ban.SetComId(kBan), 1);
  // A component id that the fixture's project does not hold. The refusal keeps the earlier
  // component, as the next line shows.
  EXPECT_EQ(ban.SetComId(999), 0);
  EXPECT_EQ(ban.GetComId(), kBan);
  int type = 0;
  EXPECT_EQ(ban.GetComtype(type), 1);
  EXPECT_EQ(type, 401);

  // The component manager is shared by the whole process, so closing the project takes the
  // components away from every entity at once.
  CTKComponentManager::Instance()->CloseProject();
  CQzAcMtjc raft;
  EXPECT_EQ(raft.SetComId(kMtjc), 0) << "without a project no component exists";
  // -1 is the id of an entity without a component.
  EXPECT_EQ(raft.GetComId(), -1);
}

// Every kind of the module against every component type of the suite: a kind takes only the
// types the suite gives it, and a refused type leaves the component it had.
TEST_F(EntTest, EachKindTakesOnlyTheComponentTypesOfItsKind) {
  const int types[] = {401, 402, 403, 404, 405, 406, 407, 408, 409, 410, 507, 510, 511, 1002, 1003, 1301, 1302};
  // The fixture's project has to go first; the one loaded below holds a single component for each
  // type, with the type as its id.
  CTKComponentManager::Instance()->CloseProject();
  std::wstring sql = L"INSERT INTO floors (id, name, base_level) VALUES (1, 'F1', 0.0);";
  for (int t : types)  // each type's component has the type as its id
    sql += L"INSERT INTO components (id, type, name, floor, layer) VALUES (" + std::to_wstring(t) + L", " +
           std::to_wstring(t) + L", 'C" + std::to_wstring(t) + L"', 1, NULL);";
  CString error;
  ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(sql.c_str(), error)) << WideToUtf8(error.GetString());

  struct Kind {
    const char* name;
    std::function<CQzAcEntity*()> make;
    // The first entry is also the component given beforehand in the loop, so the list may not be
    // empty.
    std::vector<int> takes;
  };
  const Kind kinds[] = {
      {"slab (flat, sloped, \"LX\")", [] { return new CQzAcBan(); }, {401, 406}},
      {"precast slab", [] { return new CQzAcYzBan(); }, {402}},
      {"arched slab", [] { return new CQzAcGBan(); }, {404}},
      {"spherical slab", [] { return new CQzAcQBan(); }, {405}},
      {"slab hole", [] { return new CQzAcBanHole(); }, {407}},
      {"raft", [] { return new CQzAcMtjc(); }, {507}},
      {"large excavation", [] { return new CQzAcDkw(); }, {1301}},
      {"basement range", [] { return new CQzAcBaseRoom(); }, {1302}},
      {"pit of a well", [] { return new CQzAcPitOfWell(); }, {510}},
      {"sump pit", [] { return new CQzAcSTJSJ(); }, {511}},
      {"stair", [] { return new CQzAcLouTi(); }, {403}},
      {"stair slab", [] { return new CQzAcTiBan(); }, {408}},
      {"ridge line", [] { return new CQzAcWjx(); }, {409}},
      {"haunch", [] { return new CQzAcJiaYe_LB(); }, {410}},
  };
  for (const Kind& k : kinds) {
    const int own = k.takes.front();
    for (int t : types) {
      // A new entity for each of the 238 pairs (14 kinds by 17 types), so no pair depends on the
      // one before.
      std::unique_ptr<CQzAcEntity> ent(k.make());
      const bool takes = std::find(k.takes.begin(), k.takes.end(), t) != k.takes.end();
      // A valid component is set first, so that a refusal has something to keep. For the kind's
      // own type the entity starts with none.
      if (t != own) ASSERT_EQ(ent->SetComId(own), 1) << k.name;
      EXPECT_EQ(ent->SetComId(t), takes ? 1 : 0) << k.name << " on type " << t;
      // A slab starts with 401: type 406 is accepted and becomes its component, type 402 is
      // refused and leaves 401. The types 1002 and 1003 are in no kind's list and must be refused
      // throughout.
      EXPECT_EQ(ent->GetComId(), takes ? t : own) << k.name << " on type " << t;
    }
  }
}

TEST_F(EntTest, ChangesNeedTheEntityOpenForWrite) {
  // Static, because the handler is a plain function pointer: a lambda that captured a local could
  // not be turned into one. It is set back to 0 below so that a repeated run counts afresh.
  static int faults = 0;
  faults = 0;
  AcDbFaultHandler previous = acdbSetFaultHandler([](const ACHAR*) { ++faults; });
  auto* ban = new CQzAcBan();
  // Works without opening anything, because the entity is not yet in a database.
  ban->SetBound(Outline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}));
  AcDbObjectId id = Append(ban);
  CQzAcBan* read = nullptr;
  ASSERT_EQ(acdbOpenObject(read, id, AcDb::kForRead), Acad::eOk);
  // Each of these calls must return 0 and leave the entity as it was, which the two checks after
  // them confirm. The slab's own id serves as the hole only because some id is needed.
  EXPECT_EQ(read->SetComId(kBan), 0);
  EXPECT_EQ(read->AppendHole(id), 0);
  EXPECT_EQ(read->SetBound(Outline({{0, 0, 0}, {20, 0, 0}, {20, 20, 0}})), 0);
  EXPECT_EQ(read->GetComId(), -1);
  EXPECT_EQ(read->numVerts(), 3u);
  read->close();
  // The handler is global to the process and is put back before the last check, so later tests
  // report to the one they expect.
  acdbSetFaultHandler(previous);
  EXPECT_GT(faults, 0) << "changing an entity open for read is reported";
}

TEST_F(EntTest, HoleListsHoldEachHoleOnce) {
  CQzAcBan ban;
  // Ids made from slot numbers, with no objects behind them. The list methods used here only
  // compare ids, so none is needed.
  AcDbObjectId a = AcDbObjectId::fromSlot(db.serial(), 7), b = AcDbObjectId::fromSlot(db.serial(), 8);
  ban.AppendHole(a);
  // Of the four entries only one is new: a is held already, the null id is skipped and the second
  // b repeats the first. The order of first adding is kept.
  ban.AppendHole(AcDbObjectIdArray{a, b, AcDbObjectId::kNull, b});
  AcDbObjectIdArray holes;
  ban.GetHole(holes);
  EXPECT_EQ(holes, (AcDbObjectIdArray{a, b}));
  ban.RemoveHole(a);
  ban.GetHole(holes);
  EXPECT_EQ(holes, (AcDbObjectIdArray{b}));
  ban.RemoveAllHole();
  ban.GetHole(holes);
  EXPECT_TRUE(holes.isEmpty());
}

// A 6000 x 4000 slab takes off what of each listed hole lies on it, and never goes below 0.
TEST_F(EntTest, ASlabsAreaLosesOnlyWhatOfItsHolesLiesOnIt) {
  auto rect = [](double x0, double y0, double x1, double y1) {
    return Outline({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
  };
  struct HoleAt {
    AcDbPolyline outline;
    // Set for a hole that is carried by another component; such a hole stays on the slab's list
    // but takes nothing off its area.
    bool subEnt = false;
  };
  // The slab is 24e6. The round hole has a radius of 500 and takes off 250000 pi. The one across
  // the edge has 1000 by 1000 of its 2000 by 1000 on the slab, so 23e6 is left. The two that
  // overlap add up to 32e6, more than the slab, yet the result is 0 and not negative.
  const struct Case {
    const char* name;
    std::vector<HoleAt> holes;
    double area;
  } cases[] = {
      {"no hole", {}, 24e6},
      {"a hole on it", {{rect(1000, 1000, 2000, 2000)}}, 23e6},
      {"a round hole on it", {{Outline({{2000, 2000, 1}, {3000, 2000, 1}})}}, 24e6 - 250000 * std::acos(-1.0)},
      {"a hole twenty metres away", {{rect(20000, 20000, 21000, 21000)}}, 24e6},
      {"a hole across its edge", {{rect(5000, 1000, 7000, 2000)}}, 23e6},
      {"a hole larger than it", {{rect(-1000, -1000, 7000, 5000)}}, 0.0},
      {"holes together over it", {{rect(0, 0, 4000, 4000)}, {rect(2000, 0, 6000, 4000)}}, 0.0},
      {"a hole another component carries", {{rect(1000, 1000, 2000, 2000), true}}, 24e6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* slab = new CQzAcBan();
    ASSERT_EQ(slab->SetBound(rect(0, 0, 6000, 4000)), 1);
    const AcDbObjectId id = Append(slab);
    for (const HoleAt& h : c.holes) {
      auto* hole = new CQzAcBanHole();
      ASSERT_EQ(hole->SetBound(h.outline), 1);
      hole->SetSubEnt(h.subEnt ? 1 : 0);
      const AcDbObjectId holeId = Append(hole);
      // The slab is reopened for write for each hole and closed again before the next one is made,
      // as changing its list is refused otherwise.
      ASSERT_EQ(acdbOpenObject(slab, id, AcDb::kForWrite), Acad::eOk);
      slab->AppendHole(holeId);
      slab->close();
    }
    ASSERT_EQ(acdbOpenObject(slab, id, AcDb::kForRead), Acad::eOk);
    // The slab knows its holes by id only, so their outlines are looked up in the drawing. That is
    // why slab and holes have to be in the database here.
    EXPECT_NEAR(slab->GetNetAreaValue(), c.area, 1e-3);
    slab->close();
  }
}

// A piece of a split is a copy of its source given a new outline: everything but the label
// (which belongs to the old outline) carries over.
TEST_F(EntTest, AResetCopyTakesANewOutlineAndKeepsEverythingElse) {
  auto* slab = new CQzAcBan();
  ASSERT_EQ(slab->SetBound(Outline({{0, 0, 0}, {6000, 0, 0}, {6000, 4000, 0}, {0, 4000, 0}})), 1);
  ASSERT_EQ(slab->SetComId(kBan), 1);
  ASSERT_TRUE(QzLayer::SetLayer(slab, L"QZ_板-B", AcCmColor()));
  slab->SetLean(1);
  slab->SetPtOn(AcGePoint3d(0, 0, 3000), AcGePoint3d(6000, 0, 3300), AcGePoint3d(0, 4000, 3000));
  // A place that the label of neither outline would take by itself, so a position carried over
  // into the piece would show.
  slab->SetTextPos(AcGePoint3d(100, 100, 0));
  const AcDbObjectId hole = AcDbObjectId::fromSlot(db.serial(), 9);
  slab->AppendHole(hole);
  const AcDbObjectId id = Append(slab);

  CQzAcBan* source = nullptr;
  ASSERT_EQ(acdbOpenObject(source, id, AcDb::kForRead), Acad::eOk);
  // The clone belongs to no database and can be changed without being opened. The source is closed
  // right after, as nothing below needs it.
  std::unique_ptr<CQzAcBan> piece(CQzAcBan::cast(source->clone()));
  source->close();
  ASSERT_TRUE(piece);
  // Gives up the label's position but not the outline. SetBound then places the label anew, at x =
  // 1000 in the middle of the piece that is 2000 wide.
  piece->reset();
  EXPECT_EQ(piece->numVerts(), 4u) << "the outline stays until a new one is given";
  ASSERT_EQ(piece->SetBound(Outline({{0, 0, 0}, {2000, 0, 0}, {2000, 4000, 0}, {0, 4000, 0}})), 1);
  EXPECT_TRUE(piece->GetTextPos().isEqualTo(piece->CalTextPos())) << "the label goes where the new outline puts it";
  EXPECT_NEAR(piece->GetTextPos().x, 1000.0, 1e-6);
  EXPECT_EQ(piece->isA(), CQzAcBan::desc());
  EXPECT_EQ(piece->GetComId(), kBan);
  EXPECT_EQ(piece->layerName(), CString(L"QZ_板-B"));
  // SetLean on the source is what this reads back: both names lead to the same slope flag.
  EXPECT_EQ(piece->IsXBan(), 1);
  EXPECT_TRUE(piece->GetPtOn2().isEqualTo(AcGePoint3d(6000, 0, 3300)));
  AcDbObjectIdArray holes;
  piece->GetHole(holes);
  EXPECT_EQ(holes, (AcDbObjectIdArray{hole}));
}

TEST_F(EntTest, ARaftKeepsOneRecordPerEdgeAndKind) {
  CQzAcMtjc raft(Outline({{0, 0, 0}, {6000, 0, 0}, {6000, 5000, 0}, {0, 5000, 0}}));
  raft.AddPD(CBjsz(2, L"A", 1, 250, 200));
  raft.AddPD(CBjsz(2, L"B", 2, 100, 50));
  raft.AddPD(CBjsz(0, L"C", 1, 10, 20));
  // Filled with values no record holds, so that a lookup that finds nothing but still writes to
  // its output is caught.
  CBjsz record(9, L"untouched", 0, 0, 0);
  EXPECT_EQ(raft.GetPD(1, record), 0);
  EXPECT_EQ(record.GetBjsz(), CString(L"untouched"));
  ASSERT_EQ(raft.GetPD(2, record), 1);
  EXPECT_EQ(record, CBjsz(2, L"B", 2, 100, 50)) << "an added record takes the place of the edge's record";

  // Edge 3 has no record, and naming it does no harm. Edge 0 loses its record and edge 2 stays.
  raft.RemovePD(AcArray<int>{0, 3});
  CArray<CBjsz, CBjsz&> forms;
  raft.GetPD(forms);
  ASSERT_EQ(forms.GetSize(), 1);
  EXPECT_EQ(forms[0].GetEdge(), 2);

  CArray<CTffp> slopes;
  slopes.Add(CTffp(1, 300, 0.5));
  // A second record for edge 1 within the same list: the later one wins here too, so edge 1 ends
  // up with 400 and 0.25.
  slopes.Add(CTffp(1, 400, 0.25));
  slopes.Add(CTffp(3, 0, 1));
  raft.SetTFFP(slopes);
  CStringArray widths, coefficients;
  AcArray<int> edges;
  // Three lists that run in step: entry i of each belongs to edge i of the last one. The numbers
  // come as text without trailing zeros.
  raft.GetTFFPSet(widths, coefficients, edges);
  EXPECT_EQ(edges, (AcArray<int>{1, 3}));
  EXPECT_EQ(widths[0], CString(L"400"));
  EXPECT_EQ(coefficients[0], CString(L"0.25"));
}

TEST_F(EntTest, ShapesThatClassesBuildFromTheirComponent) {
  CQzAcYzBan plank(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 1, 0));
  ASSERT_EQ(plank.SetComId(kYzBan), 1);
  // The precast slab has no outline to offer until this call builds it from the component's
  // measures.
  plank.UpdateFromDb(1);
  EXPECT_NEAR(AreaOf(plank), 600.0 * 3900.0, 1e-6) << "plank width kd by length cd";
  AcGePoint3d p0;
  plank.getPointAt(0, p0);
  // The base edge is 3900 long and the position is its middle, so the first vertex lies 3900 / 2 =
  // 1950 to the left.
  EXPECT_NEAR(p0.x, -1950.0, 1e-9) << "the base edge is centred on the position";

  // A piece of a split plank keeps the outline it was given.
  std::unique_ptr<CQzAcYzBan> piece(static_cast<CQzAcYzBan*>(plank.clone()));
  // After a reset the outline no longer follows the component. Without that, the UpdateFromDb
  // below would build the full 600 by 3900 plank over the piece.
  piece->reset();
  ASSERT_EQ(piece->SetBound(Outline({{-1950, 0, 0}, {0, 0, 0}, {0, 600, 0}, {-1950, 600, 0}})), 1);
  piece->UpdateFromDb(1);
  EXPECT_NEAR(AreaOf(*piece), 1950.0 * 600.0, 1e-6);

  CQzAcGBan arch(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0));
  EXPECT_EQ(arch.IsRegular(), 1);
  // Here, as for the dome and the stair below, setting the component is enough to build the shape;
  // no UpdateFromDb is called.
  ASSERT_EQ(arch.SetComId(kGBan), 1);
  EXPECT_NEAR(AreaOf(arch), 3000.0 * 6000.0, 1e-6) << "start-end edge by chord gc";
  AcGePoint3d v1;
  arch.getPointAt(1, v1);
  EXPECT_TRUE(v1.isEqualTo(AcGePoint3d(3000, 0, 0)));

  CQzAcQBan dome;
  dome.addVertexAt(0, AcGePoint2d(100, 200));
  dome.addVertexAt(1, AcGePoint2d(100, 200));
  ASSERT_EQ(dome.SetComId(kQBan), 1);
  EXPECT_DOUBLE_EQ(dome.GetMouthRadius(), 4000.0);
  EXPECT_DOUBLE_EQ(dome.GetGG(), 1000.0);
  // The radius of the sphere follows from mouth radius r and rise h as (r² + h²) / 2h: (16e6 +
  // 1e6) / 2000 = 8500.
  EXPECT_DOUBLE_EQ(dome.GetRadius(), (4000.0 * 4000.0 + 1000.0 * 1000.0) / 2000.0);
  // The outline is the full mouth circle, although both given vertices are the same point.
  EXPECT_NEAR(AreaOf(dome), kPi * 4000.0 * 4000.0, 1e-3);

  CQzAcLouTi stair;
  ASSERT_EQ(stair.SetComId(kLouTi), 1);
  EXPECT_NEAR(AreaOf(stair), 1200.0 * 3000.0, 1e-6);
}

TEST_F(EntTest, AnExcavationWidensItsOutlineByTheWorkingFace) {
  CQzAcDkw dkw;
  ASSERT_EQ(dkw.SetBound(Outline({{0, 0, 0}, {2000, 0, 0}, {2000, 1000, 0}, {0, 1000, 0}})), 1);
  ASSERT_EQ(dkw.SetComId(kDkw), 1);
  EXPECT_NEAR(AreaOf(dkw), 2000.0 * 1000.0, 1e-6) << "no width before the component is read";
  dkw.UpdateFromDb(1);
  EXPECT_DOUBLE_EQ(dkw.GetGZMK(), 300.0);
  // The width of 300 is added on both sides, which makes 2000 by 1000 into 2600 by 1600.
  EXPECT_NEAR(AreaOf(dkw), 2600.0 * 1600.0, 1e-3);
  // With the second argument 1, the excavation's own 100 takes the place of the component's 300:
  // 2200 by 1200.
  dkw.SetWskd(100, 1);
  EXPECT_NEAR(AreaOf(dkw), 2200.0 * 1200.0, 1e-3) << "its own width while it uses it";
  AcDbPolyline drawn;
  // The outline as given is kept apart from the widened one, so every change of width starts from
  // it and widths do not pile up.
  dkw.GetBoundOrignal(drawn);
  EXPECT_EQ(drawn.numVerts(), 4u);

  CDkwEdgeInfo info;
  info.SetType(2);
  // Edge 1 runs from (2000, 0) to (2000, 1000). The records are given by the edges of the outline
  // as set, while the query below returns them for the widened one.
  dkw.AddDKW(1, info);
  AcDbPolyline outline;
  CArray<CDkwEdgeInfo> infos;
  ASSERT_EQ(dkw.GetGzmkBoundEdgeInfo(outline, infos), 1);
  // One record for each widened edge. The loop below relies on it, as it uses the same index for
  // both.
  ASSERT_EQ(infos.GetSize(), static_cast<INT_PTR>(outline.numVerts()));
  // The widened edge on the line x = 2100 carries edge 1's record, the others fresh ones.
  int typed = 0;
  for (INT_PTR i = 0; i < infos.GetSize(); ++i) {
    AcGePoint2d a, b;
    outline.getPointAt(static_cast<unsigned>(i), a);
    // The outline is closed, so the last edge ends at vertex 0 again.
    outline.getPointAt(static_cast<unsigned>((i + 1) % infos.GetSize()), b);
    if (infos[i].GetType() == 2) {
      ++typed;
      // Both ends have to lie on x = 2000 + 100. One end alone would also fit the edges that meet
      // this one at its corners.
      EXPECT_NEAR(a.x, 2100.0, 1e-6);
      EXPECT_NEAR(b.x, 2100.0, 1e-6);
    }
  }
  // Exactly one edge carries the record; without this count the test would also pass if no edge
  // did.
  EXPECT_EQ(typed, 1);
}

TEST_F(EntTest, SumpPitsSplitAndMergeWhole) {
  AcDbPolyline a = Outline({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}});
  AcDbPolyline b = Outline({{3000, 0, 0}, {4000, 0, 0}, {4000, 1000, 0}});
  CQzAcSTJSJ first(a, AcArray<double>{1, 2, 3, 4}, -3000);
  // Made from an outline alone, without slopes: each of its three edges then counts as vertical,
  // as the check after the merge shows.
  CQzAcSTJSJ second(&b);
  ASSERT_EQ(first.SetComId(kStjsj), 1);
  first.SetMjHdlAt(0, L"1F");
  // The added pit is put behind the ones already there, so it has index 1 and the old one keeps
  // index 0.
  first.Merge(&second);
  ASSERT_EQ(first.GetSingleJSJNum(), 2);
  AcArray<double> slopes;
  first.GetArrPitches(1, slopes);
  EXPECT_EQ(slopes, (AcArray<double>{CQzAcSTJSJ::kVertical, CQzAcSTJSJ::kVertical, CQzAcSTJSJ::kVertical}));

  // Gives a new entity that the caller owns, holding the one pit together with its host and depth.
  // On a wrong index or an unknown component it gives null.
  std::unique_ptr<CQzAcSTJSJ> piece(first.Split(0, kStjsj));
  ASSERT_TRUE(piece);
  EXPECT_EQ(piece->GetSingleJSJNum(), 1);
  CString host;
  double bottom = 0;
  piece->GetMjHdlAt(0, host);
  piece->GetDepthAt(0, bottom);
  EXPECT_EQ(host, CString(L"1F"));
  EXPECT_EQ(bottom, -3000);
  EXPECT_FALSE(first.Split(2, kStjsj)) << "an index that is no pit";
  EXPECT_FALSE(first.Split(0, 999)) << "a component the project does not hold";
  EXPECT_EQ(first.SetPolyline(0, Outline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, false)), 0) << "open outline";
}

TEST_F(EntTest, ElevationModesFollowTheProjectOrTheClass) {
  OdBGData data;
  EXPECT_TRUE(data.IsDefault());
  data.SetBGMode(OdBGData::kBGDing);
  // SetBG writes the reference elevation that the mode names. With only the top held that is the
  // top, hence GetDingBG gives the same 3600.
  data.SetBG(3600);
  EXPECT_EQ(data.GetBG(), 3600);
  EXPECT_EQ(data.GetDingBG(), 3600);
  // Adds the bottom to the mode and keeps the top, so both are held until the reset below.
  data.AppendBGMode(OdBGData::kBGDi);
  data.SetDiBG(3480);
  // Gives up the top only. The mode falls back to the bottom, and the reference moves from 3600 to
  // 3480.
  data.ResetToDefault(OdBGData::kBGDing);
  EXPECT_EQ(data.GetBGMode(), OdBGData::kBGDi);
  EXPECT_EQ(data.GetBG(), 3480) << "with only the bottom held, the bottom is the reference";
  // Without an argument everything held is given up, and the project's mode applies again.
  data.ResetToDefault();
  EXPECT_TRUE(data.IsDefault());

  CQzAcBan ban;
  CQzAcTiBan slab;
  CQzAcDkw dkw;
  // The project's modes are kept by component type, so each entity needs its component before it
  // can look one up.
  ban.SetComId(kBan);
  slab.SetComId(kTiBan);
  dkw.SetComId(kDkw);
  EXPECT_EQ(ban.GetBGModeProject(), OdBGData::kBGDing);
  EXPECT_EQ(slab.GetBGModeProject(), OdBGData::kBGDi);
  EXPECT_EQ(dkw.GetBGModeProject(), OdBGData::kBGBoth);
  // The mode is set for type 401, the type of the slab's component. The slab follows at once
  // without being updated, since it asks for the mode at each call.
  CQzProjectBGModes::Set(401, OdBGData::kBGDi);
  EXPECT_EQ(ban.GetBGModeProject(), OdBGData::kBGDi);
}

TEST_F(EntTest, PlacedEntitiesCarryTheirAxesThroughMirrorAndRotation) {
  CQzAcTiBan slab;
  slab.SetInsertPt(AcGePoint3d(100, 0, 0));
  // A quarter turn about the insert point itself: the point stays at (100, 0, 0), the x axis turns
  // to (0, 1, 0) and the y axis to (-1, 0, 0).
  slab.transformBy(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, AcGePoint3d(100, 0, 0)));
  EXPECT_NEAR(slab.GetRotateAngle(), kPi / 2, 1e-12);
  EXPECT_TRUE(slab.GetVctY().isEqualTo(AcGeVector3d(-1, 0, 0)));
  AcGeMatrix3d m;
  // Returns 0 for an entity that has only been turned, as there is no mirroring to describe.
  EXPECT_EQ(slab.GetMirrorMatrix(m), 0);

  // Mirrored in the y axis, the insert point goes from x = 100 to x = -100.
  slab.transformBy(AcGeMatrix3d::mirroring(AcGeLine3d(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 1, 0))));
  EXPECT_TRUE(slab.IsMirrored());
  EXPECT_TRUE(slab.GetInsertPt().isEqualTo(AcGePoint3d(-100, 0, 0)));
  EXPECT_EQ(slab.GetMirrorMatrix(m), 1);
  // The y axis as it would be without mirroring, the x axis turned left by a quarter. The mirror
  // matrix must carry it over to the y axis that the entity really has.
  AcGeVector3d y(-slab.GetVctX().y, slab.GetVctX().x, 0);
  y.transformBy(m);
  EXPECT_TRUE(y.convert2d().isEqualTo(slab.GetVctY().convert2d()));
}

TEST_F(EntTest, RidgeLinesTouchAtEndPointsAndJoinWithoutRepeats) {
  CQzAcWjx a, b, c;
  a.AddBorder(AcGePoint3d(0, 0, 3000), AcGePoint3d(1000, 0, 3500));
  b.AddBorder(AcGePoint3d(1000, 0, 3500), AcGePoint3d(1000, 1000, 3500));
  b.AddBorder(AcGePoint3d(1000, 0, 3500), AcGePoint3d(0, 0, 3000));
  c.AddBorder(AcGePoint3d(500, 0, 3250), AcGePoint3d(500, 800, 3250));
  // The comparison exists for a pointer and for a reference; this line and the next use one each.
  EXPECT_EQ(a.HasSamePtWith(&b), 1);
  EXPECT_EQ(a.HasSamePtWith(c), 0) << "a point inside a segment is no shared end";
  // A segment whose two ends are the same point is refused, and the line keeps its one segment.
  EXPECT_EQ(a.AddBorder(AcGePoint3d(1, 1, 1), AcGePoint3d(1, 1, 1)), 0);
  a.Join(&b);
  EXPECT_EQ(a.GetBorderNum(), 2) << "the reversed copy of a held segment is not added";
  AcGePoint3dArray pts;
  // Two segments have four ends, but the shared one at (1000, 0) is counted once, so three remain.
  EXPECT_EQ(a.GetVertexAll(pts), 3);
  AcGePoint3d p;
  ASSERT_EQ(a.GetVertex(2, p), 1);
  EXPECT_TRUE(p.isEqualTo(AcGePoint3d(1000, 1000, 3500)));
}

TEST_F(EntTest, AShortRidgeLineTakesInALongOneOnlyItsSegmentsThatAreNew) {
  // The held segment and its copy lie within the same-point tolerance of each other on both
  // sides of a grid line of that size.
  CQzAcWjx shortOne, longOne;
  // The copy added below ends at x = -0.0005. The two points are about 0.0009 apart but fall on
  // different sides of 0, so comparing rounded coordinates alone would take them for different
  // points.
  shortOne.AddBorder(AcGePoint3d(0.0004, 0, 3000), AcGePoint3d(1000, 0, 3000));
  for (int i = 0; i < 2000; ++i)
    longOne.AddBorder(AcGePoint3d(1000.0 * i, 5000, 3000), AcGePoint3d(1000.0 * (i + 1), 5000, 3000));
  longOne.AddBorder(AcGePoint3d(1000, 0.0006, 3000), AcGePoint3d(-0.0005, 0, 3000.0002));
  // The line that takes in the other is the short one, so the 2000 new segments have to be checked
  // against the held one, with its ends in either order.
  shortOne.Join(&longOne);
  EXPECT_EQ(shortOne.GetBorderNum(), 2001);
  AcGePoint3d a, b;
  // The held segment keeps index 0 and the new ones follow in their own order. Index 2000 is
  // therefore the last of them, which runs from 1999000 to 2000000.
  ASSERT_EQ(shortOne.GetBorder(2000, a, b), 1);
  EXPECT_TRUE(a.isEqualTo(AcGePoint3d(1999000, 5000, 3000)));
}

TEST_F(EntTest, TakingInARidgeLineGivesWhatJoiningGivesAndLeavesTheOtherEmpty) {
  using Segs = std::vector<std::pair<AcGePoint3d, AcGePoint3d>>;
  // A chain of n segments of 1000 each along x at the height y, every one starting where the one
  // before ends.
  auto run = [](int n, double y) {
    Segs s;
    for (int i = 0; i < n; ++i) s.emplace_back(AcGePoint3d(1000.0 * i, y, 3000), AcGePoint3d(1000.0 * (i + 1), y, 3000));
    return s;
  };
  auto with = [](Segs s, std::initializer_list<std::pair<AcGePoint3d, AcGePoint3d>> more) {
    s.insert(s.end(), more);
    return s;
  };
  const AcGePoint3d o(0, 0, 3000), e(1000, 0, 3000), up(1000, 1000, 3000);
  // No expected result is listed. What Join makes of the same two lines is the measure for
  // JoinTaking.
  struct Case {
    const char* name;
    Segs mine, theirs;
  } cases[] = {
      {"a long one without repeats", {{o, e}}, run(50, 5000)},
      // Reversed and within the same-point size; the other's own repeat stays, as Join keeps it.
      {"a long one holding a held segment", {{o, e}, {e, up}},
       with(run(50, 5000), {{AcGePoint3d(1000, 0.0006, 3000), AcGePoint3d(-0.0005, 0, 3000)}, {e, up}, {e, up}})},
      {"a shorter one", run(5, 0), {{e, up}, {AcGePoint3d(0, 1000, 3000), AcGePoint3d(1000, 0, 3000)}}},
      {"an empty one", run(3, 0), {}},
      {"into an empty one", {}, run(4, 0)},
  };
  auto segsOf = [](const CQzAcWjx& w) {
    Segs s;
    for (int i = 0; i < w.GetBorderNum(); ++i) {
      AcGePoint3d a, b;
      w.GetBorder(i, a, b);
      s.emplace_back(a, b);
    }
    return s;
  };
  for (const Case& c : cases) {
    // Two equal pairs: joined with theirs goes through Join, taking with taken through JoinTaking.
    // They cannot share a line, because the second call empties its argument.
    CQzAcWjx joined, taking, theirs, taken;
    for (const auto& m : c.mine) {
      joined.AddBorder(m.first, m.second);
      taking.AddBorder(m.first, m.second);
    }
    for (const auto& t : c.theirs) {
      theirs.AddBorder(t.first, t.second);
      taken.AddBorder(t.first, t.second);
    }
    // Asked before, so that the end points are filed and must follow the move.
    taking.HasSamePtWith(&taken);
    ASSERT_EQ(joined.Join(&theirs), 1) << c.name;
    ASSERT_EQ(taking.JoinTaking(&taken), 1) << c.name;
    const Segs want = segsOf(joined), got = segsOf(taking);
    // Stops here on a difference, because the loop below uses the same index in both lists. It
    // compares segment by segment, so the order has to match as well.
    ASSERT_EQ(got.size(), want.size()) << c.name;
    for (size_t i = 0; i < want.size(); ++i)
      EXPECT_TRUE(got[i].first.isEqualTo(want[i].first) && got[i].second.isEqualTo(want[i].second)) << c.name << " " << i;
    EXPECT_EQ(taken.GetBorderNum(), 0) << c.name;
    // The line that took the segments still finds its ends, the new ones as the old.
    if (!want.empty()) {
      // The probe has one end on the last end of the result and the other far from everything, so
      // only the first can make them touch. It is asked in both directions.
      CQzAcWjx probe;
      probe.AddBorder(want.back().second, AcGePoint3d(-7777, -7777, 0));
      EXPECT_EQ(taking.HasSamePtWith(&probe), 1) << c.name;
      EXPECT_EQ(probe.HasSamePtWith(taking), 1) << c.name;
    }
  }
}

TEST_F(EntTest, ALongRidgeLineFindsATouchAtAnyOfItsEnds) {
  CQzAcWjx longOne;
  for (int i = 0; i < 3000; ++i)
    longOne.AddBorder(AcGePoint3d(1000.0 * i, 0, 3000), AcGePoint3d(1000.0 * (i + 1), 0, 3000));
  // The line has an end at every 1000 from 0 to 3000000. An offset of 0.0004 still touches; 0.002
  // in y or 0.01 in z does not, and neither does 1500500, which lies in the middle of a segment.
  struct Case {
    AcGePoint3d end;
    int touch;
  } cases[] = {{{0, 0, 3000}, 1},        {{3000000, 0, 3000}, 1},   {{1500000.0004, 0, 3000}, 1},
               {{1500000, 0, 3000.01}, 0}, {{1500500, 0, 3000}, 0}, {{1500000, 0.002, 3000}, 0}};
  for (const Case& c : cases) {
    CQzAcWjx shortOne;
    // The second end lies far from the long line, so the answer depends on the end under test
    // alone.
    shortOne.AddBorder(c.end, AcGePoint3d(-5000, -5000, 0));
    EXPECT_EQ(shortOne.HasSamePtWith(&longOne), c.touch) << c.end.x << "," << c.end.y << "," << c.end.z;
    EXPECT_EQ(longOne.HasSamePtWith(&shortOne), c.touch) << c.end.x << "," << c.end.y << "," << c.end.z;
  }
}

TEST_F(EntTest, TheLabelSitsInsideTheOutline) {
  // An L whose centroid lies outside it.
  CQzAcBan ban;
  // Both arms are 300 wide, and the centroid falls at about (860, 860), in the open corner between
  // them. A label placed at the centroid would stand outside.
  ban.SetBound(Outline({{0, 0, 0}, {3000, 0, 0}, {3000, 300, 0}, {300, 300, 0}, {300, 3000, 0}, {0, 3000, 0}}));
  ban.InitTextPosition(100.0);
  CGeArea area;
  ASSERT_EQ(ban.GetArea(area), 1);
  AcDbPolyline pl;
  ban.GetBound(pl);
  qzgeo::Loop loop = qzcad::LoopOf(pl);
  // Asks where the label's point lies with respect to the outline; 1 is the answer for inside.
  EXPECT_EQ(qzgeo::Locate(loop, qzcad::P(ban.GetTextPos()), 1e-6), 1);
  EXPECT_DOUBLE_EQ(ban.GetTextHeight(), 100.0);
}

// Counts what an entity draws, by kind of primitive.
class CountingDraw : public AcGiWorldDraw, public AcGiWorldGeometry, public AcGiSubEntityTraits {
 public:
  int lines = 0, arcs = 0, texts = 0, filled = 0;
  double sweep = 0.0;
  // The points of the last filled polygon.
  std::vector<AcGePoint3d> region;

  // The interface hands out a changeable geometry from a const method. The cast is allowed because
  // the objects in these tests are not const themselves.
  AcGiWorldGeometry& geometry() const override { return const_cast<CountingDraw&>(*this); }
  AcGiSubEntityTraits& subEntityTraits() const override { return const_cast<CountingDraw&>(*this); }
  AcGiRegenType regenType() const override { return kAcGiStandardDisplay; }
  Adesk::Boolean isDragging() const override { return false; }
  Adesk::Boolean polyline(Adesk::UInt32, const AcGePoint3d*, const AcGeVector3d*, Adesk::LongPtr) override {
    ++lines;
    // False tells the entity to go on drawing; true would mean that the user has broken off. The
    // other primitives answer the same way.
    return false;
  }
  Adesk::Boolean polygon(Adesk::UInt32 n, const AcGePoint3d* pts) override {
    // Only polygons drawn with the fill switched on are counted, so the entity must set the fill
    // type before the polygon. An unfilled one leaves no trace in the counts.
    if (fill_ == kAcGiFillAlways) {
      ++filled;
      region.assign(pts, pts + n);
    }
    return false;
  }
  Adesk::Boolean circle(const AcGePoint3d&, double, const AcGeVector3d&) override { return false; }
  Adesk::Boolean circularArc(const AcGePoint3d&, double, const AcGeVector3d&, const AcGeVector3d&, double s,
                             AcGiArcType) override {
    ++arcs;
    // Angles are summed over all arcs, so the sum is a single arc's sweep only when the count is
    // 1.
    sweep += s;
    return false;
  }
  Adesk::Boolean text(const AcGePoint3d&, const AcGeVector3d&, const AcGeVector3d&, double, double, double,
                      const ACHAR*) override {
    ++texts;
    return false;
  }
  void setColor(Adesk::UInt16) override {}
  void setTrueColor(const AcCmEntityColor&) override {}
  void setLayer(AcDbObjectId) override {}
  void setLineType(AcDbObjectId) override {}
  void setFillType(AcGiFillType fill) override { fill_ = fill; }
  Adesk::UInt16 color() const override { return 256; }
  AcDbObjectId layerId() const override { return AcDbObjectId::kNull; }
  AcDbObjectId lineTypeId() const override { return AcDbObjectId::kNull; }
  AcGiFillType fillType() const override { return fill_; }

 private:
  // Starts unfilled, so a polygon counts as filled only if the entity itself asked for it.
  AcGiFillType fill_ = kAcGiFillNever;
};

TEST_F(EntTest, AnOutlineIsDrawnWithItsArcsAndItsLabel) {
  CQzAcBan ban;
  // The edge from (4000, 0) to (4000, 3000) bulges out as a half circle of radius 1500 about
  // (4000, 1500). That leaves three straight edges and one arc.
  ban.SetBound(Outline({{0, 0, 0}, {4000, 0, 1}, {4000, 3000, 0}, {0, 3000, 0}}));
  ban.SetComId(kBan);
  // Brings in the component's name, which is the text that the label shows.
  ban.UpdateFromDb(1);
  ban.InitTextPosition(200.0);
  CountingDraw draw;
  ban.worldDraw(&draw);
  EXPECT_EQ(draw.lines, 3);
  EXPECT_EQ(draw.arcs, 1);
  EXPECT_NEAR(draw.sweep, kPi, 1e-12) << "a bulge of 1 is a half circle";
  EXPECT_EQ(draw.texts, 1) << "the component's name";
  EXPECT_EQ(ban.GetName(), CString(L"B-120"));
  // The region is shown filled, its arc as chords that stay on the arc.
  EXPECT_EQ(draw.filled, 1);
  // The outline has four vertices. More than eight points show that the arc was broken into chords
  // and not closed by a single straight edge.
  ASSERT_GT(draw.region.size(), 8u);
  for (const AcGePoint3d& p : draw.region)
    if (p.x > 4000.0) EXPECT_NEAR(std::hypot(p.x - 4000.0, p.y - 1500.0), 1500.0, 1e-6);

  // It gets no component and so no name, which is the case without a label.
  CQzAcWjx ridge;
  ridge.AddBorder(AcGePoint3d(0, 0, 1), AcGePoint3d(5, 0, 1));
  ridge.AddBorder(AcGePoint3d(5, 0, 1), AcGePoint3d(5, 5, 1));
  CountingDraw ridgeDraw;
  ridge.worldDraw(&ridgeDraw);
  EXPECT_EQ(ridgeDraw.lines, 2);
  EXPECT_EQ(ridgeDraw.texts, 0) << "no name, no label";
}

TEST_F(EntTest, SelectionFiltersNameTheClassAndItsKinds) {
  resbuf* filter = nullptr;
  ASSERT_EQ(CQzAcBan::GetFilterForBan(filter), 1);
  // The filter is a chain that the caller has to free. The holder does so even when an ASSERT
  // below leaves the test early.
  AcRbHolder hold(filter);
  std::vector<std::wstring> items;
  // Reading the string member is valid only because each item in this filter is a text, the two
  // brackets of the group included.
  for (resbuf* rb = filter; rb; rb = rb->rbnext) items.push_back(rb->resval.rstring);
  // A selection filter compares DXF names and knows nothing of derived classes, so each kind of
  // slab has to be listed by its own name within the OR group.
  EXPECT_EQ(items, (std::vector<std::wstring>{L"<OR", L"QZACBAN", L"QZACYZBAN", L"QZACGBAN", L"QZACQBAN", L"OR>"}));
  resbuf* one = nullptr;
  ASSERT_EQ(CQzAcMtjc::GetFilterForMtjc(one), 1);
  AcRbHolder holdOne(one);
  EXPECT_EQ(one->restype, RTDXF0);
  EXPECT_EQ(std::wstring(one->resval.rstring), L"QZACMTJC");
  // A class without kinds of its own needs one item and no group around it.
  EXPECT_EQ(one->rbnext, nullptr);
}

}  // namespace

TEST_F(EntTest, AnArchedSlabMadeFromASlabTakesItsOutlineAndHolesButNotItsSlope) {
  CQzAcBan flat;
  flat.SetBound(Outline({{0, 0, 0}, {6000, 0, 0}, {6000, 3000, 0}, {0, 3000, 0}}));
  flat.SetComId(kBan);
  flat.SetXBan(1);
  flat.SetPtOn(AcGePoint3d(0, 0, 100), AcGePoint3d(6000, 0, 700), AcGePoint3d(0, 3000, 100));
  flat.SetLx(1);
  // In the drawing but without an outline: only its id matters here, as the copy of the list is
  // what is checked.
  const AcDbObjectId hole = Append(new CQzAcBanHole());
  flat.AppendHole(hole);
  CQzAcGBan arched(flat);
  // An arch that takes its outline from a slab is irregular; only the one built from two points
  // and a chord is regular.
  EXPECT_EQ(arched.IsRegular(), 0);
  // The flat slab had both flags set. They are left behind while the outline, the holes and the
  // component come along.
  EXPECT_EQ(arched.IsXBan(), 0);
  EXPECT_FALSE(arched.IsLx());
  EXPECT_DOUBLE_EQ(arched.GetAreaValue(), 6000.0 * 3000.0);
  AcDbObjectIdArray holes;
  arched.GetHole(holes);
  EXPECT_EQ(holes, AcDbObjectIdArray{hole});
  // The slab's component is carried over as it is, although SetComId on an arched slab takes only
  // type 404 and would refuse this one of type 401.
  EXPECT_EQ(arched.GetComId(), kBan);
  EXPECT_EQ(flat.IsXBan(), 1) << "the slab it was made from keeps its own";
}
