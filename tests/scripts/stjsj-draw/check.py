# The pits as an independent reader finds them in the saved drawing: the pit across A and B cut
# into one pit on each raft, the edges it was drawn with keeping their slopes (45 degrees south, 30
# elsewhere) and the cut edges vertical; the circle and the pit across A and C whole; only the
# part on A of the pit with a sliver on B; the pit off every raft as it was drawn, on A.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "sump-plans"))
from stjsj_pits import sump_pits, edge_slopes  # noqa: E402

A, B = "B", "C"
pits = sump_pits(sys.argv[1])
seen = sorted((p[0]["host"], p[0]["bottom"], sorted(edge_slopes(p[0]).items())) for p in pits.values())
want = sorted([
    (A, -800.0, sorted({(4000.0, 2000.0): 30.0, (5000.0, 500.0): 45.0, (5000.0, 3500.0): 30.0,
                        (6000.0, 2000.0): 90.0}.items())),
    (B, -800.0, sorted({(6000.0, 2000.0): 90.0, (7000.0, 500.0): 45.0, (7000.0, 3500.0): 30.0,
                        (8000.0, 2000.0): 30.0}.items())),
    (A, -2100.0, sorted({(1500.0, 2500.0): 30.0, (1500.0, 3500.0): 30.0}.items())),
    (A, -2100.0, sorted({(3000.0, 4000.0): 30.0, (3500.0, 3000.0): 30.0, (3500.0, 5000.0): 30.0,
                         (4000.0, 4000.0): 30.0}.items())),
    (A, -2100.0, sorted({(5000.0, 2000.0): 30.0, (5500.0, 500.0): 30.0, (5500.0, 3500.0): 30.0,
                         (6000.0, 2000.0): 90.0}.items())),
    (A, -2100.0, sorted({(5000.0, -1000.0): 30.0, (6000.0, -2000.0): 30.0, (6000.0, 0.0): 30.0,
                         (7000.0, -1000.0): 30.0}.items())),
])
assert all(len(p) == 1 for p in pits.values()), pits
assert seen == want, seen
