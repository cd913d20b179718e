// The generic-command filter: tells the suite's generic commands what kind of
// module entity an id is. Stateless; one instance while loaded.
#pragma once

class CGenCommandBan;
extern CGenCommandBan* g_pGenCommandBan;

class CGenCommandBan {
 public:
  virtual ~CGenCommandBan();
  static CGenCommandBan* Instance();
  static void ReleaseInstance();
};
