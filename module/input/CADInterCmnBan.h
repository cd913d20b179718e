// The input object: one input method per command (prompts, picks, jigs).
// Stateless; created on the first input call, deleted first at unload.
#pragma once

class CCADInterCmnBan;
extern CCADInterCmnBan* g_pCADInterCmnBan;

class CCADInterCmnBan {
 public:
  virtual ~CCADInterCmnBan();
  static CCADInterCmnBan* Instance();
  static void ReleaseInstance();
};
