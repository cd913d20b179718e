// The built-in parametric drawings and their store.
#include "suite/QzVectorView/vector_graphs.h"

#include <map>

namespace {

// Support fields offer their choices in the message info: the field's kind and four choices.
constexpr const char kSupport[] = "|无支护|0|支护类型,无支护,支护1,支护2,支护3";

// Builds the drawing's text line by line, each tier adding to the one below: two tiers hold all
// the parameters of one tier plus zh3, zh4, wtsd1, wtsd2, K2 and zd1, and three tiers add zh5,
// zh6, wtsd3, K3 and zd2. The zhys line closes the text for any number of tiers.
std::string Tiers(int tiers) {
  std::string g = "QZVECTORGRAPH 1\ntext|" + std::string(tiers == 1 ? "一阶放坡" : tiers == 2 ? "二阶放坡" : "三阶放坡") + "\n";
  g += "parm|wtsd|2550|1|总挖土深度\n";
  g += std::string("parm|zh1") + kSupport + "\nparm|zh2" + kSupport + "\n";
  g += "parm|K1|0.5|1|一阶放坡系数\n";
  if (tiers >= 2) {
    g += std::string("parm|zh3") + kSupport + "\nparm|zh4" + kSupport + "\n";
    g += "parm|wtsd1|1500|1|一阶挖土深度\nparm|wtsd2|1050|1|二阶挖土深度\n";
    g += "parm|K2|0.5|1|二阶放坡系数\nparm|zd1|1000|1|一二阶走道宽度\n";
  }
  if (tiers >= 3) {
    g += std::string("parm|zh5") + kSupport + "\nparm|zh6" + kSupport + "\n";
    g += "parm|wtsd3|1000|1|三阶挖土深度\nparm|K3|0.5|1|三阶放坡系数\nparm|zd2|1000|1|二三阶走道宽度\n";
  }
  g += "parm|zhys|0|1|支护延伸\n";
  return g;
}

std::string Section(const char* caption) {
  return std::string("QZVECTORGRAPH 1\ntext|") + caption +
         "\nparm|gwkcd|500|1|高位扩出长度\nparm|dwkcd|500|1|低位扩出长度\nparm|pd|45|1|坡度角\n";
}

// Returns a fresh map on each call, so edits to the store never reach the built-in set and a reset
// can restore it.
std::map<int, std::string> BuiltIn() {
  return {
      {120669, Tiers(1)},
      {120670, Tiers(2)},
      {120671, Tiers(3)},
      {50701, Section("筏板变截面(顶平底降)")},
      {50702, Section("筏板变截面(顶升底平)")},
      {50703, Section("筏板变截面(顶升底降)")},
      {50704, Section("筏板变截面(顶降底升)")},
  };
}

// Filled with the built-in drawings on first use, whichever function asks first.
std::map<int, std::string>& Store() {
  static std::map<int, std::string> store = BuiltIn();
  return store;
}

}  // namespace

BOOL CAccessSysData_CsfvectordiagramTable::GetVectorGraph(int graphId, const BYTE*& data, long& size, int, int) {
  auto it = Store().find(graphId);
  if (it == Store().end()) {
    data = nullptr;
    size = 0;
    return FALSE;
  }
  // The caller gets a pointer into the stored string, not a copy. It stays valid only until that
  // drawing is replaced or erased, or the store is reset. The size leaves out the terminating
  // zero.
  data = reinterpret_cast<const BYTE*>(it->second.data());
  size = static_cast<long>(it->second.size());
  return TRUE;
}

void CAccessSysData_CsfvectordiagramTable::SetVectorGraph(int graphId, const std::string& utf8) {
  // Empty text removes the drawing, a built-in one included, until ResetVectorGraphs brings the
  // built-in set back.
  if (utf8.empty()) {
    Store().erase(graphId);
  } else {
    Store()[graphId] = utf8;
  }
}

void CAccessSysData_CsfvectordiagramTable::ResetVectorGraphs() { Store() = BuiltIn(); }
