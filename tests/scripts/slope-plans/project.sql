-- The sloped, arched and spherical slab and stair cases' project: the slab kinds, a stair, a stair
-- slab, a hole, the rafts and the sump pit of the plan on a second floor at 2.9 m, and the floor
-- finish, ceiling and roof of the other modules.
INSERT INTO floors (id, name, base_level) VALUES (1, '首层', 0.0), (2, '基础层', 2.9);
INSERT INTO components (id, type, name, floor, layer) VALUES
  (1, 401, 'B-120', 1, NULL), (2, 404, 'GB-1', 1, NULL), (3, 405, 'QB-1', 1, NULL), (4, 403, 'LT-1', 1, NULL),
  (5, 408, 'TB-1', 1, NULL), (6, 407, 'BD-1', 1, NULL), (7, 507, 'MJ-1', 2, NULL), (8, 511, 'JSJ-1', 2, NULL),
  (20, 701, 'LDM-1', 1, 'QZ_楼地面'), (21, 801, 'TP-1', 1, 'QZ_天棚'), (22, 901, 'WM-1', 1, 'QZ_屋面');
INSERT INTO component_attributes (component, name, value) VALUES
  (1, 'hd', '120'), (1, 'dbg', '3600'), (2, 'dibg', '3000'), (2, 'gc', '3000'), (3, 'dibg', '2800'),
  (3, 'zj', '4000'), (3, 'gg', '500'), (4, 'kd', '1200'), (4, 'cd', '3000'), (5, 'kd', '1200'), (5, 'cd', '2000'),
  (7, 'jdbg', '-1500'), (7, 'hd', '500'), (20, 'dbg', '50'), (21, 'dbg', '2800'), (22, 'dbg', '9000');
INSERT INTO component_graph_params (component, name, value) VALUES (2, 'gc', '3000'), (2, 'gg', '400');
INSERT INTO settings (name, value) VALUES ('current_floor', '1'), ('current_component', '1');
