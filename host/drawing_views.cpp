// The entity summary and the SVG picture of a drawing, and atomic text files.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <vector>

#include "arx/db/database.h"
#include "arx/db/entity.h"
#include "arx/dxf/raw_records.h"
#include "arx/ed/entity_geometry.h"
#include "drawing_io.h"
#include "mfc/cstring.h"
#include "suite/QzEntBase/ban.h"
#include "suite/QzEntBase/entity.h"

namespace cadhost {
namespace {

// Renders a drawing's model space as two texts, a line-per-entity summary and an SVG picture, and
// writes text files by way of a temporary file. Both renderings walk the model space ids in order,
// open each entity for reading, skip those that will not open and close each before going on. The
// picture needs two passes: the first collects geometry and extents, and the second emits it once
// the frame is known. WriteSummary and WriteSvg build the whole text first and then pass it to
// WriteFileAtomically.
constexpr double kPi = 3.14159265358979323846;

// fmt must take exactly one double. The result is at most 63 characters, the buffer less its
// terminator.
std::string Format(const char* fmt, double v) {
  char buf[64];
  std::snprintf(buf, sizeof(buf), fmt, v);
  return buf;
}

std::string Num(double v) {
  // Keeps the picture stable: no "-0.000", three decimals.
  if (std::fabs(v) < 0.0005) v = 0.0;
  // For example, -0.0004 has become 0 by now and prints "0.000"; 12.3456 prints "12.346".
  return Format("%.3f", v);
}

// Working byte by byte is sound on UTF-8, because the bytes of a multi-byte character are all
// above the ASCII range and cannot match a case. The apostrophe stays as it is, since attributes
// here are put in double quotes.
std::string XmlEscape(const std::wstring& text) {
  std::string utf8 = WideToUtf8(text), out;
  for (char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c; break;
    }
  }
  return out;
}

// The record's name in the file, so an entity kept raw shows its own type.
std::string DxfName(const AcDbEntity& e) { return dxf::RecordType(e); }

// White is the screen's "foreground" colour: on a white page it shows black.
std::string Colour(const AcEdDrawnItem& item) {
  unsigned rgb = AcEdResolveColor(item);
  if (rgb == 0xFFFFFF) rgb = 0;
  // Exactly "#", six hex digits and the terminator; the mask keeps the number to six digits.
  char buf[8];
  std::snprintf(buf, sizeof(buf), "#%06x", rgb & 0xFFFFFFu);
  return buf;
}

std::string Points(const std::vector<AcGePoint3d>& pts) {
  std::string out;
  for (const auto& p : pts) {
    if (!out.empty()) out += ' ';
    out += Num(p.x);
    out += ',';
    out += Num(p.y);
  }
  return out;
}

// Joins pieces by appending: long chains of + on temporaries trip a false warning of GCC 12 at -O3.
std::string Join(std::initializer_list<std::string_view> parts) {
  // The views may point into temporaries such as the result of Num(), which live until the end of
  // the calling expression; copying the pieces into out is what lets the result outlive them.
  std::string out;
  for (std::string_view p : parts) out.append(p);
  return out;
}

// Turns one drawn item into one SVG element in drawing coordinates. The group in SvgText()
// supplies the flip of the y axis and the line width.
std::string SvgItem(const AcEdDrawnItem& item) {
  const std::string colour = Colour(item);
  const std::string stroke =
      Join({" stroke=\"", colour, "\""});
  switch (item.kind) {
    case AcEdDrawnItem::kPolyline:
      return Join({"<polyline points=\"", Points(item.points), "\" fill=\"none\"", stroke, "/>"});
    case AcEdDrawnItem::kPolygon: {
      // The filled form leaves its last quote open for the caller's closing one: with red, the
      // attributes come out as fill="#ff0000" fill-opacity="0.3".
      std::string fill = item.fill == kAcGiFillAlways ? Join({colour, "\" fill-opacity=\"0.3"}) : std::string("none");
      return Join({"<polygon points=\"", Points(item.points), "\" fill=\"", fill, "\"", stroke, "/>"});
    }
    case AcEdDrawnItem::kCircle:
      return Join({"<circle cx=\"", Num(item.center.x), "\" cy=\"", Num(item.center.y), "\" r=\"", Num(item.radius),
                   "\" fill=\"none\"", stroke, "/>"});
    case AcEdDrawnItem::kArc: {
      // Angles are in radians. Centre (0,0), radius 10, start 0 and a sweep of a quarter turn give
      // "M 10.000 0.000 A 10.000 10.000 0 0 1 0.000 10.000"; a sweep above half a turn sets the
      // large-arc flag to 1.
      double a0 = item.startAngle, a1 = item.startAngle + item.sweep;
      double x0 = item.center.x + item.radius * std::cos(a0), y0 = item.center.y + item.radius * std::sin(a0);
      double x1 = item.center.x + item.radius * std::cos(a1), y1 = item.center.y + item.radius * std::sin(a1);
      // Counter-clockwise in the drawing is the positive sweep of the (flipped) picture.
      return Join({"<path d=\"M ", Num(x0), " ", Num(y0), " A ", Num(item.radius), " ", Num(item.radius), " 0 ",
                   item.sweep > kPi ? "1" : "0", " 1 ", Num(x1), " ", Num(y1), "\" fill=\"none\"", stroke, "/>"});
    }
    case AcEdDrawnItem::kText: {
      // The inner scale(1,-1) cancels the group's flip, which would otherwise mirror the letters.
      // It also reverses the sense of rotation, hence the minus: text running up the page has
      // direction (0,1), so deg is 90 and the element gets rotate(-90).
      double deg = std::atan2(item.direction.y, item.direction.x) * 180.0 / kPi;
      return Join({"<text transform=\"translate(", Num(item.position.x), ",", Num(item.position.y),
                   ") scale(1,-1) rotate(", Num(-deg), ")\" font-size=\"", Num(item.height), "\" fill=\"", colour,
                   "\">", XmlEscape(item.text), "</text>"});
    }
  }
  return "";
}

}  // namespace

