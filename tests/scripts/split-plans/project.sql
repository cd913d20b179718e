-- The split and join cases' project: two cast-in-place slab components, a precast one, a hole
-- component, a raft, and the components of the three-rooms plan's walls, beams and columns.
INSERT INTO floors (id, name, base_level) VALUES (1, '首层', 0.0);
INSERT INTO components (id, type, name, floor, layer) VALUES
  (1, 401, 'B-120', 1, NULL), (2, 402, 'YB-1', 1, NULL), (6, 407, 'BD-1', 1, 'QZ_洞口'),
  (7, 507, 'MJ-1', 1, NULL), (15, 401, 'B-150', 1, NULL),
  (31, 302, 'WQ-250', 1, 'QZ_砼外墙'), (32, 303, 'NQ-200', 1, 'QZ_砼内墙'),
  (33, 305, 'ZQ-120', 1, 'QZ_砖内墙'), (34, 101, 'KL-300', 1, 'QZ_框架梁'), (35, 201, 'KZ-500', 1, 'QZ_砼柱');
INSERT INTO component_attributes (component, name, value) VALUES
  (1, 'hd', '120'), (1, 'dbg', '3600'), (15, 'hd', '150'), (15, 'dbg', '3600'),
  (2, 'hd', '120'), (2, 'dbg', '3600'), (2, 'kd', '600'), (2, 'cd', '3600'),
  (7, 'hd', '500'), (7, 'jdbg', '-1500'),
  (31, 'Width', '250'), (32, 'Width', '200'), (33, 'Width', '120'), (34, 'Width', '300'), (35, 'Width', '500');
INSERT INTO settings (name, value) VALUES ('current_floor', '1'), ('current_component', '1');
