-- The tournament database "melees.mde": every table, index and saved query the program uses.
-- Read by tools/mkdb, which runs it in a new encrypted file with the data layer's collation
-- and functions registered.
--
-- Declared types tell the data layer how to check writes: SMALLINT 16-bit, INTEGER 32-bit
-- (INTEGER PRIMARY KEY AUTOINCREMENT: auto-numbered, never reused), BOOLEAN 0/1, DATE
-- (stored yyyy-mm-dd), VARCHAR(n) text of at most n characters, TEXT. The CHECK constraints
-- hold the same rules for any other writer. Text compares as letter case does not matter
-- and accents do, except the packed schedule codes, compared exactly: the text columns are
-- declared NOCASE, which the data layer replaces by its French comparison, so that any
-- SQLite tool opens and checks the file with its own NOCASE. Indexes on text keep their
-- entries in exact order (COLLATE BINARY), the one order every tool agrees on; the tables
-- they serve are small and the program's lookups on them compare as the column does.
-- No foreign keys: the draw's rows of an entry outlive its deletion.

PRAGMA user_version = 1;

CREATE TABLE Concours (
  concours INTEGER PRIMARY KEY AUTOINCREMENT,
  "date" DATE NOT NULL CHECK ("date" IS date("date", '+0 days')),
  lieu VARCHAR(50) NOT NULL DEFAULT '' COLLATE NOCASE CHECK (length(lieu) <= 50),
  organisateur VARCHAR(50) NOT NULL DEFAULT '' COLLATE NOCASE CHECK (length(organisateur) <= 50),
  type TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  nbparties SMALLINT NOT NULL DEFAULT 0
    CHECK (nbparties BETWEEN -32768 AND 32767 AND nbparties = CAST(nbparties AS INTEGER)),
  nbterrains SMALLINT NOT NULL DEFAULT 0
    CHECK (nbterrains BETWEEN -32768 AND 32767 AND nbterrains = CAST(nbterrains AS INTEGER)),
  resultats_13 SMALLINT NOT NULL DEFAULT 0
    CHECK (resultats_13 BETWEEN -32768 AND 32767 AND resultats_13 = CAST(resultats_13 AS INTEGER)),
  tour_complementaire SMALLINT NOT NULL DEFAULT 0
    CHECK (tour_complementaire BETWEEN -32768 AND 32767 AND tour_complementaire = CAST(tour_complementaire AS INTEGER)),
  tirage SMALLINT NOT NULL DEFAULT 0
    CHECK (tirage BETWEEN -32768 AND 32767 AND tirage = CAST(tirage AS INTEGER)),
  avancement SMALLINT NOT NULL DEFAULT 0
    CHECK (avancement BETWEEN -32768 AND 32767 AND avancement = CAST(avancement AS INTEGER))
);

-- The disciplines. A code is one digit d (teams of d + 1 players), with no blank before it.
CREATE TABLE typconcours (
  type TEXT NOT NULL COLLATE NOCASE CHECK (substr(type, 1, 1) BETWEEN '0' AND '9'),
  Libelle TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  lang SMALLINT NOT NULL DEFAULT 1 CHECK (lang BETWEEN -32768 AND 32767 AND lang = CAST(lang AS INTEGER))
);
CREATE UNIQUE INDEX typconcours__PrimaryKey ON typconcours (type COLLATE BINARY, lang);

CREATE TABLE Joueurs (
  codeJ INTEGER PRIMARY KEY AUTOINCREMENT,
  Nom VARCHAR(30) NOT NULL DEFAULT '' COLLATE NOCASE CHECK (length(Nom) <= 30),
  Prenom TEXT COLLATE NOCASE,
  licence VARCHAR(20) NOT NULL DEFAULT '' COLLATE NOCASE CHECK (length(licence) <= 20),
  societe VARCHAR(20) NOT NULL DEFAULT '' COLLATE NOCASE CHECK (length(societe) <= 20),
  tireur BOOLEAN NOT NULL DEFAULT 0 CHECK (tireur IN (0, 1))
);

