# The rafts' "MTJCOfBJM" stores, as an independent reader finds them in the saved drawing: each
# section on both of its rafts with the same values (key 1 the neighbours' handles, keys 2 to 4
# the top reach, the bottom reach and the angle); the raft without a section has no store.
import sys
import ezdxf

doc = ezdxf.readfile(sys.argv[1])


def store(entity):
    tags = [(t.code, t.value) for t in entity.xtags.get_subclass("CQzAcEntity")]
    if (1, "MTJCOfBJM") not in tags:
        return None
    i = tags.index((1, "MTJCOfBJM")) + 1
    arrays = {}
    for kind, key_code, count_code in (("h", 91, 92), ("i", 93, 94)):
        assert tags[i][0] == 90
        for _ in range(tags[i][1]):
            i += 1
            assert tags[i][0] == key_code
            key = tags[i][1]
            i += 1
            n = tags[i][1]
            arrays[key] = [v for _, v in tags[i + 1:i + 1 + n]]
            i += n
        i += 1
    return arrays


rafts = {e.dxf.handle: store(e) for e in doc.modelspace() if e.dxftype() == "QZACMTJC"}
assert rafts == {
    "A": {1: ["C", "E"], 2: [600, 0], 3: [500, 300], 4: [45, 45]},
    "B": None,
    "C": {1: ["A"], 2: [600], 3: [500], 4: [45]},
    "E": {1: ["A"], 2: [0], 3: [300], 4: [45]},
}, rafts
