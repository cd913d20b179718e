-- The data-transport case's project: the slab kinds and a hole, and the layer table of slabs.
INSERT INTO floors (id, name, base_level) VALUES (1, '首层', 0.0);
INSERT INTO components (id, type, name, floor, layer) VALUES
  (1, 401, 'B-120', 1, NULL), (2, 402, 'YB-1', 1, NULL), (3, 404, 'GB-1', 1, NULL), (4, 405, 'QB-1', 1, NULL),
  (6, 407, 'BD-1', 1, NULL);
INSERT INTO component_attributes (component, name, value) VALUES
  (1, 'hd', '120'), (1, 'Width', '120'), (1, 'dbg', '3600'), (2, 'dbg', '3500'), (2, 'kd', '600'), (2, 'cd', '3900'),
  (3, 'dibg', '3000'), (3, 'gc', '3000'), (4, 'dibg', '2800'), (4, 'zj', '4000'), (4, 'gg', '500');
INSERT INTO component_graph_params (component, name, value) VALUES (3, 'gc', '3000'), (3, 'gg', '400');
INSERT INTO layer_info (type, layer, num1, flags, aux_layers, num2) VALUES
  (401, 'QZ_现浇板', 0, 2, 'QZ_板厚度', 0);
INSERT INTO settings (name, value) VALUES ('current_floor', '1'), ('current_component', '1');
