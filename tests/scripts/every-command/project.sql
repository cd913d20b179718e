-- The project of the every-command case: one component of each kind the module draws, on the one
-- floor, with the slab current, and the components of the plan's walls, beams and columns.
INSERT INTO floors (id, name, base_level) VALUES (1, '首层', 0.0);
INSERT INTO components (id, type, name, floor, layer) VALUES
  (1,  401, 'B-120',  1, NULL),
  (3,  402, 'YB-1',   1, NULL),
  (4,  404, 'GB-1',   1, NULL),
  (5,  405, 'QB-1',   1, NULL),
  (6,  406, 'LXB-1',  1, NULL),
  (7,  407, 'BD-1',   1, NULL),
  (8,  403, 'LT-1',   1, NULL),
  (9,  408, 'TB-1',   1, NULL),
  (10, 409, 'WJX-1',  1, NULL),
  (11, 410, 'JY-1',   1, NULL),
  (12, 507, 'MJ-1',   1, NULL),
  (13, 511, 'JSJ-1',  1, NULL),
  (14, 510, 'JK-1',   1, NULL),
  (15, 1301, 'DKW-1', 1, NULL),
  (16, 1302, 'DXS-1', 1, NULL),
  (17, 1003, 'WMBX-1', 1, NULL),
  (31, 302, 'WQ-250', 1, 'QZ_砼外墙'), (32, 303, 'NQ-200', 1, 'QZ_砼内墙'),
  (33, 305, 'ZQ-120', 1, 'QZ_砖内墙'), (34, 101, 'KL-300', 1, 'QZ_框架梁'), (35, 201, 'KZ-500', 1, 'QZ_砼柱');
INSERT INTO component_attributes (component, name, value) VALUES
  (1,  'hd', '120'),  (1,  'dbg', '3600'),
  (3,  'hd', '120'),  (3,  'dbg', '3600'), (3, 'kd', '600'), (3, 'cd', '3900'),
  (4,  'hd', '120'),  (4,  'dibg', '3000'), (4, 'Width', '200'), (4, 'gc', '4800'),
  (5,  'hd', '120'),  (5,  'dibg', '3000'), (5, 'Width', '150'), (5, 'zj', '6000'), (5, 'gg', '900'),
  (6,  'hd', '120'),  (6,  'dbg', '3600'), (6, 'dibg', '3000'),
  (8,  'dibg', '0'),  (8,  'kd', '1200'), (8, 'cd', '3300'),
  (9,  'hd', '150'),  (9,  'dibg', '0'),  (9, 'kd', '1200'), (9, 'cd', '3300'),
  (10, 'dbg', '7200'),
  (11, 'dbg', '3600'), (11, 'Width', '300'), (11, 'H', '150'),
  (12, 'hd', '500'),  (12, 'jdbg', '-1500'), (12, 'gzmk', '300'), (12, 'FPXS', '0.5'),
  (13, 'KS', '1000'), (13, 'jdbg', '-2100'),
  (14, 'KS', '800'),  (14, 'jdbg', '-2300'),
  (15, 'jdbg', '-2000'), (15, 'jcdbg', '-300'), (15, 'gzmk', '300'), (15, 'FPXS', '0.5'),
  (16, 'jdbg', '-4500'), (16, 'dbg', '-300'),
  (17, 'dbg', '7200'),
  (31, 'Width', '250'), (32, 'Width', '200'), (33, 'Width', '120'), (34, 'Width', '300'), (35, 'Width', '500');
INSERT INTO component_graphs (component, vector_id) VALUES (4, 40401), (5, 40501), (11, 41001), (12, 50701);
INSERT INTO component_graph_params (component, name, value) VALUES
  (4, 'gc', '4800'), (4, 'gg', '600'), (5, 'zj', '6000'), (5, 'gg', '900'), (11, 'B', '300'), (11, 'H', '150');
INSERT INTO type_settings (type, bg_mode, display_mode) VALUES (1301, 3, 1), (1302, 3, 1);
INSERT INTO settings (name, value) VALUES
  ('current_floor', '1'), ('current_component', '1'), ('outdoor_ground', '-0.45');
