# After the repair and the new section, every raft's "MTJCOfBJM" store as an independent reader
# finds it: A keeps its first entry for C, and E's section with A is on both rafts.
import os
import sys

# The shared reader is imported from the source tree, which must not get a bytecode cache.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "mtjc-plans"))
from mtjc_stores import raft_stores

rafts = raft_stores(sys.argv[1])
assert rafts == {
    "A": {1: ["C", "E"], 2: [600, 0], 3: [500, 250], 4: [45, 45]},
    "B": None,
    "C": {1: ["A"], 2: [600], 3: [500], 4: [45]},
    "E": {1: ["A"], 2: [0], 3: [250], 4: [45]},
}, rafts
