# The saved excavations, read by an independent reader: one per foundation served, each on the
# excavation layer in model space, with the foundation's outward width as its own (taken from the
# foundation) and its own bottom below the foundation's by the foundation's cushion.
import os
import sys

# The shared reader is imported from the source tree, which must not get a bytecode cache.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "dkw-plans"))
from dkw_tags import read, subclasses

doc, excavations = read(sys.argv[1], "QZACDKW")
owner = doc.block_records.get("*Model_Space").dxf.handle
assert "QZACDKW" in [c.dxf.name for c in doc.classes], "no CLASS for QZACDKW"

# handle: (own bottom, own width)
want = {
    "35": (-2050.0, 400.0), "36": (-2050.0, 400.0), "37": (-2000.0, 500.0),  # isolated foundations
    "39": (-1500.0, 300.0),                                                  # the raft
    "3A": (-1200.0, 300.0),                                                  # the strip foundation
    "3B": (-1300.0, 0.0), "3C": (-1300.0, 0.0), "3D": (-1300.0, 0.0),        # foundation beams
}
got = {}
for e in excavations:
    assert e.dxf.owner == owner, e.dxf.handle
    subs = subclasses(e)
    assert subs["AcDbEntity"][8] == "QZ_大开挖土方", subs["AcDbEntity"]
    ent, dkw = subs["CQzAcEntity"], subs["CQzAcDkw"]
    assert ent[77] & 1, (e.dxf.handle, "the bottom is not its own")
    assert dkw[290] == 1 and dkw[291] == 1, (e.dxf.handle, "the width is not the one from the foundation")
    got[e.dxf.handle] = (ent[140], dkw[43])
assert got == want, got
