# The drawn excavations after a save and a reload, read by an independent reader: the
# rectangle's bottom and right edges (0 and 1) carry the same two-tier slope set, its other edges
# none; the excavation drawn freely carries none.
import sys
import ezdxf

doc = ezdxf.readfile(sys.argv[1])
sets = {}
for e in doc.modelspace().query('QZACDKW'):
    tags = [(t.code, t.value) for sc in e.xtags.subclasses if sc and sc[0].code == 100 and sc[0].value == 'CQzAcDkw'
            for t in sc[1:]]
    count = dict(tags)[91]
    edges, i = {}, [c for c, _ in tags].index(91) + 1
    for _ in range(count):
        assert tags[i][0] == 92, tags[i]
        edge = tags[i][1]
        record = dict(tags[i + 1:i + 17])
        edges[edge] = record
        i += 17
    sets[e.dxf.handle] = edges
assert set(sets) == {'2F', '31'}, sets.keys()
assert sets['31'] == {}, sets['31']
assert sorted(sets['2F']) == [0, 1], sets['2F']
for edge, r in sets['2F'].items():
    # 70 tiers - 1, 71.. supports, 41..43 depths, 44..46 slopes, 47..48 walkways
    assert r[70] == 1 and r[71] == 2 and r[72] == 0, (edge, r)
    assert (r[41], r[42], r[43]) == (1500.0, 1200.0, 0.0), (edge, r)
    assert (r[44], r[45]) == (0.5, 0.33) and r[47] == 800.0, (edge, r)
