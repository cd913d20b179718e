-- The generic-editing cases' project for the other kinds: two raft components, a stair, a stair
-- slab, an excavation given by its bottom and its top and a basement range given by its bottom
-- alone (its top stands its height above), all on the first floor.
INSERT INTO floors (id, name, base_level) VALUES (1, '首层', 0.0), (2, '第2层', 3.0);
INSERT INTO components (id, type, name, floor, layer) VALUES
  (21, 507, 'MJ-500', 1, NULL), (22, 507, 'MJ-800', 1, NULL), (23, 403, 'LT-1', 1, NULL),
  (24, 408, 'TB-1', 1, NULL), (25, 1301, 'DKW-1', 1, NULL), (26, 1302, 'DXS-1', 1, NULL);
INSERT INTO component_attributes (component, name, value) VALUES
  (21, 'jdbg', '-1500'), (21, 'jdibg', '-2000'), (21, 'hd', '500'),
  (22, 'jdbg', '-1800'), (22, 'jdibg', '-2600'), (22, 'hd', '800'),
  (23, 'dibg', '0'), (23, 'dbg', '0'), (23, 'kd', '1200'), (23, 'cd', '3000'),
  (24, 'dibg', '1500'), (24, 'kd', '1200'), (24, 'cd', '2000'),
  (25, 'jdbg', '-2500'), (25, 'jcdbg', '-300'), (25, 'hd', '2200'),
  (26, 'jdbg', '-4000'), (26, 'dbg', '-100'), (26, 'hd', '3900');
INSERT INTO type_settings (type, bg_mode, display_mode) VALUES (1301, 3, 0), (1302, 1, 0);
INSERT INTO settings (name, value) VALUES ('current_floor', '1'), ('current_component', '21');