// When false is returned, comId is left as the caller set it.
bool ComponentOf(const AcDbEntity& entity, int& comId) {
  const CQzAcEntity* component = CQzAcEntity::cast(&entity);
  if (!component) return false;
  comId = component->GetComId();
  return true;
}

// The plan area: an outline entity's outline less what of its holes lies on it, or what a closed
// curve encloses.
bool AreaOf(const AcDbEntity& entity, double& area) {
  // Outline entities are tested before curves and always yield an area. A slab is an outline that
  // also has a net value, which is the one used for it.
  if (const CQzAcAreaEnt* outline = CQzAcAreaEnt::cast(&entity)) {
    const CQzAcBan* slab = CQzAcBan::cast(&entity);
    area = slab ? slab->GetNetAreaValue() : outline->GetAreaValue();
    return true;
  }
  const AcDbCurve* curve = AcDbCurve::cast(&entity);
  // An open curve, or one whose area cannot be computed, gives false, and the caller must not use
  // area then.
  return curve && curve->isClosed() && curve->getArea(area) == Acad::eOk;
}

std::string SummaryText(AcDbDatabase& db) {
  std::string out;
  AcDbObjectIdArray ids;
  db.modelSpaceIds(ids);
  for (int i = 0; i < ids.length(); ++i) {
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, ids[i], AcDb::kForRead) != Acad::eOk) continue;
    // The first three fields are on each line, while com= and area= follow only where they apply,
    // so a reader of the summary should go by the labels and not by position.
    out += Join({WideToUtf8(e->handle().text().str()), " ", DxfName(*e), " layer=", e->layerName().ToUtf8()});
    int com = -1;
    if (ComponentOf(*e, com)) out += Join({" com=", std::to_string(com)});
    double area = 0.0;
    if (AreaOf(*e, area)) out += Join({" area=", Format("%.3f", area)});
    out += "\n";
    // Closed only after everything needed has been copied into out.
    e->close();
  }
  return out;
}

