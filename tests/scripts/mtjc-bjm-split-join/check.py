# The rafts' "MTJCOfBJM" stores as an independent reader finds them: after the split the section
# is on the east piece and on B only, naming each other (the west piece has no store); after the
# merge on the merged raft and B.
import os
import sys

# The shared reader is imported from the source tree, which must not get a bytecode cache.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "mtjc-plans"))
from mtjc_stores import raft_stores


split = raft_stores(os.path.join(sys.argv[2], "split.dxf"))
assert split == {
    "B": {1: ["10"], 2: [600], 3: [500], 4: [45]},
    "F": None,
    "10": {1: ["B"], 2: [600], 3: [500], 4: [45]},
}, split

merged = raft_stores(sys.argv[1])
assert merged == {
    "B": {1: ["22"], 2: [600], 3: [500], 4: [45]},
    "22": {1: ["B"], 2: [600], 3: [500], 4: [45]},
}, merged
