// The drawing files of a session: open and save through the platform's drawing-file filer, and
// the two views of a drawing the host writes for checks: the entity summary and the SVG picture.
#pragma once

#include <memory>
#include <string>

class AcDbDatabase;
class AcDbEntity;

namespace cadhost {

// A new database read from a DXF file. On failure `error` names the file (and the line).
bool OpenDrawing(const std::string& path, std::unique_ptr<AcDbDatabase>& db, std::string& error);
// Atomic: a temporary file beside the target, renamed over it when complete.
bool SaveDrawing(AcDbDatabase& db, const std::string& path, std::string& error);

// One line per entity in creation order: HANDLE DXFNAME layer=NAME [com=ID] [area=MM2].
std::string SummaryText(AcDbDatabase& db);
bool WriteSummary(AcDbDatabase& db, const std::string& path, std::string& error);
// Every entity drawn through its world draw, in creation order.
std::string SvgText(AcDbDatabase& db);
bool WriteSvg(AcDbDatabase& db, const std::string& path, std::string& error);

// Component entities (the suite's CQzAcEntity and what derives from it) give their component id;
// other entities are no component entities. The one place that knows how.
bool ComponentOf(const AcDbEntity& entity, int& comId);
// The plan area the summary shows: for closed curves their enclosed area.
bool AreaOf(const AcDbEntity& entity, double& area);

// Writes `text` to `path` through a temporary file and a rename.
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& error);

}  // namespace cadhost
