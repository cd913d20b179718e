# After the repair and the new section, every raft's "MTJCOfBJM" store as an independent reader
# finds it: A keeps its first entry for C, and E's section with A is on both rafts.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])


def store(entity):
    tags = [(t.code, t.value) for t in entity.xtags.get_subclass("CQzAcEntity")]
    if (1, "MTJCOfBJM") not in tags:
        return None
    i = tags.index((1, "MTJCOfBJM")) + 1
    arrays = {}
    for key_code in (91, 93):
        for _ in range(tags[i][1]):
            key, n = tags[i + 1][1], tags[i + 2][1]
            arrays[key] = [v for _, v in tags[i + 3:i + 3 + n]]
            i += 2 + n
        i += 1
    return arrays


rafts = {e.dxf.handle: store(e) for e in doc.modelspace() if e.dxftype() == "QZACMTJC"}
assert rafts == {
    "A": {1: ["C", "E"], 2: [600, 0], 3: [500, 250], 4: [45, 45]},
    "B": None,
    "C": {1: ["A"], 2: [600], 3: [500], 4: [45]},
    "E": {1: ["A"], 2: [0], 3: [250], 4: [45]},
}, rafts
