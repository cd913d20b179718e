INSERT INTO floors VALUES (1, '首层', 0.0);
INSERT INTO components VALUES (7, 401, '现浇板1', 1, NULL);
