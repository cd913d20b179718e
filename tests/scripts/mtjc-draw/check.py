# The raft round the walls of rooms B and C, as an independent reader finds its outline in the
# saved drawing: 120 beyond the walls' outer faces, whole at the outside corners of the east end,
# stepping in at the west end by the part of each T joint that belongs to room A's outer wall
# (100 wide, the joint's 250 deep), which was not picked.
import sys
import ezdxf

doc = ezdxf.readfile(sys.argv[1])
raft = doc.entitydb["4F"]
assert raft.dxftype() == "QZACMTJC", raft.dxftype()
tags = [(t.code, t.value) for t in raft.xtags.get_subclass("CQzAcAreaEnt")]
# Each vertex: 10 point, 40 and 41 widths, 42 bulge.
corners = set()
for i, (code, value) in enumerate(tags):
    if code == 10:
        assert tags[i + 3] == (42, 0.0), tags[i + 3]
        corners.add((round(value[0], 6), round(value[1], 6)))
want = {(12220.0, -245.0), (12220.0, 4245.0), (3880.0, 4245.0), (3880.0, 3995.0), (3780.0, 3995.0), (3780.0, 5.0),
        (3880.0, 5.0), (3880.0, -245.0)}
assert corners == want, sorted(corners)