CREATE TABLE Engages (
  codeeng INTEGER PRIMARY KEY AUTOINCREMENT,
  concours INTEGER NOT NULL DEFAULT 0
    CHECK (concours BETWEEN -2147483648 AND 2147483647 AND concours = CAST(concours AS INTEGER)),
  numengag SMALLINT NOT NULL DEFAULT 0
    CHECK (numengag BETWEEN -32768 AND 32767 AND numengag = CAST(numengag AS INTEGER)),
  codjoueur INTEGER NOT NULL DEFAULT 0
    CHECK (codjoueur BETWEEN -2147483648 AND 2147483647 AND codjoueur = CAST(codjoueur AS INTEGER)),
  tireur BOOLEAN NOT NULL DEFAULT 0 CHECK (tireur IN (0, 1)),
  codtirage INTEGER NOT NULL DEFAULT 0
    CHECK (codtirage BETWEEN -2147483648 AND 2147483647 AND codtirage = CAST(codtirage AS INTEGER))
);
-- Not unique: a corrected entry is stored without the test for a second entry of its player.
CREATE INDEX Engages__Key1 ON Engages (concours, codjoueur);
CREATE INDEX Engages__tirage ON Engages (concours, codtirage);
-- An entry is looked up by its number, and a player's entries in every tournament.
CREATE INDEX Engages__numengag ON Engages (concours, numengag);
CREATE INDEX Engages__joueur ON Engages (codjoueur, concours);

CREATE TABLE Evolution (
  concours INTEGER NOT NULL DEFAULT 0
    CHECK (concours BETWEEN -2147483648 AND 2147483647 AND concours = CAST(concours AS INTEGER)),
  tour SMALLINT NOT NULL DEFAULT 0
    CHECK (tour BETWEEN -32768 AND 32767 AND tour = CAST(tour AS INTEGER)),
  equipe INTEGER NOT NULL DEFAULT 0
    CHECK (equipe BETWEEN -2147483648 AND 2147483647 AND equipe = CAST(equipe AS INTEGER)),
  joueur INTEGER NOT NULL DEFAULT 0
    CHECK (joueur BETWEEN -2147483648 AND 2147483647 AND joueur = CAST(joueur AS INTEGER)),
  pp SMALLINT NOT NULL DEFAULT 0 CHECK (pp BETWEEN -32768 AND 32767 AND pp = CAST(pp AS INTEGER)),
  pc SMALLINT NOT NULL DEFAULT 0 CHECK (pc BETWEEN -32768 AND 32767 AND pc = CAST(pc AS INTEGER)),
  terrain INTEGER NOT NULL DEFAULT 0
    CHECK (terrain BETWEEN -2147483648 AND 2147483647 AND terrain = CAST(terrain AS INTEGER))
);
CREATE INDEX Evolution__Key1 ON Evolution (concours, tour, equipe);
-- The repeated-pairings views look up a player's earlier rounds.
CREATE INDEX Evolution__joueur ON Evolution (concours, joueur, tour);

CREATE TABLE scores (
  concours INTEGER NOT NULL DEFAULT 0
    CHECK (concours BETWEEN -2147483648 AND 2147483647 AND concours = CAST(concours AS INTEGER)),
  tour SMALLINT NOT NULL DEFAULT 0
    CHECK (tour BETWEEN -32768 AND 32767 AND tour = CAST(tour AS INTEGER)),
  equipe_1 INTEGER NOT NULL DEFAULT 0
    CHECK (equipe_1 BETWEEN -2147483648 AND 2147483647 AND equipe_1 = CAST(equipe_1 AS INTEGER)),
  equipe_2 INTEGER NOT NULL DEFAULT 0
    CHECK (equipe_2 BETWEEN -2147483648 AND 2147483647 AND equipe_2 = CAST(equipe_2 AS INTEGER)),
  score_1 SMALLINT
    CHECK (score_1 IS NULL OR (score_1 BETWEEN -32768 AND 32767 AND score_1 = CAST(score_1 AS INTEGER))),
  score_2 SMALLINT
    CHECK (score_2 IS NULL OR (score_2 BETWEEN -32768 AND 32767 AND score_2 = CAST(score_2 AS INTEGER)))
);
-- Gives a round's games by ascending equipe_1 (ties in the order written) and refuses no row:
-- a stored draw may write two games with the same first team.
CREATE INDEX scores__PrimaryKey ON scores (concours, tour, equipe_1);
-- The repeated-opponents view finds a team's game when it played second.
CREATE INDEX scores__equipe2 ON scores (concours, tour, equipe_2);

