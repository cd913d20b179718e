# Every command ended by Esc at its first prompt on a new drawing adds no layer through its layer
# scope; the slab drawn at the end keeps the layer it was drawn on. The layers of the outlines the
# stair, dome, raft, excavation, basement-range and slab inputs follow (their templates, made
# before the first prompt) are made outside any scope and stay.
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
outside = ["Defpoints", "QZ_地下室范围", "QZ_大开挖", "QZ_板", "QZ_梯板", "QZ_满堂基础", "QZ_球板"]
assert drawn_on == "QZ_现浇板", drawn_on
assert layers == sorted(["0", drawn_on] + outside), layers
