-- The raft cases' project: the members of the slab cases' plans (slab-plans) and raft components
-- of three heights (top and thickness): MJ-500 0 / 500 with its own earthwork sizes, MJ-1000
-- 0 / 1000 on a layer of its own, MJ-L500 -500 / 500.
INSERT INTO floors (id, name, base_level) VALUES (1, '首层', 0.0);
INSERT INTO components (id, type, name, floor, layer) VALUES
  (1, 401, 'B-120', 1, NULL),
  (7, 507, 'MJ-500', 1, NULL), (8, 507, 'MJ-1000', 1, 'QZ_筏板1000'), (9, 507, 'MJ-L500', 1, NULL),
  (31, 302, 'WQ-250', 1, 'QZ_砼外墙'), (32, 303, 'NQ-200', 1, 'QZ_砼内墙'),
  (33, 305, 'ZQ-120', 1, 'QZ_砖内墙'), (34, 101, 'KL-300', 1, 'QZ_框架梁'), (35, 201, 'KZ-500', 1, 'QZ_砼柱');
INSERT INTO component_attributes (component, name, value) VALUES
  (1, 'hd', '120'), (1, 'dbg', '3600'),
  (7, 'jdbg', '0'), (7, 'hd', '500'), (7, 'gzmk', '400'), (7, 'FPXS', '0.33'),
  (8, 'jdbg', '0'), (8, 'hd', '1000'), (9, 'jdbg', '-500'), (9, 'hd', '500'),
  (31, 'Width', '250'), (32, 'Width', '200'), (33, 'Width', '120'), (34, 'Width', '300'), (35, 'Width', '500');
INSERT INTO settings (name, value) VALUES ('current_floor', '1'), ('current_component', '7');
