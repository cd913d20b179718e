-- The slab cases' project: a cast-in-place slab, two precast slabs (one without a plank width),
-- and the components of the plans' walls, beams and columns with their widths.
INSERT INTO floors (id, name, base_level) VALUES (1, '首层', 0.0);
INSERT INTO components (id, type, name, floor, layer) VALUES
  (1, 401, 'B-120', 1, NULL), (2, 402, 'YB-1', 1, NULL), (3, 402, 'YB-2', 1, NULL),
  (31, 302, 'WQ-250', 1, 'QZ_砼外墙'), (32, 303, 'NQ-200', 1, 'QZ_砼内墙'),
  (33, 305, 'ZQ-120', 1, 'QZ_砖内墙'), (34, 101, 'KL-300', 1, 'QZ_框架梁'), (35, 201, 'KZ-500', 1, 'QZ_砼柱');
INSERT INTO component_attributes (component, name, value) VALUES
  (1, 'hd', '120'), (1, 'dbg', '3600'),
  (2, 'hd', '120'), (2, 'dbg', '3600'), (2, 'kd', '600'), (2, 'cd', '3600'),
  (3, 'hd', '120'), (3, 'dbg', '3600'), (3, 'cd', '3600'),
  (31, 'Width', '250'), (32, 'Width', '200'), (33, 'Width', '120'), (34, 'Width', '300'), (35, 'Width', '500');
INSERT INTO settings (name, value) VALUES ('current_floor', '1'), ('current_component', '1');
