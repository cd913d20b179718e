-- The sump-pit cases' project: rafts MJ-A (bottom -1000, 500 thick), MJ-B (bottom -1500)
-- and MJ-C (bottom -999.8, which rounds as MJ-A's does), the well pit JK-1 (1200 deep) and two
-- sump-pit components. Elevations typed in dialogs must lie between -5 m and 5 m.
INSERT INTO floors (id, name, base_level) VALUES (1, '首层', 0.0);
INSERT INTO components (id, type, name, floor, layer) VALUES
  (7, 507, 'MJ-A', 1, NULL), (8, 507, 'MJ-B', 1, NULL), (9, 507, 'MJ-C', 1, NULL), (20, 510, 'JK-1', 1, NULL),
  (21, 511, 'JSJ-1', 1, NULL), (22, 511, 'JSJ-2', 1, NULL);
INSERT INTO component_attributes (component, name, value) VALUES
  (7, 'jdbg', '-1000'), (7, 'hd', '500'), (8, 'jdbg', '-1500'), (8, 'hd', '500'),
  (9, 'jdbg', '-999.8'), (9, 'hd', '500'), (20, 'KS', '1200');
INSERT INTO settings (name, value) VALUES
  ('current_floor', '1'), ('current_component', '21'), ('elevation_lowest', '-5'), ('elevation_highest', '5');
