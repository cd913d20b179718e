# Opens a drawing saved from the test database with an independent reader and
# checks its structure, since that reader accepts much that is wrong.
# Usage: ezdxf_check.py DRAWING.dxf ; prints what failed and exits 1, or exits 0.
import sys

import ezdxf

problems = []


def check(ok, what):
    if not ok:
        problems.append(what)


doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
check(not auditor.errors, "audit errors: %s" % [str(e.message) for e in auditor.errors])
check(not auditor.fixes, "audit fixes: %s" % [str(f.message) for f in auditor.fixes])

check(doc.dxfversion == "AC1021", "version %s" % doc.dxfversion)
for app in ("ACAD", "VK_BAN", "VK_HOLE"):
    check(doc.appids.has_entry(app), "no APPID %s" % app)
check(doc.layers.get("QZ_关闭").is_off(), "QZ_关闭 is not off")
check(doc.layers.get("QZ_冻结").is_frozen(), "QZ_冻结 is not frozen")
check(doc.layers.get("QZ_现浇板").color == 3, "QZ_现浇板 colour")

classes = {c.dxf.name: c for c in doc.classes}
check("VKTESTSLAB" in classes, "no CLASS VKTESTSLAB")
if "VKTESTSLAB" in classes:
    c = classes["VKTESTSLAB"].dxf
    check((c.cpp_class_name, c.app_name, c.instance_count, c.is_an_entity) == ("VkTestSlab", "VornikTest", 1, 1),
          "CLASS fields %s" % [c.cpp_class_name, c.app_name, c.instance_count, c.is_an_entity])

# The reader adds objects of its own while loading, so the handles are taken from the file itself.
seed = int(doc.header["$HANDSEED"], 16)
with open(sys.argv[1], encoding="utf-8") as f:
    lines = f.read().split("\n")
for code, value in zip(lines[0::2], lines[1::2]):
    if code.strip() in ("5", "105") and value != lines[lines.index("$HANDSEED") + 2]:
        check(int(value, 16) < seed, "handle %s not below $HANDSEED %X" % (value, seed))

msp = doc.modelspace()
owner = doc.block_records.get("*Model_Space").dxf.handle
types = [e.dxftype() for e in msp]
check(types == ["LINE", "ARC", "CIRCLE", "LWPOLYLINE", "VKTESTSLAB"], "entities %s" % types)
for e in msp:
    check(e.dxf.owner == owner, "%s owner %s" % (e.dxftype(), e.dxf.owner))

pl = msp.query("LWPOLYLINE").first
check(pl.closed, "polyline not closed")
check([tuple(p) for p in pl.get_points("xyb")] == [(0, 0, 0.5), (3000, 0, 0), (3000, 2000, -1), (0, 2000, 0)],
      "polyline points %s" % list(pl.get_points("xyb")))
ban = [(t.code, t.value) for t in pl.get_xdata("VK_BAN")]
check(ban[0] == (1000, "板-1") and ban[1] == (1002, "{") and ban[-1] == (1002, "}"), "VK_BAN xdata %s" % ban)
check([(t.code, t.value) for t in pl.get_xdata("VK_HOLE")] == [(1000, "洞"), (1070, -2)], "VK_HOLE xdata")
xdict = pl.get_extension_dict()
check(xdict.dictionary.dxf.owner == pl.dxf.handle, "extension dictionary owner")
xrec = xdict["VK_BG"]
check(xrec.dxf.owner == xdict.dictionary.dxf.handle, "xrecord owner")
codes = [t.code for t in xrec.tags]
check(codes == [1, 70, 40, 10, 90, 290, 310, 330], "xrecord codes %s" % codes)

slab = msp.query("VKTESTSLAB").first
own = [(t.code, t.value) for t in slab.xtags.get_subclass("VkTestSlab")]
check(own == [(100, "VkTestSlab"), (1, "现浇板 B-1"), (40, 120.0), (70, 5)], "VkTestSlab tags %s" % own)

if problems:
    print("\n".join(problems))
    sys.exit(1)
