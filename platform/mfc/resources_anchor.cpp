#include "mfc/cstring.h"
// String-table lookups arrive with the resource stand-in; until then nothing is found.
BOOL CString::LoadString(UINT) { return FALSE; }
