# Reads the sloped slabs out of a saved drawing with ezdxf: for each slab its slope (rise over
# run of the plane through its three points, groups 13, 14, 15 of the CQzAcEntity subclass, with
# the sloped flag 290 set) and the height of its lowest outline vertex (groups 10 of the
# CQzAcAreaEnt subclass) on that plane.
import math
import ezdxf


def sloped_slabs(path):
    doc = ezdxf.readfile(path)
    out = []
    for e in doc.modelspace():
        if e.dxftype() != "QZACBAN":
            continue
        tags = dict((t.code, t.value) for t in e.xtags.get_subclass("CQzAcEntity"))
        assert tags[290] == 1, e.dxf.handle
        a, b, c = (tags[k] for k in (13, 14, 15))
        u = [b[i] - a[i] for i in range(3)]
        v = [c[i] - a[i] for i in range(3)]
        n = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
        outline = [t.value for t in e.xtags.get_subclass("CQzAcAreaEnt") if t.code == 10]
        low = min(a[2] - (n[0] * (p[0] - a[0]) + n[1] * (p[1] - a[1])) / n[2] for p in outline)
        out.append((round(math.hypot(n[0], n[1]) / abs(n[2]), 6), round(low, 6)))
    return out


def tan_degrees(angle):
    return round(math.tan(math.radians(angle)), 6)
