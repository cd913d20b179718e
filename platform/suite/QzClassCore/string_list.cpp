// Splitting texts and looking them up in lists.
#include "suite/QzClassCore/string_list.h"

namespace qzcommon {

int Split(const CString& text, const CString& separator, CStringArray& pieces) {
  pieces.RemoveAll();
  if (text.IsEmpty()) return 0;
  if (separator.IsEmpty()) {
    pieces.Add(text);
    return 1;
  }
  int start = 0;
  for (;;) {
    const int at = text.Find(separator.GetString(), start);
    if (at < 0) {
      if (start < text.GetLength()) pieces.Add(text.Mid(start));
      break;
    }
    pieces.Add(text.Mid(start, at - start));
    start = at + separator.GetLength();
  }
  return static_cast<int>(pieces.GetSize());
}

int LookUpStringArray(const CStringArray& list, const CString& text) {
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (list[i] == text) return static_cast<int>(i);
  return -1;
}

}  // namespace qzcommon

namespace QzMfc::Fun {

int SplitCString(const CString& text, CStringArray& parts, wchar_t separator) {
  return qzcommon::Split(text, CString(separator), parts);
}

}  // namespace QzMfc::Fun
