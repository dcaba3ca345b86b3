SELECT x FROM t;
UPDATE t SET s = 'oops WHERE id = 1;
SELECT y FROM u;
