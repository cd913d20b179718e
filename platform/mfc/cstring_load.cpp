// CString::LoadString over the resource registry.
#include "mfc/cstring.h"
#include "mfc/module_state.h"
#include "win/resources.h"

// Loads string-table text through the current resource handle or a given instance, replacing the
// string only when an entry is found.
BOOL CString::LoadString(UINT id) { return LoadString(AfxGetResourceHandle(), id); }

BOOL CString::LoadString(HINSTANCE instance, UINT id) {
  auto text = FindStringResource(instance, id);
  if (!text) return FALSE;
  s_ = std::move(*text);
  return TRUE;
}
