// Drawing a polyline, a circle or a rectangle at the command line.
#include "suite/QzArxCore/interact_draw.h"

#include <cmath>
#include <memory>
#include <vector>

#include "arx/db/database.h"
#include "arx/ed/input.h"
#include "arx/ed/print.h"
#include "arx/ge/bulge.h"
#include "suite/QzArxCore/interact_input.h"

namespace {

// Two points closer than this are one point to the user.
constexpr double kSamePoint = 1.0;

double PlanDistance(const AcGePoint3d& a, const AcGePoint3d& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Appends the polyline on the working drawing's current layer; the drawing owns it afterwards.
bool AppendOnCurrentLayer(std::unique_ptr<AcDbPolyline> pl, AcDbObjectId& id) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return false;
  pl->setDatabaseDefaults(db);
  AcDbObjectId made;
  if (db->appendToModelSpace(made, pl.get()) != Acad::eOk) return false;
  pl.release()->close();
  id = made;
  return true;
}

struct Vertex {
  AcGePoint3d pt;
  double bulge = 0.0;
};

AcDbPolyline Build(const std::vector<Vertex>& v, bool closed) {
  AcDbPolyline pl;
  for (size_t i = 0; i < v.size(); ++i)
    pl.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(v[i].pt.x, v[i].pt.y), v[i].bulge);
  if (!v.empty()) pl.setElevation(v.front().pt.z);
  pl.setClosed(closed);
  return pl;
}

// Three points, or two joined by an arc, enclose something.
bool CanClose(const std::vector<Vertex>& v) {
  if (v.size() >= 3) return true;
  return v.size() == 2 && v[0].bulge != 0.0;
}

}  // namespace

namespace QzFun::cad {

int CCommandLineSketchInput::AskPoint(const ACHAR* prompt, const ACHAR* keywords, const AcGePoint3d* base,
                                      AcGePoint3d& pt, CString& keyword) {
  if (keywords && *keywords) acedInitGet(0, keywords);
  const int rc = QzAcedGetPoint(base, prompt, pt);
  if (rc == RTKWORD) {
    ACHAR buf[64] = {0};
    acedGetInput(buf);
    keyword = buf;
  }
  return rc;
}

int SketchPolyline(CSketchInput& input, const SketchOptions& options, AcDbPolyline& out) {
  std::vector<Vertex> v;
  auto finish = [&](bool closed) {
    if (closed && v.size() > 2 && PlanDistance(v.back().pt, v.front().pt) < kSamePoint) v.pop_back();
    out = Build(v, closed);
    return RTNORM;
  };
  // What the polyline would be with `next` (the next vertex, or none for a close) taken.
  auto crosses = [&](const Vertex* next, bool closed) {
    if (!options.crossesItself) return false;
    std::vector<Vertex> would = v;
    if (next) would.push_back(*next);
    if (closed && would.size() > 2 && PlanDistance(would.back().pt, would.front().pt) < kSamePoint) would.pop_back();
    if (!options.crossesItself(Build(would, closed))) return false;
    acutPrintf(L"\n不能自相交,请重新输入");
    return true;
  };
  for (;;) {
    AcGePoint3d pt;
    CString kw;
    if (v.empty()) {
      const int rc = input.AskPoint(options.firstPrompt.GetString(), L"", nullptr, pt, kw);
      if (rc == RTNONE) return RTNONE;
      if (rc != RTNORM) return RTCAN;
      v.push_back(Vertex{pt, 0.0});
      input.Progress(Build(v, false));
      continue;
    }
    const bool canClose = CanClose(v);
    const ACHAR* prompt = nullptr;
    const ACHAR* keywords = nullptr;
    if (!canClose) {
      prompt = L"\n请输入下一点[圆弧(A)/回退(U)]:";
      keywords = L"A U";
    } else if (options.closeOnEnter) {
      prompt = L"\n请输入下一点[圆弧(A)/闭合(C)/回退(U)]<回车闭合>:";
      keywords = L"A C U";
    } else {
      prompt = L"\n请输入下一点[圆弧(A)/闭合(C)/回退(U)]<回车结束>:";
      keywords = L"A C U";
    }
    const int rc = input.AskPoint(prompt, keywords, &v.back().pt, pt, kw);
    if (rc == RTNONE) {
      if (options.closeOnEnter ? canClose : v.size() >= 2) {
        if (options.closeOnEnter && crosses(nullptr, true)) continue;
        return finish(options.closeOnEnter);
      }
      acutPrintf(options.closeOnEnter ? L"\n至少需要三个点才能围成区域" : L"\n至少需要两个点");
      continue;
    }
    if (rc == RTKWORD) {
      if (kw == L"U") {
        v.pop_back();
        if (!v.empty()) v.back().bulge = 0.0;
        input.Progress(Build(v, false));
      } else if (kw == L"C") {
        if (canClose) {
          if (crosses(nullptr, true)) continue;
          return finish(true);
        }
        acutPrintf(L"\n至少需要三个点才能闭合");
      } else if (kw == L"A") {
        AcGePoint3d mid, end;
        int r = input.AskPoint(L"\n请输入圆弧上一点:", L"", &v.back().pt, mid, kw);
        if (r == RTNORM) r = input.AskPoint(L"\n请输入圆弧终点:", L"", &mid, end, kw);
        if (r == RTNONE) continue;
        if (r != RTNORM) return RTCAN;
        const double b = bulge::fromThreePoints(v.back().pt.convert2d(), mid.convert2d(), end.convert2d());
        if (PlanDistance(end, v.back().pt) < kSamePoint || PlanDistance(mid, v.back().pt) < kSamePoint ||
            PlanDistance(mid, end) < kSamePoint || b == 0.0) {
          acutPrintf(L"\n三点不能形成圆弧");
          continue;
        }
        const double was = v.back().bulge;
        v.back().bulge = b;
        const Vertex arcEnd{end, 0.0};
        if (crosses(&arcEnd, false)) {
          v.back().bulge = was;
          continue;
        }
        v.push_back(arcEnd);
        input.Progress(Build(v, false));
      }
      continue;
    }
    if (rc != RTNORM) return RTCAN;
    if (PlanDistance(pt, v.back().pt) < kSamePoint) {
      acutPrintf(L"\n与上一点重合,请重新输入");
      continue;
    }
    const Vertex next{pt, 0.0};
    if (crosses(&next, false)) continue;
    v.push_back(next);
    input.Progress(Build(v, false));
  }
}

}  // namespace QzFun::cad

