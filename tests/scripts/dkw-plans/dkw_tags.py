# Reads excavations and basement ranges out of a saved drawing with ezdxf: each entity's
# subclasses by marker, with the first value of each group code (later groups of a subclass repeat
# codes in its lists), and an excavation's slope sets by edge. An excavation's own subclass ends
# with 91 the number of edges with slopes, then per edge 92 its index and 16 groups: 70 tiers - 1,
# 71 to 76 the supports, 40 the support reach, 41 to 43 the depths, 44 to 46 the slope
# coefficients, 47 and 48 the walkways.
import ezdxf

RECORD_GROUPS = 16


def read(path, dxftype):
    doc = ezdxf.readfile(path)
    return doc, [e for e in doc.modelspace() if e.dxftype() == dxftype]


def subclasses(entity):
    out = {}
    for sc in entity.xtags.subclasses:
        if sc and sc[0].code == 100:
            values = {}
            for t in sc[1:]:
                values.setdefault(t.code, t.value)
            out[sc[0].value] = values
    return out


def slope_sets(entity):
    tags = [(t.code, t.value) for t in entity.xtags.get_subclass("CQzAcDkw")]
    i = [c for c, _ in tags].index(91)
    edges = {}
    for _ in range(tags[i][1]):
        i += 1
        assert tags[i][0] == 92, tags[i]
        edges[tags[i][1]] = dict(tags[i + 1:i + 1 + RECORD_GROUPS])
        i += RECORD_GROUPS
    return edges
