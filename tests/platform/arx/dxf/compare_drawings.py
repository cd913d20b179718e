# Compares a drawing with the same drawing opened and saved by cadhost, in an
# independent reader: the same kinds and counts of entities (in every layout
# and block), of objects and of table records, the layer, extended data and
# xrecord data of every record by handle, and an audit of the saved file that finds
# nothing the original did not have.
# Sub-entities (attributes, vertices, their SEQEND) must be owned by their entity.
# Usage: compare_drawings.py ORIGINAL.dxf SAVED.dxf ; prints what differs and exits 1, or exits 0.
# With --original-unreadable first, ORIGINAL must be one this reader refuses, and SAVED must be
# read with an audit that finds nothing.
import collections
import sys

import ezdxf


def sub_entities(e):
    subs = list(getattr(e, "attribs", [])) if e.dxftype() == "INSERT" else []
    if e.dxftype() == "POLYLINE":
        subs = list(e.vertices)
    seqend = getattr(e, "seqend", None)
    return subs + ([seqend] if seqend is not None and subs else [])


def contents(doc):
    kinds = collections.Counter()
    for block in doc.blocks:
        for e in block:
            kinds["entity %s in %s" % (e.dxftype(), "a layout" if block.block_record.is_any_layout else "a block")] += 1
            for sub in sub_entities(e):
                owned = "owned by it" if sub.dxf.owner == e.dxf.handle else "owned elsewhere"
                kinds["%s of %s %s" % (sub.dxftype(), e.dxftype(), owned)] += 1
    for o in doc.objects:
        kinds["object " + o.dxftype()] += 1
    for table in ("layers", "linetypes", "styles", "dimstyles", "appids", "block_records"):
        for entry in getattr(doc, table):
            kinds["%s %s" % (table, entry.dxf.name.upper())] += 1
    return kinds


def data(doc):
    out = {}
    for e in doc.entitydb.values():
        handle = e.dxf.get("handle")
        if handle is None:
            continue
        if e.dxf.hasattr("layer"):
            out["%s %s layer" % (e.dxftype(), handle)] = e.dxf.layer
        if e.xdata:
            for app in e.xdata.data:
                out["%s %s xdata %s" % (e.dxftype(), handle, app)] = [tuple(t) for t in e.get_xdata(app)]
        if e.dxftype() == "XRECORD":
            out["XRECORD %s" % handle] = [tuple(t) for t in e.tags]
    return out


def findings(doc):
    auditor = doc.audit()
    return {str(e.message) for e in auditor.errors}, {str(f.message) for f in auditor.fixes}


if sys.argv[1] == "--original-unreadable":
    try:
        ezdxf.readfile(sys.argv[2])
        print("the original is read")
        sys.exit(1)
    except Exception:
        pass
    errors, fixes = findings(ezdxf.readfile(sys.argv[3]))
    if errors or fixes:
        print("\n".join(sorted(errors | fixes)))
        sys.exit(1)
    sys.exit(0)

original = ezdxf.readfile(sys.argv[1])
before = contents(original)
errors_before, fixes_before = findings(original)
saved = ezdxf.readfile(sys.argv[2])
after = contents(saved)
errors_after, fixes_after = findings(saved)

problems = []
for key in sorted(set(before) | set(after)):
    if before[key] != after[key]:
        problems.append("%s: %d before, %d after" % (key, before[key], after[key]))
data_before, data_after = data(original), data(saved)
for key in sorted(data_before):
    if data_after.get(key) != data_before[key]:
        problems.append("%s: %s before, %s after" % (key, data_before[key], data_after.get(key)))
for e in sorted(errors_after - errors_before):
    problems.append("audit error: " + e)
for f in sorted(fixes_after - fixes_before):
    problems.append("audit fix: " + f)
if problems:
    print("\n".join(problems))
    sys.exit(1)