CREATE TABLE tabexempts (
  concours INTEGER NOT NULL DEFAULT 0
    CHECK (concours BETWEEN -2147483648 AND 2147483647 AND concours = CAST(concours AS INTEGER)),
  tour SMALLINT NOT NULL DEFAULT 0
    CHECK (tour BETWEEN -32768 AND 32767 AND tour = CAST(tour AS INTEGER)),
  exempt INTEGER NOT NULL DEFAULT 0
    CHECK (exempt BETWEEN -2147483648 AND 2147483647 AND exempt = CAST(exempt AS INTEGER)),
  "aparié" SMALLINT NOT NULL DEFAULT 0
    CHECK ("aparié" BETWEEN -32768 AND 32767 AND "aparié" = CAST("aparié" AS INTEGER))
);
-- A tournament's byes are read and deleted with it, round by round.
CREATE INDEX tabexempts__concours ON tabexempts (concours, tour);

-- Stored draws, read by position: keep the column order.
CREATE TABLE melee2 (
  njoueurs SMALLINT NOT NULL DEFAULT 0 CHECK (njoueurs BETWEEN -32768 AND 32767 AND njoueurs = CAST(njoueurs AS INTEGER)),
  notour SMALLINT NOT NULL DEFAULT 0 CHECK (notour BETWEEN -32768 AND 32767 AND notour = CAST(notour AS INTEGER)),
  J1 SMALLINT NOT NULL DEFAULT 0 CHECK (J1 BETWEEN -32768 AND 32767 AND J1 = CAST(J1 AS INTEGER)),
  J2 SMALLINT NOT NULL DEFAULT 0 CHECK (J2 BETWEEN -32768 AND 32767 AND J2 = CAST(J2 AS INTEGER)),
  J3 SMALLINT NOT NULL DEFAULT 0 CHECK (J3 BETWEEN -32768 AND 32767 AND J3 = CAST(J3 AS INTEGER)),
  J4 SMALLINT NOT NULL DEFAULT 0 CHECK (J4 BETWEEN -32768 AND 32767 AND J4 = CAST(J4 AS INTEGER)),
  J5 SMALLINT NOT NULL DEFAULT 0 CHECK (J5 BETWEEN -32768 AND 32767 AND J5 = CAST(J5 AS INTEGER)),
  J6 SMALLINT NOT NULL DEFAULT 0 CHECK (J6 BETWEEN -32768 AND 32767 AND J6 = CAST(J6 AS INTEGER)),
  t SMALLINT NOT NULL DEFAULT 0 CHECK (t BETWEEN -32768 AND 32767 AND t = CAST(t AS INTEGER))
);
CREATE TABLE melee3 (
  njoueurs SMALLINT NOT NULL DEFAULT 0 CHECK (njoueurs BETWEEN -32768 AND 32767 AND njoueurs = CAST(njoueurs AS INTEGER)),
  notour SMALLINT NOT NULL DEFAULT 0 CHECK (notour BETWEEN -32768 AND 32767 AND notour = CAST(notour AS INTEGER)),
  J1 SMALLINT NOT NULL DEFAULT 0 CHECK (J1 BETWEEN -32768 AND 32767 AND J1 = CAST(J1 AS INTEGER)),
  J2 SMALLINT NOT NULL DEFAULT 0 CHECK (J2 BETWEEN -32768 AND 32767 AND J2 = CAST(J2 AS INTEGER)),
  J3 SMALLINT NOT NULL DEFAULT 0 CHECK (J3 BETWEEN -32768 AND 32767 AND J3 = CAST(J3 AS INTEGER)),
  J4 SMALLINT NOT NULL DEFAULT 0 CHECK (J4 BETWEEN -32768 AND 32767 AND J4 = CAST(J4 AS INTEGER)),
  J5 SMALLINT NOT NULL DEFAULT 0 CHECK (J5 BETWEEN -32768 AND 32767 AND J5 = CAST(J5 AS INTEGER)),
  J6 SMALLINT NOT NULL DEFAULT 0 CHECK (J6 BETWEEN -32768 AND 32767 AND J6 = CAST(J6 AS INTEGER)),
  t SMALLINT NOT NULL DEFAULT 0 CHECK (t BETWEEN -32768 AND 32767 AND t = CAST(t AS INTEGER))
);
-- A draw reads the rows of its player count and an import replaces them round by round.
CREATE INDEX melee2__njoueurs ON melee2 (njoueurs, notour);
CREATE INDEX melee3__njoueurs ON melee3 (njoueurs, notour);

