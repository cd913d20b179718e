// Registers the library's entity classes when it loads, so drawings that hold them can be read
// before any module asks for a class.
#include "suite/QzEntBase/entities.h"

void QzEntBaseRegisterClasses() {
  CQzAcEntity::rxInit();
  CQzAcAreaEnt::rxInit();
  CQzAcDotEnt::rxInit();
  CQzAcLineEnt::rxInit();
  CQzAcMultiLineEnt::rxInit();
  CQzAcOneLineEnt::rxInit();
  CQzAcTrimableEnt::rxInit();
  CQzAcBan::rxInit();
  CQzAcYzBan::rxInit();
  CQzAcGBan::rxInit();
  CQzAcQBan::rxInit();
  CQzAcBanHole::rxInit();
  CQzAcMtjc::rxInit();
  CQzAcDkw::rxInit();
  CQzAcBaseRoom::rxInit();
  CQzAcSTJSJ::rxInit();
  CQzAcPitOfWell::rxInit();
  CQzAcStairBase::rxInit();
  CQzAcLouTi::rxInit();
  CQzAcTiBan::rxInit();
  CQzAcWjx::rxInit();
  CQzAcJiaYe_LB::rxInit();
  CQzAcWall::rxInit();
  CQzAcLiang::rxInit();
  CQzAcAnLiang::rxInit();
  CQzAcGuoLiang::rxInit();
  CQzAcLianLiang::rxInit();
  CQzAcQuanLiang::rxInit();
  CQzAcPole::rxInit();
  CQzAcWQWBX::rxInit();
  CQzAcBanJin::rxInit();
}

namespace {
const bool kRegistered = (QzEntBaseRegisterClasses(), true);
}  // namespace
