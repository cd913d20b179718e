# Every command ended by Esc at its first prompt on a new drawing adds no layer, neither through
# its layer scope nor through the template its jig follows (the stair-slab, dome, raft, excavation,
# basement-range and slab inputs put it on its layer before the first prompt); the slab drawn at the
# end keeps the layer it was drawn on.
import os
import sys

# The shared reader is imported from the source tree, which must not get a bytecode cache.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "dkw-plans"))
from dkw_tags import read, subclasses

doc, slabs = read(sys.argv[1], "QZACBAN")
assert len(list(doc.modelspace())) == len(slabs) == 1, slabs
drawn_on = subclasses(slabs[0])["AcDbEntity"][8]
layers = sorted(layer.dxf.name for layer in doc.layers)
outside = ["Defpoints"]
assert drawn_on == "QZ_现浇板", drawn_on
assert layers == sorted(["0", drawn_on] + outside), layers
