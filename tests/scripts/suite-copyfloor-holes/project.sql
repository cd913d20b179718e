-- A slab component and a hole component on each of two floors, namesakes of each other.
INSERT INTO floors (id, name, base_level) VALUES (1, '首层', 0.0), (2, '第2层', 3.0);
INSERT INTO components (id, type, name, floor, layer) VALUES
  (1, 401, 'B-120', 1, NULL), (6, 407, 'BD-1', 1, NULL), (11, 401, 'B-120', 2, NULL), (16, 407, 'BD-1', 2, NULL);
INSERT INTO component_attributes (component, name, value) VALUES
  (1, 'hd', '120'), (1, 'dbg', '3600'), (11, 'hd', '120'), (11, 'dbg', '3600');
INSERT INTO settings (name, value) VALUES ('current_floor', '1'), ('current_component', '1');
