# The rafts' "MTJCOfBJM" stores, as an independent reader finds them in the saved drawing: each
# section on both of its rafts with the same values; the raft without a section has no store.
import os
import sys

# The shared reader is imported from the source tree, which must not get a bytecode cache.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "mtjc-plans"))
from mtjc_stores import raft_stores

rafts = raft_stores(sys.argv[1])
assert rafts == {
    "A": {1: ["C", "E"], 2: [600, 0], 3: [500, 300], 4: [45, 45]},
    "B": None,
    "C": {1: ["A"], 2: [600], 3: [500], 4: [45]},
    "E": {1: ["A"], 2: [0], 3: [300], 4: [45]},
}, rafts
