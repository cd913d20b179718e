-- The roof and ridge-line cases' project: a cast-in-place slab for the roof faces, two ridge-line
-- components (WJX-2 is the one named next to WJX-1, for valleys) and the walls of the slab cases'
-- plans with their widths.
INSERT INTO floors (id, name, base_level) VALUES (1, '首层', 0.0);
INSERT INTO components (id, type, name, floor, layer) VALUES
  (1, 401, 'WMB-120', 1, NULL), (12, 409, 'WJX-1', 1, NULL),
  (31, 302, 'WQ-250', 1, 'QZ_砼外墙'), (32, 303, 'NQ-200', 1, 'QZ_砼内墙'),
  (33, 305, 'ZQ-120', 1, 'QZ_砖内墙'), (34, 101, 'KL-300', 1, 'QZ_框架梁'), (35, 201, 'KZ-500', 1, 'QZ_砼柱');
INSERT INTO component_attributes (component, name, value) VALUES
  (1, 'hd', '120'), (1, 'dbg', '3000'),
  (31, 'Width', '250'), (32, 'Width', '200'), (33, 'Width', '120'), (34, 'Width', '300'), (35, 'Width', '500');
INSERT INTO settings (name, value) VALUES ('current_floor', '1'), ('current_component', '1');
