// The attribute keys under which the project keeps a component's common parameters, and the
// category the takeoff asks attributes by. The module names them through these constants only.
#pragma once

struct CComParmsSet_ParmName {
  // Top elevation (mm) of slabs, precast slabs, "LX" slabs, beams.
  static constexpr const wchar_t* Topbg = L"dbg";
  // Bottom elevation (mm) of stairs, stair slabs, arched and spherical slabs, "LX" slabs, walls.
  static constexpr const wchar_t* Bottombg = L"dibg";
  // Width of a wall, beam or arched/spherical slab edge strip (mm).
  static constexpr const wchar_t* Width = L"Width";
  // The attribute category of the takeoff's own parameters.
  static constexpr int TK_ParmType = 1;
};

namespace GjParam::Jc {
// Thickness of a raft foundation (mm).
constexpr const wchar_t* strMTJHd = L"hd";
}  // namespace GjParam::Jc