int CDrawLX::DoLxDraw() {
  QzFun::cad::CCommandLineSketchInput input;
  AcDbPolyline pl;
  status_ = QzFun::cad::SketchPolyline(input, options_, pl);
  drawn_ = status_ == RTNORM;
  if (drawn_) poly_ = pl;
  return drawn_ ? 1 : 0;
}

int CDrawLX::GetAsPoly(AcDbPolyline& pl) const {
  if (!drawn_) return 0;
  pl = poly_;
  return 1;
}

int CDrawZx::DoLxDraw() {
  id_ = AcDbObjectId();
  if (!CDrawLX::DoLxDraw()) return 0;
  if (!AppendOnCurrentLayer(std::make_unique<AcDbPolyline>(poly_), id_)) {
    status_ = RTERROR;
    return 0;
  }
  return 1;
}

int CDrawCircle::DoDrawCircle() {
  id_ = AcDbObjectId();
  AcGePoint3d centre;
  status_ = QzFun::cad::QzAcedGetPoint(centrePrompt_.GetString(), centre);
  if (status_ != RTNORM) return 0;
  ads_point c = {centre.x, centre.y, centre.z};
  double r = 0.0;
  acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
  status_ = acedGetDist(c, radiusPrompt_.GetString(), &r);
  if (status_ != RTNORM) return 0;
  auto pl = std::make_unique<AcDbPolyline>();
  pl->addVertexAt(0, AcGePoint2d(centre.x - r, centre.y), 1.0);
  pl->addVertexAt(1, AcGePoint2d(centre.x + r, centre.y), 1.0);
  pl->setClosed(true);
  pl->setElevation(centre.z);
  if (!AppendOnCurrentLayer(std::move(pl), id_)) {
    status_ = RTERROR;
    return 0;
  }
  return 1;
}

int CDrawRec::DoDrawRec() {
  id_ = AcDbObjectId();
  AcGePoint3d p1, p2;
  status_ = QzFun::cad::QzAcedGetPoint(first_.GetString(), p1);
  if (status_ != RTNORM) return 0;
  for (;;) {
    status_ = QzFun::cad::QzAcedGetCorner(p1, second_.GetString(), p2);
    if (status_ != RTNORM) return 0;
    if (std::fabs(p2.x - p1.x) >= kSamePoint && std::fabs(p2.y - p1.y) >= kSamePoint) break;
    acutPrintf(L"\n矩形过窄,请重新输入第二点");
  }
  auto pl = std::make_unique<AcDbPolyline>();
  pl->addVertexAt(0, AcGePoint2d(p1.x, p1.y));
  pl->addVertexAt(1, AcGePoint2d(p2.x, p1.y));
  pl->addVertexAt(2, AcGePoint2d(p2.x, p2.y));
  pl->addVertexAt(3, AcGePoint2d(p1.x, p2.y));
  pl->setClosed(true);
  pl->setElevation(p1.z);
  if (!AppendOnCurrentLayer(std::move(pl), id_)) {
    status_ = RTERROR;
    return 0;
  }
  return 1;
}
