# The ridge lines as an independent reader finds them in the saved drawing: each ridge line's
# segments (14 start, 15 end in its own subclass), on WJX-1 the two ridges at the top of their
# roofs, on the component made for the valley the valley along the eaves the roofs share.
import math
import sys
import ezdxf

doc = ezdxf.readfile(sys.argv[1])
top = 3000 + 3000 * math.tan(math.radians(30))
found = []
for e in doc.modelspace():
    if e.dxftype() != "QZACWJX":
        continue
    tags = [(t.code, t.value) for t in e.xtags.get_subclass("CQzAcWjx")]
    starts = [v for c, v in tags if c == 14]
    ends = [v for c, v in tags if c == 15]
    found.append(sorted((round(a[1]), round(min(a[0], b[0])), round(max(a[0], b[0])), round(a[2], 3), round(b[2], 3))
                        for a, b in zip(starts, ends)))
expected = [[(3000, 0, 8000, round(top, 3), round(top, 3))], [(6000, 0, 8000, 3000.0, 3000.0)],
            [(9000, 0, 8000, round(top, 3), round(top, 3))]]
assert sorted(found) == sorted(expected), found
