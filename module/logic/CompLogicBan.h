// The logic object: builds, splits, merges, slopes and converts every
// component kind from given geometry. Stateless; one instance while loaded.
#pragma once

class CCompLogicBan;
extern CCompLogicBan* g_pCompLogicBan;

class CCompLogicBan {
 public:
  virtual ~CCompLogicBan();
  static CCompLogicBan* Instance();
  static void ReleaseInstance();
};