-- Super-mêlée schedules, read by position. The packed codes hold letters of both cases that
-- stand for different numbers: they compare exactly. `partie` keeps a key's games in order.
CREATE TABLE usys_t2 (
  cle VARCHAR(4) NOT NULL COLLATE BINARY CHECK (length(cle) <= 4),
  premier VARCHAR(2) NOT NULL COLLATE BINARY CHECK (length(premier) <= 2),
  suite VARCHAR(6) NOT NULL COLLATE BINARY CHECK (length(suite) <= 6),
  partie SMALLINT NOT NULL CHECK (partie BETWEEN 1 AND 32767 AND partie = CAST(partie AS INTEGER))
);
CREATE INDEX usys_t2__SecondaryKey ON usys_t2 (cle, partie);
CREATE TABLE usys_t3 (
  cle VARCHAR(4) NOT NULL COLLATE BINARY CHECK (length(cle) <= 4),
  premier VARCHAR(2) NOT NULL COLLATE BINARY CHECK (length(premier) <= 2),
  suite VARCHAR(10) NOT NULL COLLATE BINARY CHECK (length(suite) <= 10),
  partie SMALLINT NOT NULL CHECK (partie BETWEEN 1 AND 32767 AND partie = CAST(partie AS INTEGER))
);
CREATE INDEX usys_t3__SecondaryKey ON usys_t3 (cle, partie);

-- The interface languages and their 181 messages (numbers 0 to 180).
CREATE TABLE traduc (
  numero SMALLINT NOT NULL DEFAULT 0 CHECK (numero BETWEEN -32768 AND 32767 AND numero = CAST(numero AS INTEGER)),
  designation TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  traducteur TEXT COLLATE NOCASE,
  icone TEXT COLLATE NOCASE,
  actif BOOLEAN NOT NULL DEFAULT 0 CHECK (actif IN (0, 1))
);
CREATE INDEX traduc__alpha ON traduc (designation COLLATE BINARY);
CREATE INDEX traduc__num ON traduc (numero);

CREATE TABLE langues (
  lang SMALLINT NOT NULL DEFAULT 0 CHECK (lang BETWEEN -32768 AND 32767 AND lang = CAST(lang AS INTEGER)),
  num SMALLINT NOT NULL DEFAULT 0 CHECK (num BETWEEN -32768 AND 32767 AND num = CAST(num AS INTEGER)),
  mes TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);

-- Opened by the ranking window, never read.
CREATE TABLE tbclass (
  id INTEGER PRIMARY KEY
);

-- The indexes by the names the program gives them, per table (SQLite's index names are
-- global): table recordsets resolve Index("name") here. Each entry names an index above, or
-- the rowid.
CREATE TABLE index_catalogue (
  table_name TEXT NOT NULL COLLATE NOCASE,
  index_name TEXT NOT NULL COLLATE NOCASE,
  columns TEXT NOT NULL,
  PRIMARY KEY (table_name COLLATE BINARY, index_name COLLATE BINARY)
);
INSERT INTO index_catalogue (table_name, index_name, columns) VALUES
  ('Concours', 'PrimaryKey', 'concours'),
  ('typconcours', 'PrimaryKey', 'type,lang'),
  ('Joueurs', 'PrimaryKey', 'codeJ'),
  ('Engages', 'Key1', 'concours,codjoueur'),
  ('Engages', 'tirage', 'concours,codtirage'),
  ('Evolution', 'Key1', 'concours,tour,equipe'),
  ('scores', 'PrimaryKey', 'concours,tour,equipe_1'),
  ('scores', 'EquipeKey1', 'concours,tour,equipe_1'),
  ('usys_t2', 'SecondaryKey', 'cle,partie'),
  ('usys_t3', 'SecondaryKey', 'cle,partie'),
  ('traduc', 'alpha', 'designation'),
  ('traduc', 'num', 'numero');

-- Saved queries.

