# The raft's edge records, as an independent reader finds them in the saved drawing: boundary
# forms (91: edge, name, type, a, b), earthwork slopes (92: edge, width, coefficient) and roll-up
# heights (93: edge, height), each a count and its records in the raft's own subclass.
import sys
import ezdxf

doc = ezdxf.readfile(sys.argv[1])
rafts = [e for e in doc.modelspace() if e.dxftype() == "QZACMTJC"]
assert len(rafts) == 1, rafts
tags = [(t.code, t.value) for t in rafts[0].xtags.get_subclass("CQzAcMtjc")]


def records(count_code, fields):
    at = [c for c, _ in tags].index(count_code)
    n = tags[at][1]
    out, i = [], at + 1
    for _ in range(n):
        out.append(tuple(v for _, v in tags[i:i + fields]))
        i += fields
    return out


forms = records(91, 5)
assert sorted(forms) == [(0, "下倒角", 2, 300.0, 200.0), (2, "放坡", 1, 250.0, 200.0), (3, "放坡", 1, 250.0, 200.0)], forms
assert records(92, 3) == [(1, 500.0, 0.5)], records(92, 3)
assert records(93, 2) == [(1, -50.0)], records(93, 2)
