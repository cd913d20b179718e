-- A slab whose thickness carries a unit: the suite's parser would read 120 and drop the rest.
INSERT INTO floors (id, name, base_level) VALUES (1, '首层', 0.0);
INSERT INTO components (id, type, name, floor, layer) VALUES (1, 401, 'B-120', 1, NULL);
INSERT INTO component_attributes (component, name, value) VALUES (1, 'hd', '120mm'), (1, 'dbg', '3600');
INSERT INTO settings (name, value) VALUES ('current_floor', '1'), ('current_component', '1');
