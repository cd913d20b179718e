# Reads the sump pits out of a saved drawing with ezdxf: for each pit (by handle), its single
# pits, each a dict of its outline (vertices as (x, y, bulge)), its slopes (radians, one per edge),
# its stored bottom and the handle of its host raft. The pit's CQzAcSTJSJ subclass holds 70 its
# version, 91 the number of single pits, then per single pit 90 the vertex count, 70 closed, 38
# elevation, per vertex 10/20 the point, 40/41 the widths and 42 the bulge, 92 the slope count and
# a 43 per slope, 44 the bottom and 1 the host.
import math

import ezdxf

VERTICAL = 1.5707963267948966


def sump_pits(path):
    doc = ezdxf.readfile(path)
    return {e.dxf.handle: _singles(e) for e in doc.modelspace() if e.dxftype() == "QZACSTJSJ"}


def _singles(entity):
    tags = [(t.code, t.value) for t in entity.xtags.get_subclass("CQzAcSTJSJ") if t.code != 100]
    assert tags[0] == (70, 1), tags[:2]
    assert tags[1][0] == 91, tags[1]
    at, pits = 2, []
    for _ in range(tags[1][1]):
        assert tags[at][0] == 90 and tags[at + 1] == (70, 1), tags[at:at + 2]
        n, at = tags[at][1], at + 3
        vertices = []
        for _ in range(n):
            (c10, point), (c40, _), (c41, _), (c42, bulge) = tags[at:at + 4]
            assert (c10, c40, c41, c42) == (10, 40, 41, 42), tags[at:at + 4]
            vertices.append((round(point[0], 6), round(point[1], 6), bulge))
            at += 4
        assert tags[at][0] == 92, tags[at]
        slopes = [v for _, v in tags[at + 1:at + 1 + tags[at][1]]]
        at += 1 + tags[at][1]
        (c44, bottom), (c1, host) = tags[at:at + 2]
        assert (c44, c1) == (44, 1), tags[at:at + 2]
        at += 2
        pits.append({"outline": vertices, "slopes": slopes, "bottom": bottom, "host": host})
    return pits


def edge_slopes(single):
    """Each edge of a single pit by its middle (rounded), with its slope in degrees."""
    v = single["outline"]
    out = {}
    for i, (x, y, bulge) in enumerate(v):
        nx, ny, _ = v[(i + 1) % len(v)]
        # An arc's middle lies off its chord's middle by the sagitta, to the chord's right for
        # an arc turning counter-clockwise.
        dx, dy = nx - x, ny - y
        mx, my = (x + nx) / 2 + bulge * dy / 2, (y + ny) / 2 - bulge * dx / 2
        out[(round(mx, 3), round(my, 3))] = round(math.degrees(single["slopes"][i]), 6)
    return out
