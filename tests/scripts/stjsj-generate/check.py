# The sump pit generated from the well pit on raft A, as an independent reader finds it: the well
# pit's outline moved out 800 along the first half of its south edge and 600 elsewhere, an edge
# joining the two halves of the south edge (1.5707963 radians, upright to seven places), the first
# half at 45 degrees and the rest at 30;
# its bottom -2200 as the first floor's component keeps it, on raft A.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "sump-plans"))
from stjsj_pits import sump_pits, edge_slopes  # noqa: E402

pits = list(sump_pits(sys.argv[1]).values())
assert len(pits) == 1 and len(pits[0]) == 1, pits
pit = pits[0][0]
assert [(x, y) for x, y, _ in pit["outline"]] == [(400, 200), (2000, 200), (2000, 400), (3600, 400), (3600, 3100),
                                                  (400, 3100)], pit["outline"]
assert edge_slopes(pit) == {(1200.0, 200.0): 45.0, (2000.0, 300.0): 89.999998, (2800.0, 400.0): 30.0,
                            (3600.0, 1750.0): 30.0, (2000.0, 3100.0): 30.0, (400.0, 1650.0): 30.0}, edge_slopes(pit)
assert pit["bottom"] == -2200.0 and pit["host"] == "B", pit
