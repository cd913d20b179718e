-- Demo project: a two-storey building on a raft foundation in an excavation, with a basement range.
-- Floor base levels are in metres; component attributes (thicknesses, sizes, elevations) in millimetres.
-- Elevation keys: "dbg" top, "dibg" bottom, "jdbg" foundation bottom, "jcdbg" excavation top.

INSERT INTO floors (id, name, base_level) VALUES
  (1, '首层', 0.0),
  (2, '第2层', 3.6);

-- A layer is given only where it differs from the type's default ("QZ_" + the type's name).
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
  (18, 410, 'JY-2',         1, NULL),
  (19, 501, 'DJ-1',         1, NULL),
  (20, 302, 'Q-200',        1, NULL),
  (23, 101, 'KL-1',         1, NULL),
  (21, 401, 'B-120',        2, NULL),
  (22, 407, 'BD-1',         2, NULL),
  (24, 401, 'WB-120',       2, NULL),
  (25, 403, 'LT-2',         2, NULL),
  (26, 408, 'TB-2',         2, NULL),
  (27, 1003, 'WMBX-2',      2, NULL),
  (28, 409, 'WJX-2',        2, NULL),
  (29, 402, 'YB-2',         2, NULL),
  -- The members of the demo plan's walls, beams and columns.
  (31, 302, 'WQ-250',       1, 'QZ_砼外墙'),
  (32, 303, 'NQ-200',       1, 'QZ_砼内墙'),
  (33, 305, 'ZQ-120',       1, 'QZ_砖内墙'),
  (34, 101, 'KL-300',       1, 'QZ_框架梁'),
  (35, 201, 'KZ-500',       1, 'QZ_砼柱');

INSERT INTO component_attributes (component, name, value) VALUES
  (1,  'hd', '120'),  (1,  'dbg', '3600'),
  (2,  'hd', '150'),  (2,  'dbg', '3600'),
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
  (18, 'dbg', '3600'), (18, 'Width', '300'), (18, 'H', '150'),
  (19, 'hd', '600'),  (19, 'jdbg', '-1800'),
  (31, 'Width', '250'), (32, 'Width', '200'), (33, 'Width', '120'), (34, 'Width', '300'), (35, 'Width', '500'),
  (20, 'width', '200'), (20, 'dibg', '0'), (20, 'dbg', '3600'),
  (23, 'Width', '300'), (23, 'H', '600'), (23, 'dbg', '3600'),
  (21, 'hd', '120'),  (21, 'dbg', '3600'),
  (24, 'hd', '120'),  (24, 'dbg', '3600'),
  (25, 'dibg', '0'),  (25, 'kd', '1200'), (25, 'cd', '3300'),
  (26, 'hd', '150'),  (26, 'dibg', '0'),  (26, 'kd', '1200'), (26, 'cd', '3300'),
  (27, 'dbg', '3600'),
  (28, 'dbg', '3600'),
  (29, 'hd', '120'),  (29, 'dbg', '3600'), (29, 'kd', '600'), (29, 'cd', '3600');

-- Section drawings: the arched slab's chord and rise, the dome's mouth and rise, the two haunch forms.
INSERT INTO component_graphs (component, vector_id) VALUES
  (4, 40401), (5, 40501), (11, 41001), (18, 41002), (12, 50701);
INSERT INTO component_graph_params (component, name, value) VALUES
  (4, 'gc', '4800'), (4, 'gg', '600'),
  (5, 'zj', '6000'), (5, 'gg', '900'),
  (11, 'B', '300'), (11, 'H', '150'),
  (18, 'B', '300'), (18, 'H', '150');

-- Bill items and norms of the isolated foundation: its cushion is 100 mm under the base and
-- 150 mm at the side, and its excavation reaches 300 mm beyond the bottom.
INSERT INTO component_bill_rows (component, row, name, sections) VALUES
  (19, 1, '现浇混凝土 独立基础', '混凝土强度等级\C30'),
  (19, 2, '垫层', ''),
  (19, 3, 'C15混凝土垫层', '垫层厚度\100;垫层相对位置\底'),
  (19, 4, 'C15混凝土垫层', '垫层厚度\150;垫层相对位置\侧'),
  (19, 5, '挖基坑土方', '土壤类别\三类土');
INSERT INTO component_calc_items (component, section, name, value) VALUES
  (19, '挖土方', '土方底部外伸宽度', '300'),
  (15, '挖土方', '土方底部外伸宽度', '500'),
  (12, '挖土方', '土方底部外伸宽度', '300');

-- Excavation and basement elevations are shown above the floor's base level.
INSERT INTO type_settings (type, bg_mode, display_mode) VALUES
  (1301, 3, 1),
  (1302, 3, 1);

-- The selection the project opens with, and the project's own values: elevations typed in dialogs
-- must lie between -30 m and 100 m, and the outdoor design ground is 0.45 m below zero.
INSERT INTO settings (name, value) VALUES
  ('current_floor', '1'),
  ('current_component', '1'),
  ('elevation_lowest', '-30'),
  ('elevation_highest', '100'),
  ('outdoor_ground', '-0.45');
