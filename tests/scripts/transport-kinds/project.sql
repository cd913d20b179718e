-- The data-transport case of the kinds beside slabs: a raft, a sump pit, a stair, a stair slab, an
-- excavation, a basement range, a ridge line and a haunch, as gen_plans' kinds project holds them.
INSERT INTO floors (id, name, base_level) VALUES (1, '首层', 0.0);
INSERT INTO components (id, type, name, floor, layer) VALUES
  (7, 507, 'MJ-1', 1, NULL), (8, 511, 'JSJ-1', 1, NULL), (9, 403, 'LT-1', 1, NULL), (10, 408, 'TB-1', 1, NULL),
  (11, 1301, 'DKW-1', 1, NULL), (12, 1302, 'DXS-1', 1, NULL), (13, 409, 'WJX-1', 1, NULL), (14, 410, 'JY-1', 1, NULL);
INSERT INTO component_attributes (component, name, value) VALUES
  (7, 'jdbg', '-1500'), (7, 'hd', '500'), (9, 'dibg', '100'), (10, 'dibg', '200'),
  (11, 'jdbg', '-2000'), (11, 'jcdbg', '-300'), (11, 'gzmk', '300');
INSERT INTO settings (name, value) VALUES ('current_floor', '1'), ('current_component', '9');
