// The 62 commands in registration order, their callbacks and the callbacks' frame.
#include "frame/CommandTable.h"

#include <array>
#include <utility>

#include "frame/CmdsBanCommands.h"

namespace BanCommands {
namespace {

constexpr const wchar_t* D = L"DAVOVAVAZ";
constexpr const wchar_t* T = L"TEKVORNIK";
constexpr const wchar_t* V = L"VIZOREVER";
constexpr Filter CF = Filter::Crash, NoCF = Filter::None;
constexpr Component Com = Component::Required, Any = Component::Any;
constexpr Missing Quiet = Missing::Silent, Tell = Missing::Tell;

#define CALL(expr) [](CCmdsBanCommands& c) { c.expr; }

constexpr Row kTable[] = {
    // group, command, filter, component, without one, method
    {D, L"TESTBAN",                 NoCF, Any, Quiet, CALL(TestBan())},
    {D, L"DRAW_BAN_AUTO",           CF,   Com, Quiet, CALL(DrawBanAuto())},
    {D, L"DRAW_BAN_FREE",           CF,   Com, Quiet, CALL(DrawBanFree())},
    {D, L"QZ_BAN_DRAW_PT",          CF,   Com, Quiet, CALL(BanDrawPt())},
    {D, L"DRAW_BAN_AREA",           CF,   Com, Quiet, CALL(DrawBanArea())},
    {D, L"DRAW_BAN_RECT",           CF,   Com, Quiet, CALL(DrawBanRect())},
    {D, L"DRAW_BAN_CIRCLE",         CF,   Com, Quiet, CALL(DrawBanCircle())},
    {D, L"DRAW_YZBAN",              CF,   Com, Quiet, CALL(DrawYzBan())},
    {D, L"DRAW_YZBAN_2PT",          CF,   Com, Quiet, CALL(DrawYzBan2Pt())},
    {D, L"JOIN_BAN",                CF,   Any, Quiet, CALL(JoinBan())},
    {D, L"SPLIT_BAN",               CF,   Any, Quiet, CALL(SplitBan(3))},
    {D, L"DRAW_BANHOLE",            CF,   Com, Quiet, CALL(DrawBanHole())},
    {D, L"DRAW_BANHOLE_DIRECTRECT", CF,   Com, Quiet, CALL(DrawBanHoleDirectRect())},
    {D, L"DRAW_BANHOLE_ROTATERECT", CF,   Com, Quiet, CALL(DrawBanHoleRotateRect())},
    {D, L"DRAW_BANHOLE_CIRCLE",     CF,   Com, Quiet, CALL(DrawBanHoleCircle())},
    {D, L"DRAW_BANHOLE_YX",         CF,   Com, Quiet, CALL(DrawBanHoleYx())},
    {D, L"QZ_BAN_EDITHOLE",         CF,   Any, Quiet, nullptr},
    {D, L"SET_XBAN",                CF,   Any, Quiet, CALL(SetXBan())},
    {D, L"DRAWGBAN",                CF,   Any, Quiet, CALL(DrawGBan())},
    {D, L"DRAWQBAN",                CF,   Any, Quiet, CALL(DrawQBan())},
    {D, L"DRAW_STAIR",              CF,   Com, Quiet, CALL(DrawStair())},
    {D, L"QZ_BAN_DRAW_TIBAN",       CF,   Com, Quiet, CALL(BanDrawTiBan())},
    {D, L"PBAN2GBAN",               CF,   Com, Tell,  CALL(PBan2GBan())},
    {D, L"QZ_MTJC_DRAW_FREE",       CF,   Com, Quiet, CALL(MtjcDrawFree())},
    {D, L"QZ_MTJC_DRAW_RECT",       CF,   Com, Quiet, CALL(MtjcDrawRect())},
    {D, L"QZ_MTJC_DRAW_PT",         CF,   Com, Quiet, CALL(MtjcDrawPt())},
    {D, L"QZ_MTJC_GEN_AUTO",        CF,   Com, Quiet, CALL(MtjcGenAuto())},
    {D, L"LEAN_MTJC",               CF,   Any, Quiet, CALL(LeanMtjc())},
    {D, L"QZ_MTJC_JOIN",            CF,   Any, Quiet, CALL(MtjcJoin())},
    {D, L"QZ_MTJC_SPLITBYLINE",     CF,   Any, Quiet, CALL(MtjcSplitByLine())},
    {D, L"SPLIT_BAN_LIANG",         CF,   Any, Quiet, CALL(SplitBan(0))},
    {D, L"SPLIT_BAN_QIANG",         CF,   Any, Quiet, CALL(SplitBan(1))},
    {D, L"SPLIT_BAN_LINE",          CF,   Any, Quiet, CALL(SplitBan(3))},
    {D, L"DRAWWMEDGEAUTO",          CF,   Any, Quiet, CALL(DrawWmEdgeAuto())},
    {D, L"DRAWWMEDGEFREE",          CF,   Any, Quiet, CALL(DrawWmEdgeFree())},
    {D, L"DRAWWMSINGLESLOPE",       CF,   Com, Quiet, CALL(DrawWmSingleSlope())},
    {D, L"DRAWWMTWOSLOPE",          CF,   Com, Quiet, CALL(DrawWmTwoSlope())},
    {D, L"DRAWWMMULTISLOPE",        CF,   Com, Quiet, CALL(DrawWmMultiSlope())},
    {T, L"MTJC_BJSZ",               CF,   Any, Quiet, CALL(MtjcBjsz())},
    {T, L"QZ_JC_TFPP",              CF,   Any, Quiet, CALL(JcTfpp())},
    {T, L"QZ_MTJC_QJ",              CF,   Any, Quiet, CALL(MtjcQj())},
    {T, L"QZ_BAN_SETMTJCBJM",       CF,   Any, Quiet, CALL(BanSetMtjcBjm())},
    {V, L"DRAW_STJSJ_FREE",         CF,   Com, Quiet, CALL(DrawStjsjFree())},
    {V, L"GENERATE_STJSJ",          CF,   Com, Quiet, CALL(GenerateStjsj())},
    {V, L"SPLIT_STJSJ",             CF,   Any, Quiet, CALL(SplitStjsj())},
    {V, L"MERGE_STJSJ",             CF,   Any, Quiet, CALL(MergeStjsj())},
    {V, L"SET_STJSJ",               CF,   Any, Quiet, CALL(SetStjsj())},
    {V, L"CORRECT_MTJCBJM",         NoCF, Any, Quiet, CALL(CorrectMtjcBjm())},
    {D, L"QZ_DKW_DRAW_FREE",        CF,   Com, Quiet, CALL(DkwDrawFree())},
    {D, L"QZ_DKW_DRAW_RECT",        CF,   Com, Quiet, CALL(DkwDrawRect())},
    {D, L"QZ_DKW_GEN_MTJC",         CF,   Com, Quiet, CALL(DkwGenMtjc())},
    {D, L"QZ_DKW_GEN_DLJC",         CF,   Com, Quiet, CALL(DkwGenDljc())},
    {D, L"QZ_DKW_GEN_TXJC",         CF,   Com, Quiet, CALL(DkwGenTxjc())},
    {D, L"QZ_DKW_GEN_JICHULIANG",   CF,   Com, Quiet, CALL(DkwGenJiChuLiang())},
    {D, L"QZ_DKW_SET_FP",           CF,   Com, Quiet, CALL(DkwSetFp())},
    {D, L"QZ_BASEROOM_DRAW_FREE",   CF,   Com, Quiet, CALL(BaseRoomDrawFree())},
    {D, L"QZ_BASEROOM_GEN_AUTO",    CF,   Com, Quiet, CALL(BaseRoomGenAuto())},
    {D, L"QZ_WJX_GENAUTO",          CF,   Com, Tell,  CALL(WjxGenAuto())},
    {D, L"QZ_WJX_GENBYBANEDGE",     CF,   Com, Tell,  CALL(WjxGenByBanEdge())},
    {D, L"DRAWWMEDGE_RECT",         CF,   Any, Quiet, CALL(DrawWmEdgeRect())},
    {D, L"DRAW_BANJIAYE_FREE",      CF,   Com, Quiet, CALL(DrawBanJiaYeFree())},
    {D, L"DRAW_BANJIAYE_AUTO",      CF,   Com, Quiet, CALL(DrawBanJiaYeAuto())},
};

#undef CALL

constexpr std::size_t kRows = sizeof(kTable) / sizeof(kTable[0]);

// Each command needs a callback of its own; one instance per row.
template <std::size_t I>
void RowCallback() {
  const Row& row = kTable[I];
  RunFrame(row, row.call);
}

template <std::size_t... I>
constexpr std::array<Callback, kRows> MakeCallbacks(std::index_sequence<I...>) {
  return {&RowCallback<I>...};
}

constexpr std::array<Callback, kRows> kCallbacks = MakeCallbacks(std::make_index_sequence<kRows>());

}  // namespace

const wchar_t* const kGroups[3] = {D, T, V};

const Row* Table() { return kTable; }
std::size_t TableSize() { return kRows; }
Callback CallbackOf(std::size_t i) { return i < kRows ? kCallbacks[i] : nullptr; }

}  // namespace BanCommands
