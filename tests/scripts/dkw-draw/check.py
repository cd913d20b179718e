# The drawn excavations after a save and a reload, read by an independent reader: the
# rectangle's bottom and right edges (0 and 1) carry the same two-tier slope set, its other edges
# none; the excavation drawn freely carries none.
import os
import sys

# The shared reader is imported from the source tree, which must not get a bytecode cache.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "dkw-plans"))
from dkw_tags import read, slope_sets

_, excavations = read(sys.argv[1], "QZACDKW")
sets = {e.dxf.handle: slope_sets(e) for e in excavations}
assert set(sets) == {"35", "37"}, sets.keys()
assert sets["37"] == {}, sets["37"]
assert sorted(sets["35"]) == [0, 1], sets["35"]
for edge, r in sets["35"].items():
    assert r[70] == 1 and r[71] == 2 and r[72] == 0, (edge, r)
    assert (r[41], r[42], r[43]) == (1500.0, 1200.0, 0.0), (edge, r)
    assert (r[44], r[45]) == (0.5, 0.33) and r[47] == 800.0, (edge, r)
