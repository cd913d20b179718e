# The basement ranges after a save and a reload, read by an independent reader: the two formed
# from the outer-wall outlines are marked as not drawn freely, the one drawn freely is; all three
# lie on the basement-range layer with the basement-range component.
import os
import sys

# The shared reader is imported from the source tree, which must not get a bytecode cache.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "dkw-plans"))
from dkw_tags import read, subclasses

_, ranges = read(sys.argv[1], "QZACBASEROOM")
free = {}
for e in ranges:
    subs = subclasses(e)
    assert subs["AcDbEntity"][8] == "QZ_地下室范围", subs["AcDbEntity"]
    assert subs["CQzAcEntity"][90] == 3, subs["CQzAcEntity"]
    free[e.dxf.handle] = subs["CQzAcBaseRoom"][290]
assert free == {"35": 0, "36": 0, "37": 1}, free
