-- The generic-editing cases' project: three cast-in-place slab components on the first floor,
-- namesakes of the first two on the second (which stands 3 m up and shows slab elevations above
-- its level), and a slab-hole component.
INSERT INTO floors (id, name, base_level) VALUES (1, '首层', 0.0), (2, '第2层', 3.0);
INSERT INTO components (id, type, name, floor, layer) VALUES
  (1, 401, 'B-120', 1, NULL), (2, 401, 'B-150', 1, NULL), (3, 401, 'B-200', 1, NULL), (6, 407, 'BD-1', 1, NULL),
  (11, 401, 'B-120', 2, NULL), (12, 401, 'B-150', 2, NULL);
INSERT INTO component_attributes (component, name, value) VALUES
  (1, 'hd', '120'), (1, 'dbg', '3600'), (1, 'Width', '120'), (2, 'hd', '150'), (2, 'dbg', '3450'),
  (2, 'Width', '150'), (3, 'dbg', '3000'), (11, 'hd', '120'), (11, 'dbg', '3600'), (11, 'Width', '120'), (12, 'hd', '150'),
  (12, 'dbg', '3450'), (12, 'Width', '150');
INSERT INTO type_settings (type, bg_mode, display_mode) VALUES (401, NULL, 1);
INSERT INTO settings (name, value) VALUES ('current_floor', '1'), ('current_component', '1');
