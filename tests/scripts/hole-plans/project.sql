-- The hole cases' project: a cast-in-place slab, a precast slab and two slab-hole components,
-- one on a layer of its own.
INSERT INTO floors (id, name, base_level) VALUES (1, '首层', 0.0);
INSERT INTO components (id, type, name, floor, layer) VALUES
  (1, 401, 'B-120', 1, NULL), (2, 402, 'YB-1', 1, NULL), (6, 407, 'BD-1', 1, 'QZ_洞口'), (7, 407, 'BD-2', 1, NULL);
INSERT INTO component_attributes (component, name, value) VALUES
  (1, 'hd', '120'), (1, 'dbg', '3600'), (2, 'hd', '120'), (2, 'dbg', '3600'), (2, 'kd', '600'), (2, 'cd', '3600');
INSERT INTO settings (name, value) VALUES ('current_floor', '1'), ('current_component', '1');