-- Pairs of draw codes of a tournament that played in one team in one of its rounds, in both
-- orders. Callers filter on concours and the pair.
CREATE VIEW "copie_joueurs_associés" AS
SELECT DISTINCT a.concours AS concours, a.joueur AS joueur, b.joueur AS equipier
FROM Evolution AS a
JOIN Evolution AS b ON b.concours = a.concours AND b.tour = a.tour AND b.equipe = a.equipe
WHERE b.joueur <> a.joueur;

-- Pairs of draw codes of a tournament that played against each other in one of its rounds,
-- in both orders. A bye row (equipe_2 = 0) has no opponent.
CREATE VIEW "copie_joueurs_opposés" AS
SELECT s.concours AS concours, e1.joueur AS joueur, e2.joueur AS opposant
FROM scores AS s
JOIN Evolution AS e1 ON e1.concours = s.concours AND e1.tour = s.tour AND e1.equipe = s.equipe_1
JOIN Evolution AS e2 ON e2.concours = s.concours AND e2.tour = s.tour AND e2.equipe = s.equipe_2
UNION
SELECT s.concours, e2.joueur, e1.joueur
FROM scores AS s
JOIN Evolution AS e1 ON e1.concours = s.concours AND e1.tour = s.tour AND e1.equipe = s.equipe_1
JOIN Evolution AS e2 ON e2.concours = s.concours AND e2.tour = s.tour AND e2.equipe = s.equipe_2;

-- Repeated team-mates of the tournament just drawn (numconcours_courant()): a round and two
-- draw codes (the lower first) in one team in it that already were in one team in an
-- earlier round. The program writes "doublons.csv" from the rows in memory; these two views
-- give the same rows to outside tools. A unary plus keeps a comparison from being used as an
-- index range (the engine would then prefer it to the team's own index and read whole rounds
-- for every pair).
CREATE VIEW "Doublons_Associés" AS
SELECT DISTINCT a.tour AS tour, a.joueur AS joueur, b.joueur AS equipier
FROM Evolution AS a
JOIN Evolution AS b ON b.concours = a.concours AND b.tour = a.tour AND b.equipe = a.equipe
  AND +b.joueur > +a.joueur
WHERE a.concours = numconcours_courant()
  AND EXISTS (
    SELECT 1 FROM Evolution AS c
    JOIN Evolution AS d ON d.concours = c.concours AND d.tour = c.tour AND d.equipe = c.equipe
    WHERE c.concours = a.concours AND +c.tour < a.tour AND c.joueur = a.joueur AND d.joueur = b.joueur)
ORDER BY a.tour, a.joueur, b.joueur;

-- Repeated opponents of the tournament just drawn: a round and two draw codes (a player of
-- the first team, then one of the second) that meet in it and already met in an earlier
-- round, on either side. The earlier games of the first player are looked up by player, then
-- by team on either side (scores__equipe2); the plus as above.
CREATE VIEW "Doublons_opposés" AS
SELECT DISTINCT s.tour AS tour, e1.joueur AS joueur, e2.joueur AS opposant
FROM scores AS s
JOIN Evolution AS e1 ON e1.concours = s.concours AND e1.tour = s.tour AND e1.equipe = s.equipe_1
JOIN Evolution AS e2 ON e2.concours = s.concours AND e2.tour = s.tour AND e2.equipe = s.equipe_2
WHERE s.concours = numconcours_courant()
  AND (EXISTS (
      SELECT 1 FROM Evolution AS f1
      JOIN scores AS p ON p.concours = f1.concours AND p.tour = f1.tour AND p.equipe_1 = f1.equipe
      JOIN Evolution AS f2 ON f2.concours = p.concours AND f2.tour = p.tour AND f2.equipe = p.equipe_2
      WHERE f1.concours = s.concours AND f1.joueur = e1.joueur AND +f1.tour < s.tour AND f2.joueur = e2.joueur)
    OR EXISTS (
      SELECT 1 FROM Evolution AS f1
      JOIN scores AS p ON p.concours = f1.concours AND p.tour = f1.tour AND p.equipe_2 = f1.equipe
      JOIN Evolution AS f2 ON f2.concours = p.concours AND f2.tour = p.tour AND f2.equipe = p.equipe_1
      WHERE f1.concours = s.concours AND f1.joueur = e1.joueur AND +f1.tour < s.tour AND f2.joueur = e2.joueur))
ORDER BY s.tour, e1.joueur, e2.joueur;
