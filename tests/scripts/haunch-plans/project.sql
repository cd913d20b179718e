-- The haunch cases' project: a cast-in-place slab on each of two floors, the frame beam, upturned
-- beam and secondary beam of the haunch plan, and three haunch components: a bottom haunch, a top
-- haunch and a second bottom haunch. Only the first floor is shown.
INSERT INTO floors (id, name, base_level) VALUES (1, '首层', 0.0), (2, '第2层', 3.6);
INSERT INTO components (id, type, name, floor, layer) VALUES
  (1, 401, 'B-120', 1, NULL), (2, 401, 'B-2F', 2, NULL),
  (34, 101, 'KL-300', 1, 'QZ_框架梁'), (36, 101, 'SKL-300', 1, 'QZ_框架梁'), (37, 102, 'CL-250', 1, 'QZ_次梁'),
  (41, 410, 'JY-底', 1, NULL), (42, 410, 'JY-面', 1, NULL), (43, 410, 'JY-底2', 1, NULL);
INSERT INTO component_attributes (component, name, value) VALUES
  (1, 'hd', '120'), (1, 'dbg', '3600'), (2, 'hd', '120'), (2, 'dbg', '3600'),
  (34, 'dbg', '3600'), (34, 'Width', '300'), (36, 'dbg', '4200'), (36, 'Width', '300'),
  (37, 'dbg', '4000'), (37, 'Width', '250');
INSERT INTO component_graphs (component, vector_id) VALUES (41, 41001), (42, 41002), (43, 41001);
INSERT INTO component_graph_params (component, name, value) VALUES
  (41, 'B', '200'), (41, 'H', '150'), (42, 'B', '250'), (42, 'H', '150'), (43, 'B', '300'), (43, 'H', '200');
INSERT INTO settings (name, value) VALUES
  ('current_floor', '1'), ('current_component', '41'), ('shown_floors', '1');
