# The pits after the merge, the split and the setting, as an independent reader finds them: the
# pit of JSJ-2 as drawn; the two of JSJ-1 each on its own again, the one that was set with its
# third edge at 60 degrees and its bottom at -1800; every single pit on the raft it was drawn on.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "sump-plans"))
from stjsj_pits import sump_pits, edge_slopes  # noqa: E402

pits = sump_pits(sys.argv[1])
assert all(len(p) == 1 for p in pits.values()), pits
seen = {h: (p[0]["host"], p[0]["bottom"], edge_slopes(p[0])) for h, p in pits.items()}
assert seen == {
    "37": ("C", -2100.0, {(8500.0, 1000.0): 30.0, (9000.0, 1500.0): 30.0, (8500.0, 2000.0): 30.0,
                          (8000.0, 1500.0): 30.0}),
    "39": ("B", -1800.0, {(3500.0, 1000.0): 45.0, (4000.0, 1500.0): 30.0, (3500.0, 2000.0): 60.0,
                          (3000.0, 1500.0): 30.0}),
    "3A": ("B", -2100.0, {(1500.0, 1000.0): 30.0, (2000.0, 1500.0): 30.0, (1500.0, 2000.0): 30.0,
                          (1000.0, 1500.0): 30.0}),
}, seen
