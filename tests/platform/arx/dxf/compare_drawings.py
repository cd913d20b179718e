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


def handles_in(path):
    # The reader makes records of its own while loading (a SEQEND an INSERT lacks), under handles
    # that depend on the order it meets them: only the file's own are compared.
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = f.read().split("\n")
    return {v.strip() for c, v in zip(lines[0::2], lines[1::2]) if c.strip() in ("5", "105")}


def data(doc, handles):
    out = {}
    for e in doc.entitydb.values():
        handle = e.dxf.get("handle")
        if handle is None or handle not in handles:
            continue
        if e.dxf.hasattr("layer"):
            out["%s %s layer" % (e.dxftype(), handle)] = e.dxf.layer
        if e.xdata:
            for app in e.xdata.data:
                out["%s %s xdata %s" % (e.dxftype(), handle, app)] = [tuple(t) for t in e.get_xdata(app)]
        if e.dxftype() == "XRECORD":
            out["XRECORD %s" % handle] = [tuple(t) for t in e.tags]
    return out


def sub_entity_owners(path):
    # As the file spells them: the reader itself gives sub-entities their entity as owner.
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = f.read().split("\n")
    kinds = collections.Counter()
    parent = None
    for k in range(0, len(lines) - 1, 2):
        if lines[k].strip() != "0":
            continue
        fields = {}
        j = k + 2
        while j < len(lines) - 1 and lines[j].strip() != "0" and lines[j].strip() != "100":
            fields.setdefault(lines[j].strip(), lines[j + 1].strip())
            j += 2
        kind = lines[k + 1].strip()
        if kind in ("ATTRIB", "VERTEX", "SEQEND") and parent:
            owned = "owned by it" if fields.get("330") == parent[1] else "owned elsewhere"
            kinds["file: %s of %s %s" % (kind, parent[0], owned)] += 1
            if kind == "SEQEND":
                parent = None
        else:
            parent = (kind, fields.get("5")) if kind in ("INSERT", "POLYLINE") else None
    return kinds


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
before = contents(original) + sub_entity_owners(sys.argv[1])
errors_before, fixes_before = findings(original)
saved = ezdxf.readfile(sys.argv[2])
after = contents(saved) + sub_entity_owners(sys.argv[2])
errors_after, fixes_after = findings(saved)

problems = []
for key in sorted(set(before) | set(after)):
    if before[key] != after[key]:
        problems.append("%s: %d before, %d after" % (key, before[key], after[key]))
data_before, data_after = data(original, handles_in(sys.argv[1])), data(saved, handles_in(sys.argv[2]))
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
