# Every command ended by Esc at its first prompt on a new drawing adds no layer, neither through
# its layer scope nor through the template its jig follows (the stair-slab, dome, raft, excavation,
# basement-range and slab inputs put it on its layer before the first prompt); the slab drawn at the
# end keeps the layer it was drawn on, and the stair slab placed after it the layer its template made.
import os
import sys

# The shared reader is imported from the source tree, which must not get a bytecode cache.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "dkw-plans"))
from dkw_tags import read, subclasses

doc, slabs = read(sys.argv[1], "QZACBAN")
stairs = [e for e in doc.modelspace() if e.dxftype() == "QZACTIBAN"]
assert len(list(doc.modelspace())) == len(slabs) + len(stairs) == 2, (slabs, stairs)
drawn_on = subclasses(slabs[0])["AcDbEntity"][8]
placed_on = subclasses(stairs[0])["AcDbEntity"][8]
layers = sorted(layer.dxf.name for layer in doc.layers)
assert (drawn_on, placed_on) == ("QZ_现浇板", "QZ_梯板"), (drawn_on, placed_on)
assert layers == sorted(["0", "Defpoints", drawn_on, placed_on]), layers
