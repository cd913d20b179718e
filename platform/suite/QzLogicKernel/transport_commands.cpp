// The data-transport commands over the data-transport manager.
#include "suite/QzLogicKernel/transport_commands.h"

#include "arx/acad.h"
#include "arx/db/entity.h"
#include "arx/ed/input.h"
#include "arx/ed/print.h"
#include "suite/QzCalcParm/parm_text.h"
#include "suite/QzLogicKernel/command_group.h"
#include "suite/QzLogicKernel/data_transport.h"

namespace {

constexpr const ACHAR kGroup[] = L"QZTRANSPORT";

void PrintLine(const CString& text) { acutPrintf(L"\n%s", text.GetString()); }

// The entity's class as the drawing file names it.
CString KindOf(const AcDbObjectId& id) {
  AcDbEntity* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk || !ent) return L"?";
  CString kind(ent->isA()->dxfName());
  if (kind.IsEmpty()) kind = ent->isA()->name();
  ent->close();
  return kind;
}

void TransportCommand() {
  std::vector<CTransportedEnt> ents;
  CDataTransportManager::Instance()->Transport(ents);
  CString head;
  head.Format(L"数据传输: %d 个实体", static_cast<int>(ents.size()));
  PrintLine(head);
  for (const CTransportedEnt& ent : ents)
    for (const CString& line : QzTransportCommands::DescribeEntity(ent)) PrintLine(line);
}

void ShowInfoCommand() {
  int type = 0;
  if (acedGetInt(L"\n输入构件类型: ", &type) != RTNORM) return;
  CString text;
  if (CDataTransportManager::Instance()->ApplyShowInfo(type)) text.Format(L"已按构件类型 %d 的图层信息显示。", type);
  else text.Format(L"构件类型 %d 没有图层信息。", type);
  PrintLine(text);
}

constexpr QzGroupCommand kCommands[] = {
    {L"SUITE_TRANSPORT", TransportCommand},
    {L"SUITE_SHOWINFO", ShowInfoCommand},
};

}  // namespace

namespace QzTransportCommands {

std::vector<CString> DescribeEntity(const CTransportedEnt& ent) {
  std::vector<CString> lines;
  CString head;
  head.Format(L"%s %s com=%d type=%d", QzParmText::Handle(ent.id.handle()).GetString(), KindOf(ent.id).GetString(),
              ent.comId, ent.comType);
  lines.push_back(head);
  if (!ent.prop) {
    lines.push_back(L"  no transporter");
    return lines;
  }
  if (!ent.propError.IsEmpty()) {
    lines.push_back(L"  properties: error " + ent.propError);
  } else if (!ent.propResult) {
    lines.push_back(L"  properties: none");
  } else {
    lines.push_back(L"  properties:");
    for (int i = 0; i < ent.props.GetCount(); ++i) {
      const CPropVariant& v = ent.props.GetValueAt(i);
      lines.push_back(L"    " + ent.props.GetKeyAt(i) + L" " + v.GetTypeName() + L" = " + v.GetText());
    }
  }
  if (!ent.parmError.IsEmpty()) {
    lines.push_back(L"  parameters: error " + ent.parmError);
  } else if (!ent.parm) {
    lines.push_back(L"  parameters: none");
  } else {
    lines.push_back(L"  parameters: " + ent.parm->GetClassName());
    CQzParmMembers members;
    ent.parm->GetMembers(members);
    for (const CQzParmMembers::Member& m : members.Get()) lines.push_back(L"    " + m.name + L" = " + m.value);
  }
  return lines;
}

void Register() { QzCommandGroup::Register(kGroup, kCommands); }
void Unregister() { QzCommandGroup::Unregister(kGroup, kCommands); }
bool IsRegistered() { return QzCommandGroup::IsRegistered(kCommands); }

}  // namespace QzTransportCommands
