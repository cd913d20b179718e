-- The excavation and basement cases' project: a slab, an excavation (top -300, bottom -3000, a
-- working face of 300, slope coefficient 0.5) and a basement range on the ground floor; the
-- foundations of foundations.dxf with their bottoms, outward widths and cushions; a first floor
-- with a slab and neither an excavation nor a basement range.
INSERT INTO floors (id, name, base_level) VALUES (1, '首层', 0.0), (2, '第2层', 3.6);
INSERT INTO components (id, type, name, floor, layer) VALUES
  (1, 401, 'B-120', 1, NULL), (2, 1301, 'DKW-1', 1, NULL), (3, 1302, 'DXS-1', 1, NULL),
  (4, 401, 'B-120', 2, NULL),
  (7, 507, 'MJ-1', 1, NULL), (31, 302, 'WQ-250', 1, 'QZ_砼外墙'),
  (42, 503, 'DJ-1', 1, 'QZ_独立基础'), (43, 504, 'DJ-2', 1, 'QZ_独立基础'),
  (44, 509, 'CT-1', 1, 'QZ_承台'), (45, 502, 'TJ-1', 1, 'QZ_条形基础'), (46, 104, 'JCL-1', 1, 'QZ_基础梁'),
  (47, 107, 'JCL-2', 1, 'QZ_基础梁'), (48, 113, 'JCL-3', 1, 'QZ_基础梁');
INSERT INTO component_attributes (component, name, value) VALUES
  (1, 'hd', '120'), (1, 'dbg', '3600'), (4, 'hd', '120'), (4, 'dbg', '3600'),
  (2, 'jdbg', '-3000'), (2, 'jcdbg', '-300'), (2, 'gzmk', '300'), (2, 'FPXS', '0.5'),
  (3, 'jdbg', '-4500'), (3, 'dbg', '-300'),
  (31, 'Width', '250'),
  (7, 'jdbg', '-1500'), (7, 'hd', '500'),
  (42, 'jdbg', '-1800'), (42, 'hd', '600'),
  (43, 'jdbg', '-2000'), (43, 'hd', '800'),
  (44, 'jdbg', '0'), (44, 'hd', '600'),
  (45, 'jdbg', '-1200'), (45, 'hd', '500'),
  (46, 'dbg', '-600'), (46, 'hd', '700'), (47, 'dbg', '-600'), (47, 'hd', '700'),
  (48, 'dbg', '-600'), (48, 'hd', '700');
-- The isolated foundation DJ-1 sits on 100 of cushion under its base and 150 beside it.
INSERT INTO component_bill_rows (component, row, name, sections) VALUES
  (42, 1, '现浇混凝土 独立基础', '混凝土强度等级\C30'),
  (42, 2, '垫层', ''),
  (42, 3, 'C15混凝土垫层', '垫层厚度\100;垫层相对位置\底'),
  (42, 4, 'C15混凝土垫层', '垫层厚度\150;垫层相对位置\侧'),
  (42, 5, '挖基坑土方', '土壤类别\三类土');
INSERT INTO component_calc_items (component, section, name, value) VALUES
  (2, '挖土方', '土方底部外伸宽度', '800'),
  (7, '挖土方', '土方底部外伸宽度', '300'),
  (42, '挖土方', '土方底部外伸宽度', '400'),
  (43, '挖土方', '土方底部外伸宽度', '500'),
  (45, '挖土方', '土方底部外伸宽度', '300');
INSERT INTO settings (name, value) VALUES ('current_floor', '1'), ('current_component', '1');
