# The one ridge line as an independent reader finds it in the saved drawing: the ridge picked on
# the south slab at the roof's top, and the north slab's west edge, joined to it at the ridge's
# end, running down to the eave (14 start, 15 end in its own subclass).
import math
import sys
import ezdxf

doc = ezdxf.readfile(sys.argv[1])
top = 3000 + 3000 * math.tan(math.radians(30))
ridges = [e for e in doc.modelspace() if e.dxftype() == "QZACWJX"]
assert len(ridges) == 1, ridges
tags = [(t.code, t.value) for t in ridges[0].xtags.get_subclass("CQzAcWjx")]
segments = sorted(tuple(sorted((round(p[0], 3), round(p[1], 3), round(p[2], 3)) for p in pair))
                  for pair in zip([v for c, v in tags if c == 14], [v for c, v in tags if c == 15]))
assert segments == sorted([((0.0, 3000.0, round(top, 3)), (8000.0, 3000.0, round(top, 3))),
                           ((0.0, 3000.0, round(top, 3)), (0.0, 6000.0, 3000.0))]), segments
