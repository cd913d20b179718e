// One entity of every class the module knows (and a few variants: sloped, "LX", a precast
// "LX" plank, a wall and a null id), each with its kind code and component, for the tests of
// the kind filter, the operation objects and the generic-command adapters.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "module/logic/logic_fixture.h"

namespace logic_test {

struct Entity {
  const char* name;
  AcDbObjectId id;
  int kind;
  int comId;  // -1: the kind filter gives it no component
};

class KindsFixture : public LogicTest {
 protected:
  void SetUp() override {
    LogicTest::SetUp();
    auto* sloped = new CQzAcBan();
    sloped->SetBound(Rect(0, 0, 100, 100));
    sloped->SetXBan(1);
    auto* lx = new CQzAcBan();
    lx->SetBound(Rect(0, 0, 100, 100));
    lx->SetLx(1);
    auto* lxPrecast = new CQzAcYzBan(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 600, 0));
    lxPrecast->SetLx(1);
    auto* jiaye = new CQzAcJiaYe_LB();
    AcDbPolyline line;
    line.addVertexAt(0, AcGePoint2d(0, 0));
    line.addVertexAt(1, AcGePoint2d(1000, 0));
    jiaye->SetPolyCent(line);
    entities = {
        {"slab", AddArea<CQzAcBan>(kBan), 0, kBan},
        {"sloped slab", Add(sloped, kBan), 0, kBan},
        {"precast", Add(new CQzAcYzBan(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 600, 0)), kYzBan), 1, kYzBan},
        {"precast LX", Add(lxPrecast, kYzBan), 1, kYzBan},
        {"arched", Add(new CQzAcGBan(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)), kGBan), 2, kGBan},
        {"spherical", AddArea<CQzAcQBan>(kQBan), 3, kQBan},
        {"LX", Add(lx, kLxBan), 4, kLxBan},
        {"raft", AddArea<CQzAcMtjc>(kMtjc), 5, kMtjc},
        {"stair", AddDot<CQzAcLouTi>(kLouTi), 6, kLouTi},
        {"sump pit", AddDot<CQzAcSTJSJ>(kSTJSJ), 7, kSTJSJ},
        {"stair slab", AddDot<CQzAcTiBan>(kTiBan), 8, kTiBan},
        {"excavation", AddArea<CQzAcDkw>(kDkw), 9, -1},
        {"basement", AddArea<CQzAcBaseRoom>(kBaseRoom), 10, -1},
        {"ridge line", AddDot<CQzAcWjx>(kWjx), 11, -1},
        {"haunch", Add(jiaye, kJiaYe), 12, -1},
        {"hole", AddArea<CQzAcBanHole>(kHole), 13, kHole},
        {"wall", Add(new CQzAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 200), kBan), 13, -1},
        {"null id", AcDbObjectId(), 13, -1},
    };
  }
  const Entity& Named(const std::string& name) const {
    for (const Entity& e : entities)
      if (name == e.name) return e;
    throw std::runtime_error(name);
  }
  std::vector<Entity> entities;
};

}  // namespace logic_test
