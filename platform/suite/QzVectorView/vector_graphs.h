// The suite's system table of parametric drawings (section and slope drawings by graph id), with
// the drawings the module's dialogs show. REAL: a store of drawing texts in our own format:
//
//   QZVECTORGRAPH 1
//   text|caption text
//   parm|name|value|edit box (1/0)|message info
//
// one item a line, fields separated by "|".
#pragma once

#include <string>

#include "mfc/cstring.h"
#include "win/wintypes.h"

class CAccessSysData_CsfvectordiagramTable {
 public:
  // The drawing of `graphId` for the project's rebar mode: `data` points into the store (valid
  // until that drawing is replaced) and `size` is its length; FALSE, null and 0 for an unknown id.
  static BOOL GetVectorGraph(int graphId, const BYTE*& data, long& size, int rebarMode, int flag);
  // Replaces (or adds) the drawing of `graphId`; empty text removes it.
  static void SetVectorGraph(int graphId, const std::string& utf8);
  // Back to the built-in drawings.
  static void ResetVectorGraphs();
};
