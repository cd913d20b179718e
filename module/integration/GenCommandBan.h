// The generic-command filter: tells the suite's generic commands, the operation
// objects and the logic what kind of module entity an id is and which component
// it belongs to. Stateless; one instance while loaded. Every test opens the
// entity anew and closes it before it answers.
#pragma once

#include "arx/db/objectid.h"
#include "suite/QzLogicKernel/gen_command.h"

// The entity kind code the logic and the integration dispatch on.
enum EBanKind_T {
  kBanKindBan = 0,       // cast-in-place slab, flat or sloped
  kBanKindYzBan = 1,     // precast slab
  kBanKindGBan = 2,      // arched slab
  kBanKindQBan = 3,      // spherical slab
  kBanKindLxBan = 4,     // "LX" slab
  kBanKindMtjc = 5,      // raft
  kBanKindLouTi = 6,     // stair
  kBanKindSTJSJ = 7,     // sump pit
  kBanKindTiBan = 8,     // stair slab
  kBanKindDkw = 9,       // large excavation
  kBanKindBaseRoom = 10, // basement range
  kBanKindWjx = 11,      // roof ridge line
  kBanKindJiaYe = 12,    // beam-slab haunch
  kBanKindOther = 13,    // anything else, or an id that cannot be opened
};

class CGenCommandBan;
extern CGenCommandBan* g_pGenCommandBan;

class CGenCommandBan {
 public:
  virtual ~CGenCommandBan();
  static CGenCommandBan* Instance();
  static void ReleaseInstance();

  // Does the entity suit the generic command the suite runs now.
  virtual int IsSuitObj(AcDbObjectId id);
  // 1 when both belong to components and to the same one.
  virtual int IsSameCom(AcDbObjectId a, AcDbObjectId b);
  // 1 when both have the same kind code.
  virtual int IsSameKind(AcDbObjectId a, AcDbObjectId b);

  // Class tests: 1 when the entity opens for read and is of the class (or derived from it).
  int IsBan(AcDbObjectId id);
  int IsYzBan(AcDbObjectId id);
  int IsGBan(AcDbObjectId id);
  int IsQBan(AcDbObjectId id);
  // A slab whose sloped (resp. "LX") flag is set.
  int IsXBan(AcDbObjectId id);
  int IsLxBan(AcDbObjectId id);
  int IsMtjc(AcDbObjectId id);
  int IsDkw(AcDbObjectId id);
  int IsBaseRoom(AcDbObjectId id);
  int IsSTJSJ(AcDbObjectId id);
  int IsTiBan(AcDbObjectId id);
  int IsTB(AcDbObjectId id);
  int IsLouTi(AcDbObjectId id);
  int IsJiaYe_LB(AcDbObjectId id);

  int GetKindCode(AcDbObjectId id);
  // The component of a slab of any kind, raft, stair, stair slab, slab hole or sump pit: 1 and
  // comId set; 0 (comId untouched) for anything else.
  int GetComId(AcDbObjectId id, int& comId);
};

// The answers the module's generic-command adapters share: suitability for the running command,
// and likeness to the command's reference object by kind code and by component.
template <class Base>
class TBanGenCommand : public Base {
 public:
  int IsSuitObj(AcDbObjectId id) override { return CGenCommandBan::Instance()->IsSuitObj(id); }
  int IsSameKindObj(AcDbObjectId id) override { return CGenCommandBan::Instance()->IsSameKind(this->GetObjId(), id); }
  int IsSameComObj(AcDbObjectId id) override { return CGenCommandBan::Instance()->IsSameCom(this->GetObjId(), id); }
};
