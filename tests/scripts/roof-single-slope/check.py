# The single-slope roof's slab as an independent reader finds it in the saved drawing: at 30
# degrees, rising from its eave at 3000.
import os
import sys

# The shared reader is imported from the source tree, which must not get a bytecode cache.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "roof-plans"))
from roof_slabs import sloped_slabs, tan_degrees

slabs = sloped_slabs(sys.argv[1])
assert slabs == [(tan_degrees(30), 3000.0)], slabs
