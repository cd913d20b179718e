# The saved excavations, read by an independent reader: one per foundation served, each on the
# excavation layer in model space, with the foundation's outward width as its own (taken from the
# foundation) and its own bottom below the foundation's by the foundation's cushion.
import sys
import ezdxf


def first(tags):
    # The first value of each group code of a subclass (later groups repeat codes in lists).
    values = {}
    for t in tags:
        values.setdefault(t.code, t.value)
    return values


doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
owner = doc.block_records.get('*Model_Space').dxf.handle
assert 'QZACDKW' in [c.dxf.name for c in doc.classes], 'no CLASS for QZACDKW'

# handle: (own bottom, own width)
want = {
    '2F': (-2050.0, 400.0), '30': (-2050.0, 400.0), '31': (-2000.0, 500.0),  # isolated foundations
    '33': (-1500.0, 300.0),                                                  # the raft
    '34': (-1200.0, 300.0),                                                  # the strip foundation
    '35': (-1300.0, 0.0), '36': (-1300.0, 0.0), '37': (-1300.0, 0.0),        # foundation beams
}
got = {}
for e in msp.query('QZACDKW'):
    assert e.dxf.owner == owner, e.dxf.handle
    subs = {sc[0].value: first(sc[1:]) for sc in e.xtags.subclasses if sc and sc[0].code == 100}
    assert subs['AcDbEntity'][8] == 'QZ_大开挖土方', subs['AcDbEntity']
    ent, dkw = subs['CQzAcEntity'], subs['CQzAcDkw']
    assert ent[77] & 1, (e.dxf.handle, 'the bottom is not its own')
    assert dkw[290] == 1 and dkw[291] == 1, (e.dxf.handle, 'the width is not the one from the foundation')
    got[e.dxf.handle] = (ent[140], dkw[43])
assert got == want, got
