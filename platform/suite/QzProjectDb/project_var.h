// CProjectVar: the project's variables that the suite's commands consult while they run. REAL
// over the project's settings (project_settings.h).
#pragma once

class CProjectVar {
 public:
  static CProjectVar* Instance();

  // The 3D show mode: 0 no 3D view follows the changes, 1 and 2 the view marks changed entities.
  int Get3DShow() const;

 private:
  CProjectVar() = default;
};
