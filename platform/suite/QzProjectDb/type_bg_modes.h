// The project's elevation mode per component type, as the loaded project publishes it for the
// entities to follow. REAL: plain values, set when a project opens or closes.
#pragma once

// The project's elevation mode of a component type: which elevation (OdBGData::BGMODE bits) a
// component of that type is given by. Types without a setting answer -1.
class CQzProjectBGModes {
 public:
  static int Get(int comType);
  // A mode of 0 to 3; -1 removes the setting.
  static void Set(int comType, int mode);
  static void Clear();
};