std::string SvgText(AcDbDatabase& db) {
  // Holds copies of what the second pass needs, so no entity stays open while the picture is
  // written.
  struct Drawn {
    std::string handle, type, layer;
    AcEdEntityGeometry geometry;
  };
  std::vector<Drawn> drawn;
  // The bounds start inverted, so the first extents found replace them whatever their sign.
  double minX = std::numeric_limits<double>::infinity(), minY = minX;
  double maxX = -std::numeric_limits<double>::infinity(), maxY = maxX;
  AcDbObjectIdArray ids;
  db.modelSpaceIds(ids);
  for (int i = 0; i < ids.length(); ++i) {
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, ids[i], AcDb::kForRead) != Acad::eOk) continue;
    Drawn d;
    d.handle = WideToUtf8(e->handle().text().str());
    d.type = DxfName(*e);
    d.layer = XmlEscape(e->layerName().str());
    // A hidden entity, or one on a layer that is not shown, keeps an empty geometry. It still gets
    // its group in the picture, with its handle, type and layer, but nothing in it.
    if (e->visibility() == AcDb::kVisible && AcEdLayerShown(*e)) AcEdCollectGeometry(*e, d.geometry);
    e->close();
    double a, b, c, f;
    if (d.geometry.extents(a, b, c, f)) {
      minX = std::min(minX, a);
      minY = std::min(minY, b);
      maxX = std::max(maxX, c);
      maxY = std::max(maxY, f);
    }
    drawn.push_back(std::move(d));
  }
  // Still inverted bounds mean nothing had extents. The frame is then 0 to 100 both ways, and with
  // the margin of 5 the viewBox reads "-5.000 -105.000 110.000 110.000".
  if (!(minX <= maxX)) minX = minY = 0.0, maxX = maxY = 100.0;
  // Five percent of the longer side, but at least 1, so a single point or a straight line still
  // gets a frame with width and height.
  double margin = std::max(std::max(maxX - minX, maxY - minY) * 0.05, 1.0);
  minX -= margin;
  minY -= margin;
  maxX += margin;
  maxY += margin;

  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // Flipping y turns the top edge maxY into the smallest picture y, which is why the box starts at
  // -maxY.
  out += Join({"<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"", Num(minX), " ", Num(-maxY), " ",
               Num(maxX - minX), " ", Num(maxY - minY), "\">\n"});
  out += Join({"<rect x=\"", Num(minX), "\" y=\"", Num(-maxY), "\" width=\"", Num(maxX - minX), "\" height=\"",
               Num(maxY - minY), "\" fill=\"white\"/>\n"});
  // The drawing's y axis points up, the picture's down. Lines get a width in drawing units, a
  // fixed share of the picture, so every viewer draws them alike.
  const double lineWidth = std::max(maxX - minX, maxY - minY) / 2000.0;
  out += Join({"<g transform=\"scale(1,-1)\" stroke-width=\"", Num(lineWidth), "\">\n"});
  for (const Drawn& d : drawn) {
    // An XML id may not begin with a digit but a handle can, so handle 2A becomes the id "h2A".
    out += Join({"<g id=\"h", d.handle, "\" class=\"", d.type, "\" data-layer=\"", d.layer, "\">"});
    for (const auto& item : d.geometry.items) out += SvgItem(item);
    out += "</g>\n";
  }
  out += "</g>\n</svg>\n";
  return out;
}

bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& error) {
  namespace fs = std::filesystem;
  fs::path target(path);
  // The temporary file goes in the target's own directory, because rename() cannot move a file to
  // another file system.
  fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  std::string hidden = ".";
  hidden += target.filename().string();
  hidden += ".XXXXXX";
  // For "out.svg" this is "./.out.svg.XXXXXX". mkstemp replaces the six X's in place, so it needs
  // a writable, terminated copy, and name then holds the real path for the later calls.
  std::string tmpl = (dir / hidden).string();
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  int fd = mkstemp(name.data());
  if (fd < 0) {
    error = path + ": cannot write: " + std::strerror(errno);
    return false;
  }
  size_t done = 0;
  // One write may take only part of the text, so the loop goes on from what is done; an
  // interrupted call is repeated. Empty text skips the loop and still yields an empty file.
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = path + ": cannot write: " + std::strerror(errno);
      ::close(fd);
      ::unlink(name.data());
      return false;
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    error = path + ": cannot write: " + std::strerror(errno);
    ::unlink(name.data());
    return false;
  }
  // mkstemp makes the file private; a drawing is an ordinary file.
  ::chmod(name.data(), 0644);
  // Comes last, once the text is flushed and the mode set: rename() replaces an existing target in
  // one step, so a reader finds either the old file or the complete new one.
  if (std::rename(name.data(), path.c_str()) != 0) {
    error = path + ": cannot write: " + std::strerror(errno);
    ::unlink(name.data());
    return false;
  }
  return true;
}

bool WriteSummary(AcDbDatabase& db, const std::string& path, std::string& error) {
  return WriteFileAtomically(path, SummaryText(db), error);
}

bool WriteSvg(AcDbDatabase& db, const std::string& path, std::string& error) {
  return WriteFileAtomically(path, SvgText(db), error);
}

}  // namespace cadhost
