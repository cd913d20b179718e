# The basement ranges after a save and a reload, read by an independent reader: the two formed
# from the outer-wall outlines are marked as not drawn freely, the one drawn freely is; all three
# lie on the basement-range layer with the basement-range component.
import sys
import ezdxf


def first(tags):
    # The first value of each group code of a subclass (later groups repeat codes in lists).
    values = {}
    for t in tags:
        values.setdefault(t.code, t.value)
    return values


doc = ezdxf.readfile(sys.argv[1])
free = {}
for e in doc.modelspace().query('QZACBASEROOM'):
    subs = {sc[0].value: first(sc[1:]) for sc in e.xtags.subclasses if sc and sc[0].code == 100}
    assert subs['AcDbEntity'][8] == 'QZ_地下室范围', subs['AcDbEntity']
    assert subs['CQzAcEntity'][90] == 3, subs['CQzAcEntity']
    free[e.dxf.handle] = subs['CQzAcBaseRoom'][290]
assert free == {'2F': 0, '30': 0, '31': 1}, free
