# Reads the rafts' "MTJCOfBJM" stores out of a saved drawing with ezdxf: for each raft (by
# handle), its arrays by key (key 1 the neighbours' handles, keys 2 to 4 the top reach, the bottom
# reach and the angle), or None for a raft without the store. The stores close the raft's
# CQzAcEntity subclass: 90 the number of stores, then per store 1 its name, 90 and per handle
# array 91 key, 92 count, 320 handles, then 90 and per integer array 93 key, 94 count, 95 values.
import ezdxf


def raft_stores(path):
    doc = ezdxf.readfile(path)
    return {e.dxf.handle: _store(e) for e in doc.modelspace() if e.dxftype() == "QZACMTJC"}


def _store(entity):
    tags = [(t.code, t.value) for t in entity.xtags.get_subclass("CQzAcEntity")]
    if (1, "MTJCOfBJM") not in tags:
        return None
    i = tags.index((1, "MTJCOfBJM")) + 1
    arrays = {}
    for key_code, count_code in ((91, 92), (93, 94)):
        assert tags[i][0] == 90, tags[i]
        for _ in range(tags[i][1]):
            assert tags[i + 1][0] == key_code and tags[i + 2][0] == count_code, tags[i + 1:i + 3]
            key, n = tags[i + 1][1], tags[i + 2][1]
            arrays[key] = [v for _, v in tags[i + 3:i + 3 + n]]
            i += 2 + n
        i += 1
    return arrays
