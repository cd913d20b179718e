# The roof's slabs as an independent reader finds them in the saved drawing: the face on the
# first edge at 45 degrees and the five others at 30, each rising from its eave at 3600.
import os
import sys

# The shared reader is imported from the source tree, which must not get a bytecode cache.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "roof-plans"))
from roof_slabs import sloped_slabs, tan_degrees

slabs = sloped_slabs(sys.argv[1])
assert sorted(slabs) == sorted([(1.0, 3600.0)] + [(tan_degrees(30), 3600.0)] * 5), slabs
