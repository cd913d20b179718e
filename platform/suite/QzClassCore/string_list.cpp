// Splitting texts and looking them up in lists.
#include "suite/QzClassCore/string_list.h"

namespace QzMfc::Fun {

int SplitCString(const CString& text, CStringArray& parts, wchar_t separator) {
  parts.RemoveAll();
  if (text.IsEmpty()) return 0;
  int start = 0;
  for (;;) {
    const int at = text.Find(separator, start);
    if (at < 0) {
      parts.Add(text.Mid(start));
      break;
    }
    parts.Add(text.Mid(start, at - start));
    start = at + 1;
  }
  return static_cast<int>(parts.GetSize());
}

}  // namespace QzMfc::Fun

namespace qzcommon {

int LookUpStringArray(const CStringArray& list, const CString& text) {
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (list[i] == text) return static_cast<int>(i);
  return -1;
}

}  // namespace qzcommon
