-- reports
SELECT name, count(*) AS n FROM users GROUP BY name HAVING count(*) > 1 ORDER BY n DESC, name;
SELECT DISTINCT u.id, o.total * 1.08 tax
  FROM users u LEFT OUTER JOIN orders o ON o.user_id = u.id AND o.state <> 'void'
  WHERE u.name LIKE 'a%' OR u.name NOT LIKE '%z' AND NOT u.blocked
  LIMIT 10 OFFSET 20;
SELECT * FROM a.t1 JOIN t2 USING (id, day) CROSS JOIN t3, t4 WHERE t1.x BETWEEN 1 AND 2 + 3 AND y IS NOT NULL;
SELECT id FROM t WHERE id IN (1, 2, 3) UNION ALL SELECT id FROM u WHERE id NOT IN (SELECT id FROM v) ORDER BY 1 LIMIT 5, 10;
SELECT a FROM t INTERSECT SELECT a FROM u UNION SELECT b FROM w EXCEPT SELECT c FROM x;
SELECT CASE WHEN score >= 90 THEN 'A' WHEN score >= 80 THEN 'B' ELSE 'C' END AS grade,
       CASE kind WHEN 1 THEN 'one' END, CAST(score AS VARCHAR(3)) || '%', -score % 7, +2
  FROM (SELECT * FROM results WHERE year = ?) r WHERE EXISTS (SELECT 1 FROM x WHERE x.id = r.id);
SELECT "select", 'it''s', :name, count(DISTINCT a), (SELECT max(b) FROM t) FROM "order";
VALUES (1, 'a'), (2, 'b');
/* changes */
INSERT INTO users (id, name) VALUES (1, 'ann'), (2, 'bob');
INSERT INTO archive SELECT * FROM users WHERE created < '2020-01-01';
INSERT INTO log DEFAULT VALUES;
UPDATE users SET name = 'carl', visits = visits + 1 WHERE id = 3;
DELETE FROM sessions WHERE expires <= now();
CREATE TABLE IF NOT EXISTS users (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL UNIQUE,
  score REAL DEFAULT 0.5,
  team INTEGER REFERENCES teams (id) DEFAULT (1 + 1),
  tag VARCHAR(16) NULL,
  UNIQUE (name, team)
);
CREATE UNIQUE INDEX users_name ON users (name);
CREATE INDEX by_team ON users (team, score);
DROP TABLE IF EXISTS old; DROP TABLE older; DROP INDEX by_team;
BEGIN TRANSACTION; COMMIT; BEGIN; ROLLBACK;;
EXPLAIN SELECT 1;
