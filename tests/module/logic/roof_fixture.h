// Shared by the roof and ridge-line tests: a drawing that is the working database, a project with
// a slab component and ridge-line components on two floors, the slab operation the module
// registers, and builders of sloped slabs and plain outlines.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ed/editor_session.h"
#include "arx/ed/sysvars.h"
#include "arx/ed/view.h"
#include "arx/ge/plane.h"
#include "frame/CmdsBanCommands.h"
#include "input/CADInterCmnBan.h"
#include "integration/BanOpBase.h"
#include "logic/CompLogicBan.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzProjectDb/component_manager.h"
#include "platform/suite/QzArxCore/interact_fixture.h"

namespace roof_test {

enum Com { kBan = 1, kWjx = 12, kWjxOtherFloor = 13, kWjxNext = 14 };

// The ridge-line components: WJX-1 on the first floor, WJX-2 on the second (not next to WJX-1
// there); `withNext` adds WJX-2 on the first floor.
inline std::wstring ProjectSql(bool withNext) {
  std::wstring sql =
      L"INSERT INTO floors VALUES (1, '首层', 0.0), (2, '二层', 3.0);"
      L"INSERT INTO components VALUES (1, 401, 'B-120', 1, NULL), (12, 409, 'WJX-1', 1, NULL),"
      L" (13, 409, 'WJX-2', 2, NULL);"
      L"INSERT INTO component_attributes VALUES (1, 'dbg', '3000'), (1, 'hd', '120');"
      L"INSERT INTO settings VALUES ('current_floor', '1'), ('current_component', '1');";
  if (withNext) sql += L"INSERT INTO components VALUES (14, 409, 'WJX-2', 1, NULL);";
  return sql;
}

inline AcGePoint3d P(double x, double y, double z = 0) { return AcGePoint3d(x, y, z); }

inline AcDbPolyline Outline(std::initializer_list<AcGePoint2d> pts) {
  AcDbPolyline pl;
  unsigned i = 0;
  for (const AcGePoint2d& p : pts) pl.addVertexAt(i++, p);
  pl.setClosed(true);
  return pl;
}

inline AcDbPolyline Rect(double x0, double y0, double x1, double y1) {
  return Outline({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

inline AcGePoint3dArray Pts(std::initializer_list<AcGePoint3d> pts) {
  AcGePoint3dArray out;
  for (const AcGePoint3d& p : pts) out.append(p);
  return out;
}

// A ridge line as the drawing holds it.
struct Ridge {
  AcDbObjectId id;
  int comId = -1;
  CString layer;
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> segments;
};

class RoofTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AcEdSession::instance().reset();
    acedResetSysVars();
    AcEdView::reset();
    Open(false);
  }
  void TearDown() override {
    answers.reset();
    CCADInterCmnBan::ReleaseInstance();
    CCmdsBanCommands::ReleaseInstance();
    AcEdSession::instance().reset();
    AcEdSession::instance().setTranscriptSink(nullptr);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_EQ(db.countOpenObjects(), 0);
    CTKComponentManager::Instance()->CloseProject();
    if (ownOp) CPTBanOpBase::ReleaseInstance();
    ownOp = false;
  }
  void Open(bool withNext) {
    if (!ownOp && CRegistOpSingle::GetMe(CRegistOpSingle::OP_PTBAN) == nullptr) {
      CPTBanOpBase::Instance();
      ownOp = true;
    }
    CString error;
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(ProjectSql(withNext).c_str(), error))
        << error.ToUtf8();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    AcEdSession::instance().setTranscriptSink([this](const std::string& s) { transcript += s; });
  }

  static CCompLogicBan* Logic() { return CCompLogicBan::Instance(); }

  // The answers of the prompts to come, one script line each.
  void Answers(std::vector<std::wstring> lines) {
    answers = std::make_unique<interact_test::LineAnswers>(std::move(lines));
    AcEdSession::instance().setInputSource(answers.get());
  }
  // A pick of the entity at a point.
  static std::wstring At(const AcDbObjectId& id, double x, double y) {
    return std::wstring(L"@") + id.handle().text().GetString() + L" " + std::to_wstring(int(x)) + L"," +
           std::to_wstring(int(y));
  }

  // A slab of the slab component on the outline, in the plane of the three points (flat without
  // them).
  AcDbObjectId Slab(AcDbPolyline outline, const AcGePoint3dArray& plane = AcGePoint3dArray()) {
    AcDbObjectId id;
    EXPECT_EQ(Logic()->CreateBanFromPoly(kBan, outline, id), 5100);
    if (plane.length() >= 3) Logic()->SetXBanByPoints(id, plane);
    return id;
  }
  AcDbObjectId Poly(const AcDbPolyline& pl) {
    AcDbObjectId id;
    auto* copy = new AcDbPolyline(pl);
    EXPECT_EQ(db.appendToModelSpace(id, copy), Acad::eOk);
    copy->close();
    return id;
  }

  std::vector<Ridge> Ridges() {
    std::vector<Ridge> out;
    AcDbObjectIdArray ids;
    db.modelSpaceIds(ids);
    for (const AcDbObjectId& id : ids) {
      CQzAcWjx* w = nullptr;
      if (acdbOpenObject(w, id, AcDb::kForRead) != Acad::eOk) continue;
      Ridge r;
      r.id = id;
      r.comId = w->GetComId();
      r.layer = w->layerName();
      for (int i = 0; i < w->GetBorderNum(); ++i) {
        AcGePoint3d a, b;
        w->GetBorder(i, a, b);
        r.segments.emplace_back(a, b);
      }
      w->close();
      out.push_back(r);
    }
    return out;
  }
  // The slabs of the drawing, in creation order.
  AcDbObjectIdArray Slabs() {
    AcDbObjectIdArray ids, out;
    db.modelSpaceIds(ids);
    for (const AcDbObjectId& id : ids)
      if (id.objectClass() && id.objectClass()->isDerivedFrom(CQzAcBan::desc())) out.append(id);
    return out;
  }
  void ClearDrawing() {
    AcDbObjectIdArray ids;
    db.modelSpaceIds(ids);
    for (const AcDbObjectId& id : ids) {
      AcDbObject* o = nullptr;
      if (acdbOpenObject(o, id, AcDb::kForWrite) != Acad::eOk) continue;
      o->erase();
      o->close();
    }
  }
  int Entities() const {
    AcDbObjectIdArray ids;
    db.modelSpaceIds(ids);
    return ids.length();
  }
  bool Printed(const wchar_t* text) const { return transcript.find(WideToUtf8(text)) != std::string::npos; }

  AcDbDatabase db;
  std::string transcript;
  bool ownOp = false;
  std::unique_ptr<interact_test::LineAnswers> answers;
};

// A slab as the drawing holds it: its plan outline and, when sloped, its plane.
struct SlabState {
  AcDbObjectId id;
  bool sloped = false;
  AcGePlane plane;
  AcDbPolyline outline;
  double area = 0.0;
  // The slab's height at a plan point.
  double ZAt(double x, double y) const {
    return AcGePoint3d(x, y, 0).project(plane, AcGeVector3d::kZAxis).z;
  }
  bool HasVertex(double x, double y) const {
    for (unsigned i = 0; i < outline.numVerts(); ++i) {
      AcGePoint2d p;
      outline.getPointAt(i, p);
      if (p.distanceTo(AcGePoint2d(x, y)) < 1e-6) return true;
    }
    return false;
  }
};

inline SlabState ReadSlab(const AcDbObjectId& id) {
  SlabState s;
  s.id = id;
  CQzAcBan* ban = nullptr;
  EXPECT_EQ(acdbOpenObject(ban, id, AcDb::kForRead), Acad::eOk);
  if (!ban) return s;
  s.sloped = ban->IsXBan() == 1;
  if (s.sloped) s.plane.set(ban->GetPtOn1(), ban->GetPtOn2(), ban->GetPtOn3());
  ban->GetBound(s.outline);
  ban->close();
  s.outline.getArea(s.area);
  return s;
}

// Whether the segment joins a and b (either way) within 1e-6.
inline bool Joins(const std::pair<AcGePoint3d, AcGePoint3d>& s, const AcGePoint3d& a, const AcGePoint3d& b) {
  const AcGeTol tol(1e-6, 1e-12);
  return (s.first.isEqualTo(a, tol) && s.second.isEqualTo(b, tol)) ||
         (s.first.isEqualTo(b, tol) && s.second.isEqualTo(a, tol));
}

}  // namespace roof_test
