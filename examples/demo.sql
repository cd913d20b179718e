-- Demo project: a two-storey building with a raft foundation, an excavation and a basement range.
-- Floor base levels are in metres; component attributes (thicknesses, elevations) in millimetres.

INSERT INTO floors (id, name, base_level) VALUES
  (1, '首层', 0.0),
  (2, '第2层', 3.6);

-- Slab family and stairs of the ground floor; a layer is given only where it differs from the
-- type's default ("QZ_" + the type's name).
INSERT INTO components (id, type, name, floor, layer) VALUES
  (1,  401, 'B-120',        1, NULL),
  (2,  401, 'B-150',        1, 'QZ_现浇板150'),
  (3,  402, 'YB-1',         1, NULL),
  (4,  404, 'GB-1',         1, NULL),
  (5,  405, 'QB-1',         1, NULL),
  (6,  406, 'LXB-1',        1, NULL),
  (7,  407, 'BD-1',         1, NULL),
  (8,  403, 'LT-1',         1, NULL),
  (9,  408, 'TB-1',         1, NULL),
  (10, 409, 'WJX-1',        1, NULL),
  (11, 410, 'JY-1',         1, NULL),
  (12, 507, 'MJ-1',         1, NULL),
  (13, 511, 'JSJ-1',        1, NULL),
  (14, 510, 'JK-1',         1, NULL),
  (15, 1301, 'DKW-1',       1, NULL),
  (16, 1302, 'DXS-1',       1, NULL),
  (17, 1003, 'WMBX-1',      1, NULL),
  (21, 401, 'B-120',        2, NULL),
  (22, 407, 'BD-1',         2, NULL);

INSERT INTO component_attributes (component, name, value) VALUES
  (1,  'hd', '120'),  (1,  'dbg', '3600'),
  (2,  'hd', '150'),  (2,  'dbg', '3600'),
  (3,  'hd', '120'),  (3,  'dbg', '3600'), (3, 'kd', '600'), (3, 'cd', '3900'),
  (4,  'hd', '120'),  (4,  'dibg', '3000'), (4, 'Width', '200'),
  (5,  'hd', '120'),  (5,  'dibg', '3000'), (5, 'Width', '150'),
  (6,  'hd', '120'),  (6,  'dbg', '3600'),
  (8,  'dbg', '0'),
  (9,  'hd', '150'),  (9,  'dibg', '0'),
  (11, 'dbg', '3600'), (11, 'Width', '300'),
  (12, 'hd', '500'),  (12, 'jdbg', '-1500'),
  (13, 'KS', '1000'),
  (14, 'KS', '800'),
  (15, 'jdbg', '-2000'), (15, 'FPXS', '0.5'),
  (16, 'jdbg', '-4500'),
  (21, 'hd', '120'),  (21, 'dbg', '3600');

INSERT INTO settings (name, value) VALUES
  ('current_floor', '1'),
  ('current_component', '1');
