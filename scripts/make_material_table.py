#!/usr/bin/env python3
"""Builds resources/Bulk_Material_Table.csv from the material sources in the data folder.

Usage: make_material_table.py [DATA_FOLDER] [--out FILE]

DATA_FOLDER defaults to ../shared/data beside the repository. The CSV is committed, so
building and testing the program never needs the sources. A run prints to stderr the
figures quoted below, so that a change of the sources shows.

Sources, from the most to the least trusted:
 1. KWS table: kws_bulk_material_table.tsv. The table's primary source; its special-note
    letters and its letter-first component series are the program's own.
 2. Other KWS pages: the two partly legible KWS rows of cema_table_b.tsv (row group
    kws_partial) and the Corn Meal row of the KWS guide's example
    (cema_material_characteristics.tsv).
 3. CEMA 350 Table 2-2: the rows of cema_material_characteristics.tsv that carry a CEMA
    code, with Portland cement's code as KWS quotes it from the CEMA 350 book.
 4. Table B: cema_table_b.tsv, row group cema_table_b. CEMA-style, 407 materials A to S,
    in the older code form with one-letter size classes.
 5. Kase table: the Kase rows of cema_material_characteristics.tsv and the kase_partial
    rows of cema_table_b.tsv.

Same material. Two rows of different tables describe one material when
source_conflicts.tsv pairs them, when their names have the same words (case,
punctuation and order aside: "Milk, Powdered, Whole" = "Milk, Whole, Powdered"), or
when SAME_MATERIAL says so: Kase's "Arsenic" (-100M, 30 lb/ft3) is Table B's "Arsenic
Pulverized" (-100M, 30 lb/ft3), the only arsenic powder of either table. A table that
lists one material under two names (Table B: "Clay (Marl)" and "Marl (Clay)") keeps
both rows, as it does. Kase's "Alum" and "Aluminum Chips" could each be either of two
KWS rows (Alum, fine / Aluminum Sulfate (Alum); Aluminum Chips, dry / oily) and stay
rows of their own.

Merge rule. Every field of a material's row (name, particle size, density range,
trough loading, material factor, component series, the three classes, special notes)
comes from the most trusted source above that gives it; a less trusted source only
fills what the more trusted ones leave empty. The order: KWS is the table's primary
source; CEMA 350 is the standard the program follows, and Table B is an older copy
of it that lost the finer size classes (Malt, Dry, Ground is 25B635NP in Table 2-2,
25C35N in Table B); where they overlap the KWS table, Table B agrees with it on 100 of
115 values (density, loading, MF, classes) and Kase on 46 of 84. Special notes come
whole from one source (the KWS table, a partial KWS row or a class code, in the order
above; an empty list counts), so the notes of two sources are never mixed. Names lose
the "*" and "**" marks (see Dropped); NAME_FIXES corrects a spelling and drops a
cross-reference.

Class codes, read by the chart of cema_code_chart.md:
* leading number: average density in lb/ft3, used only when the row gives no range;
* size class -> inch designation of the KWS notation (CEMA_SIZE_CLASS for Table 2-2
  codes, TABLE_B_SIZE_CLASS for Table B's one-letter classes), and from it the mm
  column: "-1/8" -> "<3.2", "+ 1/2" (lumps over 1/2 in) -> "+12.7", mesh sizes -> the
  sieve opening ("-100M" -> "<0.15"), never the mesh number itself. The subscript of
  A100 / A200 is read as the sieve number; the chart image pairs those two with each
  other's sieve (see cema_code_chart.md);
* flowability digit 1-4 -> class I-IV; abrasiveness digit 5-7 -> class I-III;
* S (highly corrosive) -> corrosiveness III, T (mildly) -> II, neither -> I;
* every other letter -> the program's special-note letter of the same meaning
  (CEMA_SPECIAL_CODE). The alphabets differ: CEMA M "aerates and becomes fluid" is the
  program's G, CEMA U "hygroscopic" the program's M. On the KWS materials Table B also
  codes, the translated letters are the ones KWS gives (Alfalfa Meal WY -> O, Q;
  Ammonium Sulfate FOTU -> A, I, M and class II).
* Table B's VERT. column "x" and Table 2-2's "V" column "X" (can be conveyed
  vertically) give the program's V.

Dropped:
* letter D of Hominy, Dry (43C25D): D is no characteristic letter of the chart;
* Table B's VERT. mark "?" (vertical conveying needs a closer look and a modified
  design): it is not V, and not the program's "•" (consult the manufacturer about the
  material as a whole); of the 8 "?" materials the KWS table also lists, KWS gives "•"
  to 2;
* Kase's note numbers, for which no source gives the key;
* the marks "*" and "**" after 15 Table B names (Arsenic Oxide, Bones Whole, Canola
  Meal, the three Carbons, Corn Cobs Whole, Corn Ear, Corn Starch, Guano Dry, Hay
  Chopped, Ice Flaked, Manganese Dioxide, Mortar Wet, Sodium Aluminum Sulphate; Table
  2-2 has "*" on two of them): neither source says what they mean.

Component series. CEMA-style tables write a component group digit-first, the digit
being the duty (2D, 1A-1B-1C); the program reads the KWS form, letter-first, the
letter being the duty (B4, A1-A2-A3). Rule: each part of a group in turn, duty digit
1/2/3 -> letter A/B/C and sub-group letter A/B/C/D -> bearing digit 1/2/3/4; so 2D ->
B4, 1A,1B,1C -> A1-A2-A3, 3A,3B -> C1-C2. Of the 29 KWS-table materials that Table B
also holds, 24 carry exactly the translated series and 25 the same duty letter, which
is what the program reads (the other 4: Adipic Acid D3 / 2B, Alum fine A1-A2-A3 / 3D,
Aluminum Ore D4 / 3D, Ammonium Chloride C1-C2 / 1A,1B,1C); the two other KWS pages
agree on both of theirs (31 materials in all: 26 exact, 27 in the duty). All 10 KWS
materials of group 2D read B4, although a KWS article calls 2D "heavy duty" in prose.
Kase lists a single part of the group ("A2" for 1A,1B,1C) and agrees in the duty on
16 of 25. No rule holds for a group that mixes duties (Soybean, Cake: 2A,1B,1C) or is
not given ("-", "?"): the series stays empty, and the program shows duty and bearing
as unknown.

Rows that need a word:
* four Table B codes that a spreadsheet stored as numbers (Coconut, Shredded 2.1E+46;
  Orange Peel, Dry 1.5E+46; both Paper Pulps 6.2E+46) are read, as cema_table_b.tsv's
  notes say, as the text that number came from (21E45, 15E45, 62E45), whose density
  matches each row's average;
* Antimony Powder "A35" has no density digits: size A, flow 3, abrasion 5; no source
  gives its density, so the density columns stay empty (the program shows "—");
* Bran, Rice-Rye-Wheat "18B355NY" has one 5 too many; dropping either gives 18B35NY
  (TABLE_B_CODE_FIXES);
* cells marked "-" or "?" (the three Carbons, Corn Ear, Canola Meal, Rape Seed Meal;
  Arsenic Oxide's component group) stay empty and the rest of the row is kept: the
  engineer fills in what is missing in Step 1;
* partial KWS and Kase rows: name, particle size and density are used (for KWS also
  loading, MF, series and the notes at the end of the excerpt); their class numerals
  cannot be placed in their columns and are not used.

Densities in kg/m3 are computed from lb/ft3 (one decimal).
"""

import argparse
import csv
import re
import sys
from collections import Counter, defaultdict
from fractions import Fraction
from pathlib import Path

KG_M3_PER_LB_FT3 = 16.01846337396014
MM_PER_IN = 25.4

CSV_COLUMNS = [
    "Bulk Material",
    "Maximum Particle Size (in.)",
    "Maximum Particle Size (mm)",
    "Min Density (lbs/ft³)",
    "Max Density (lbs/ft³)",
    "Min Density (kg/m³)",
    "Max Density (kg/m³)",
    "% Trough Loading",
    "Material Factor (MF)",
    "Component/Bearing Series",
    "Abrasiveness",
    "Corrosiveness",
    "Flowability",
    "Special Notes",
]

KWS_FILE = "kws_bulk_material_table.tsv"
CHARACTERISTICS_FILE = "cema_material_characteristics.tsv"
TABLE_B_FILE = "cema_table_b.tsv"
CONFLICTS_FILE = "source_conflicts.tsv"

# Sources from the most to the least trusted; see "Merge rule" above.
KWS, KWS_OTHER, CEMA_350, TABLE_B, KASE = range(5)
SOURCE_NAMES = ["KWS table", "KWS (other pages)", "CEMA 350 Table 2-2", "Table B", "Kase table"]

# ASTM E11 sieve openings in mm for the mesh numbers the tables use.
MESH_APERTURE_MM = {"40": "0.425", "100": "0.15", "200": "0.075"}

# Size classes of CEMA 350 codes -> inch designation in the notation of the KWS table.
CEMA_SIZE_CLASS = {
    "A200": "-200M",
    "A100": "-100M",
    "A40": "-40M",
    "B6": "-1/8",
    "C1/2": "-1/2",
    "D3": "-3",
    "D7": "-7",
    "D16": "-16",
    "DX": "+16",  # lumps over 16 in, actual size to be specified
    "E": "Irregular",  # irregular, stringy, fibrous, interlocking
}
# Size classes of the older Table B codes (one letter each).
TABLE_B_SIZE_CLASS = {
    "A": "-100M",  # very fine, 100 mesh and under
    "B": "-1/8",  # fine, 1/8 in mesh and under
    "C": "-1/2",  # granular, 1/2 in and under
    "D": "+ 1/2",  # lumpy, containing lumps over 1/2 in
    "E": "Irregular",  # irregular, fibrous, stringy
}

# CEMA characteristic letters -> the program's special-characteristic letters, by meaning.
CEMA_SPECIAL_CODE = {
    "F": "A",  # builds up and hardens
    "G": "B",  # generates static electricity
    "H": "C",  # decomposes, deteriorates in storage
    "J": "D",  # flammability
    "K": "E",  # becomes plastic or tends to soften
    "L": "F",  # very dusty
    "M": "G",  # aerates and becomes fluid
    "N": "H",  # explosiveness
    "O": "I",  # stickiness, adhesion
    "P": "J",  # contaminable, affecting use
    "Q": "K",  # degradable, affecting use
    "R": "L",  # gives off harmful or toxic gas or fumes
    "U": "M",  # hygroscopic
    "V": "N",  # interlocks, mats or agglomerates
    "W": "O",  # oils present
    "X": "P",  # packs under pressure
    "Y": "Q",  # very light and fluffy, may be windswept
    "Z": "R",  # elevated temperature
}
CEMA_CORROSION = {"S": "III", "T": "II"}  # highly / mildly corrosive; neither: I
CEMA_FLOW = {"1": "I", "2": "II", "3": "III", "4": "IV"}
CEMA_ABRASION = {"5": "I", "6": "II", "7": "III"}
VERTICAL = "V"  # the program's "may be conveyed vertically"

# Component groups: duty digit -> duty letter, sub-group letter -> bearing digit.
GROUP_DUTY = {"1": "A", "2": "B", "3": "C"}
GROUP_BEARING = {"A": "1", "B": "2", "C": "3", "D": "4"}

CEMA_350_CODE_RE = re.compile(
    r"(\d+)?(A200|A100|A40|B6|C1/2|D16|D3|D7|DX|E)([1-4])([5-7])([A-Z]*)")
TABLE_B_CODE_RE = re.compile(r"(\d+)?([A-E])([1-4])([5-7])([A-Z]*)")
KASE_COLUMNS_RE = re.compile(
    r"(\+ ?\S+|-\S+|Fibers)\s+(I|II|III)\s+(I|II|III)\s+(I|II|III|IV)(?:\s+.*)?")
PARTICLE_RE = re.compile(r"[+-] ?\d\S*|Fibers")
NUMBER_RE = re.compile(r"\d+(?:\.\d+)?")

# Table B codes that do not read as printed (see "Rows that need a word" above).
TABLE_B_CODE_FIXES = {"18B355NY": "18B35NY"}

# Same material under names that neither the conflicts file nor the names tie together.
SAME_MATERIAL = {(KASE, "Arsenic"): (TABLE_B, "Arsenic Pulverized")}

NAME_FIXES = {"Naphtalene, Flakes": "Naphthalene, Flakes", "Marl (see Clay)": "Marl (Clay)"}

TROUGH_CATEGORIES = {"15", "30A", "30B", "45"}

FIELDS = ["particle", "density", "trough", "mf", "series", "classes", "notes"]


def fail(message):
    sys.exit(f"make_material_table: {message}")


def one_decimal(x):
    text = f"{x:.1f}"
    return text[:-2] if text.endswith(".0") else text


def particle_mm_text(particle_in):
    """The mm column for an inch designation of the source tables."""
    t = particle_in.strip()
    if not t:
        return ""
    if t.lower() in ("fibers", "irregular"):
        return t
    m = re.fullmatch(r"-\s*(\d+)\s*M", t, re.IGNORECASE)
    if m:
        if m.group(1) not in MESH_APERTURE_MM:
            fail(f"unknown mesh size {t!r}")
        return "<" + MESH_APERTURE_MM[m.group(1)]
    m = re.fullmatch(r"([+-])\s*(\d+(?:\.\d+)?|\d+/\d+|\d+\s+\d+/\d+)", t)
    if not m:
        fail(f"particle size {t!r} not understood")
    inches = sum(Fraction(part) for part in m.group(2).split())
    mm = one_decimal(float(inches) * MM_PER_IN)
    return ("<" if m.group(1) == "-" else "+") + mm


def density_range(text):
    """(low, high) texts in lb/ft3 from "a" or "a-b"; None when empty."""
    t = text.strip()
    if not t:
        return None
    m = re.fullmatch(r"(\d+(?:\.\d+)?)(?:\s*-\s*(\d+(?:\.\d+)?))?", t)
    if not m:
        fail(f"density {t!r} not understood")
    return m.group(1), m.group(2) or m.group(1)


def mf_text(text):
    """Material factor as the KWS table writes it: at least one decimal."""
    t = text.strip()
    if not t:
        return None
    if not NUMBER_RE.fullmatch(t):
        fail(f"material factor {t!r} not understood")
    return t if "." in t else t + ".0"


def group_to_series(group):
    """A CEMA component group in the program's letter-first form: 2D -> B4,
    1A,1B,1C -> A1-A2-A3. None when the rule does not hold for the group."""
    parts = [p for p in re.split(r"[,\-\s]+", group.strip()) if p]
    matches = [re.fullmatch(r"([1-3])([A-D])", p) for p in parts]
    if not parts or not all(matches):
        return None
    if len({m.group(1) for m in matches}) != 1:  # one duty per material
        return None
    return "-".join(GROUP_DUTY[m.group(1)] + GROUP_BEARING[m.group(2)] for m in matches)


def decode_code(code, pattern, size_classes):
    """(avg density or None, inch designation, classes, special letters, dropped letters)."""
    m = pattern.fullmatch(code)
    if not m:
        return None
    density, size, flow, abrasion, letters = m.groups()
    corrosion = "I"
    notes, dropped = [], []
    for letter in letters:
        if letter in CEMA_CORROSION:
            if corrosion != "I":
                fail(f"code {code!r} is both highly and mildly corrosive")
            corrosion = CEMA_CORROSION[letter]
        elif letter in CEMA_SPECIAL_CODE:
            notes.append(CEMA_SPECIAL_CODE[letter])
        else:
            dropped.append(letter)
    classes = (CEMA_ABRASION[abrasion], corrosion, CEMA_FLOW[flow])
    return density, size_classes[size], classes, notes, dropped


def candidate(tier, name, **fields):
    """One source row: the name, and each field or None when the row does not give it."""
    row = {"tier": tier, "name": name.strip()}
    for f in FIELDS:
        row[f] = fields.get(f)
    return row


def read_tsv(path):
    try:
        with open(path, encoding="utf-8", newline="") as f:
            return list(csv.DictReader(f, delimiter="\t"))
    except OSError as e:
        fail(f"cannot read {path}: {e.strerror}")


def kws_rows(path):
    rows = []
    for r in read_tsv(path):
        notes = [n for n in re.split(r"[,;\s]+", r["special_notes"].strip()) if n]
        rows.append(candidate(
            KWS, r["name"], particle=r["particle_in"].strip() or None,
            density=density_range(r["density_lb_ft3"]),
            trough=r["trough_loading"].strip() or None, mf=mf_text(r["mf"]),
            series=r["series"].strip() or None,
            classes=(r["abrasiveness"].strip(), r["corrosiveness"].strip(),
                     r["flowability"].strip()),
            notes=notes))
    return rows


def characteristics_rows(path, dropped):
    """Rows of the Kase table, of CEMA 350 Table 2-2 and two single rows quoted by KWS."""
    rows = []
    for r in read_tsv(path):
        url = r["source_url"]
        density = density_range(r["density_lb_ft3"])
        series = r["component_series"].strip()
        if "kaseconveyors.com" in url or "334739118" in url:
            tier = KASE if "kaseconveyors.com" in url else KWS_OTHER
            m = KASE_COLUMNS_RE.fullmatch(r["other_columns"].strip())
            if not m:
                fail(f"{r['name']!r}: class columns not understood")
            particle, abrasion, corrosion, flow = m.groups()
            name = r["name"]
            rows.append(candidate(
                tier, name, particle=particle, density=density,
                trough=r["trough_loading"].strip() or None,
                mf=mf_text(r["material_factor"]), series=series or None,
                classes=(abrasion, corrosion, flow),
                # Kase's note numbers have no key in any source; the KWS example shows
                # no notes column.
                notes=None))
        elif "scribd.com/document/658424925" in url or "kwsmfg.com/resources" in url:
            decoded = decode_code(r["cema_code"].strip(), CEMA_350_CODE_RE, CEMA_SIZE_CLASS)
            if not decoded:
                fail(f"{r['name']!r}: CEMA code {r['cema_code']!r} not understood")
            avg, particle, classes, notes, lost = decoded
            for letter in lost:
                dropped.append((r["name"], letter))
            if r["other_columns"].strip() == "X":  # the "V" column of Table 2-2
                notes.append(VERTICAL)
            rows.append(candidate(
                CEMA_350, r["name"], particle=particle,
                density=density or ((avg, avg) if avg else None),
                mf=mf_text(r["material_factor"]), series=group_to_series(series),
                classes=classes, notes=notes))
            rows[-1]["group"] = series
        else:
            fail(f"{r['name']!r}: source {url!r} not known")
    # The Kase table lists some names twice, once per particle size.
    counts = Counter(r["name"] for r in rows if r["tier"] == KASE)
    for r in rows:
        if r["tier"] == KASE and counts[r["name"]] > 1:
            r["name"] = f"{r['name']} [{r['particle']}]"
    return rows


def trailing_notes(excerpt):
    """Special notes at the end of a KWS excerpt: "... III L, •" -> ["L", "•"]."""
    tokens = excerpt.split()
    notes = [tokens.pop()] if tokens else []
    while tokens and tokens[-1].endswith(","):
        notes.insert(0, tokens.pop().rstrip(","))
    return notes


def table_b_rows(path, dropped):
    rows = []
    for r in read_tsv(path):
        group = r["row_group"]
        lo, hi = r["density_lb_ft3_min"].strip(), r["density_lb_ft3_max"].strip()
        density = (lo, hi or lo) if lo else None
        trough = r["trough_loading"].strip()
        trough = trough if trough in TROUGH_CATEGORIES else None
        excerpt = r["excerpt"].strip()
        if group in ("kws_partial", "kase_partial"):
            # Partial rows: name, particle and density read clearly; the class numerals do
            # not say which column they belong to and are not used.
            rest = excerpt[len(r["name"]):].split() if excerpt.startswith(r["name"]) else []
            particle = rest[0] if rest and PARTICLE_RE.fullmatch(rest[0]) else None
            kws = group == "kws_partial"
            rows.append(candidate(
                KWS_OTHER if kws else KASE, r["name"], particle=particle, density=density,
                trough=trough if kws else None,
                mf=mf_text(r["material_factor"]) if kws else None,
                series=(r["component_group"].strip() or None) if kws else None,
                notes=trailing_notes(excerpt) if kws else None))
            continue
        if group != "cema_table_b":
            fail(f"{r['name']!r}: row group {group!r} not known")
        code = TABLE_B_CODE_FIXES.get(r["class_code"].strip(), r["class_code"].strip())
        decoded = decode_code(code, TABLE_B_CODE_RE, TABLE_B_SIZE_CLASS) if code else None
        if code and not decoded:
            fail(f"{r['name']!r}: class code {code!r} not understood")
        particle = classes = notes = None
        if decoded:
            avg, particle, classes, notes, lost = decoded
            for letter in lost:
                dropped.append((r["name"], letter))
            if density is None and avg:
                density = (avg, avg)
            if r["vertical"].strip() == "x":
                notes.append(VERTICAL)
        rows.append(candidate(
            TABLE_B, r["name"], particle=particle, density=density, trough=trough,
            mf=mf_text(r["material_factor"]),
            series=group_to_series(r["component_group"]), classes=classes, notes=notes))
        rows[-1]["group"] = r["component_group"].strip()
    return rows


def word_key(name):
    """Folded words of a name in sorted order: "Milk, Whole, Powdered" = "Milk, Powdered, Whole"."""
    return tuple(sorted(re.findall(r"[^\W_]+", name.rstrip("*").casefold())))


class Groups:
    """Union-find over source rows."""

    def __init__(self, n):
        self.parent = list(range(n))

    def find(self, i):
        while self.parent[i] != i:
            self.parent[i] = self.parent[self.parent[i]]
            i = self.parent[i]
        return i

    def join(self, a, b):
        self.parent[self.find(a)] = self.find(b)


CONFLICT_SOURCES = {
    "KWS guide": (KWS, KWS_OTHER),
    "KWS guide example": (KWS_OTHER,),
    "Kase guide": (KASE,),
    "CEMA 350 Table 2-2 (scribd)": (CEMA_350,),
    "CEMA (KWS ask-the-experts)": (CEMA_350,),
}


def same_material_groups(rows, conflicts):
    """Lists of row indices, one list per material."""
    by_name = {(r["tier"], r["name"]): i for i, r in enumerate(rows)}
    by_key = defaultdict(list)
    for i, r in enumerate(rows):
        by_key[word_key(r["name"])].append(i)

    def lookup(tiers, name):
        for t in tiers:
            if (t, name) in by_name:
                return by_name[(t, name)]
        hits = [i for i in by_key[word_key(name)] if rows[i]["tier"] in tiers]
        if len(hits) != 1:
            fail(f"conflicts file: {name!r} not found once in {tiers}")
        return hits[0]

    groups = Groups(len(rows))
    for c in conflicts:
        tiers = CONFLICT_SOURCES.get(c["other_source"])
        if tiers is None:
            fail(f"conflicts file: source {c['other_source']!r} not known")
        name = c["other_name"]
        if tiers == (KASE,):
            name = re.sub(r"\s*\[(.*)\]$", r" [\1]", name)
        groups.join(lookup(tiers, name), lookup((TABLE_B,), c["cema_table_b_name"]))
    # The same name in two tables is the same material. A table that lists one material
    # under two names ("Clay (Marl)", "Marl (Clay)") keeps both rows, and its names then
    # match nothing by name alone.
    for same in by_key.values():
        per_table = Counter(rows[i]["tier"] for i in same)
        single = [i for i in same if per_table[rows[i]["tier"]] == 1]
        for i in single[1:]:
            groups.join(i, single[0])
    for a, b in SAME_MATERIAL.items():
        groups.join(lookup((a[0],), a[1]), lookup((b[0],), b[1]))

    members = defaultdict(list)
    for i in range(len(rows)):
        members[groups.find(i)].append(i)
    result = []
    for idx in members.values():
        idx.sort(key=lambda i: (rows[i]["tier"], i))
        # Two rows of one table meet only where the conflicts file ties both to one Table B
        # row (Kase lists andalusite twice); they must say the same.
        for t in range(len(SOURCE_NAMES)):
            same_table = [rows[i] for i in idx if rows[i]["tier"] == t]
            if any(r[f] != same_table[0][f] for r in same_table for f in FIELDS):
                fail("one material from two different rows of one table: "
                     + ", ".join(r["name"] for r in same_table))
        result.append(idx)
    return result


def merge(rows, idx):
    """One output row: every field from the most trusted source that gives it."""
    out = {"name": rows[idx[0]]["name"].rstrip("*").strip(), "from": {}}
    out["name"] = NAME_FIXES.get(out["name"], out["name"])
    for f in FIELDS:
        out[f] = None
        for i in idx:
            if rows[i][f] is not None:
                out[f] = rows[i][f]
                out["from"][f] = rows[i]["tier"]
                break
    return out


def csv_row(m):
    particle = m["particle"] or ""
    if m["density"]:
        lo, hi = m["density"]
        dens = [lo, hi, f"{float(lo) * KG_M3_PER_LB_FT3:.1f}",
                f"{float(hi) * KG_M3_PER_LB_FT3:.1f}"]
    else:
        dens = ["", "", "", ""]
    abrasion, corrosion, flow = m["classes"] or ("", "", "")
    notes = m["notes"] or []
    order = sorted(set(notes), key=lambda c: (c == "•", c))
    return [m["name"], particle, particle_mm_text(particle), *dens, m["trough"] or "",
            m["mf"] or "", m["series"] or "", abrasion, corrosion, flow, ", ".join(order)]


def series_evidence(rows, groups):
    """Per letter-first source: materials that also carry a digit-first group, and how
    many of them agree with the translation exactly and in the duty letter."""
    tally = defaultdict(lambda: [0, 0, 0])
    disagreements = []
    for idx in groups:
        digit_first = [rows[i] for i in idx if rows[i].get("group")]
        letter_first = [rows[i] for i in idx
                        if rows[i]["tier"] in (KWS, KWS_OTHER, KASE) and rows[i]["series"]]
        for lf in letter_first:
            for df in digit_first:
                key = (SOURCE_NAMES[lf["tier"]], SOURCE_NAMES[df["tier"]])
                t = tally[key]
                t[0] += 1
                translated = df["series"] or ""
                if translated == lf["series"]:
                    t[1] += 1
                if translated[:1] == lf["series"][:1]:
                    t[2] += 1
                else:
                    disagreements.append(
                        f"{lf['name']}: {lf['series']} ({SOURCE_NAMES[lf['tier']]}) vs "
                        f"{df['group']} ({SOURCE_NAMES[df['tier']]})")
    return tally, disagreements


def value_agreement(rows, groups):
    """How often each CEMA-style source agrees with the KWS table where both give a value."""
    tally = defaultdict(lambda: [0, 0])
    for idx in groups:
        kws = [rows[i] for i in idx if rows[i]["tier"] == KWS]
        if not kws:
            continue
        for i in idx:
            r = rows[i]
            if r["tier"] in (KWS, KWS_OTHER):
                continue
            for f in ("density", "trough", "mf", "classes"):
                if r[f] is not None and kws[0][f] is not None:
                    a, b = r[f], kws[0][f]
                    if f == "density":
                        a, b = tuple(map(float, a)), tuple(map(float, b))
                    if f == "mf":
                        a, b = float(a), float(b)
                    t = tally[SOURCE_NAMES[r["tier"]]]
                    t[0] += 1
                    t[1] += a == b
    return tally


def main():
    repo = Path(__file__).resolve().parent.parent
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("data", nargs="?", default=str(repo.parent / "shared" / "data"),
                    help="folder holding the source tables (default: ../shared/data "
                         "beside the repository)")
    ap.add_argument("--out", default=str(repo / "resources" / "Bulk_Material_Table.csv"))
    args = ap.parse_args()
    data = Path(args.data)

    dropped = []
    rows = kws_rows(data / KWS_FILE)
    rows += characteristics_rows(data / CHARACTERISTICS_FILE, dropped)
    rows += table_b_rows(data / TABLE_B_FILE, dropped)
    groups = same_material_groups(rows, read_tsv(data / CONFLICTS_FILE))
    merged = [merge(rows, idx) for idx in groups]

    folded = Counter(m["name"].casefold() for m in merged)
    twice = sorted(n for n, k in folded.items() if k > 1)
    if twice:
        fail("names twice after merging: " + ", ".join(twice))
    merged.sort(key=lambda m: m["name"].casefold())

    log = sys.stderr
    print(f"{len(rows)} source rows, {len(merged)} materials", file=log)
    for tier, name in enumerate(SOURCE_NAMES):
        n = sum(1 for idx in groups if rows[idx[0]]["tier"] == tier)
        print(f"  led by {name}: {n}", file=log)
    for name, (n, same) in sorted(value_agreement(rows, groups).items()):
        print(f"  {name} agrees with the KWS table on {same} of {n} values", file=log)
    tally, disagreements = series_evidence(rows, groups)
    for (a, b), (n, exact, duty) in sorted(tally.items()):
        print(f"  series {a} vs {b}: {n} materials, {exact} exactly as translated, "
              f"{duty} in the duty letter", file=log)
    for d in disagreements:
        print(f"    duty differs: {d}", file=log)
    for name, letter in dropped:
        print(f"  dropped letter {letter} of {name}", file=log)
    untranslated = sorted({(r["name"], r["group"]) for r in rows
                           if r.get("group") and r["series"] is None})
    for name, group in untranslated:
        print(f"  component group {group!r} of {name} left empty", file=log)

    with open(args.out, "w", encoding="utf-8-sig", newline="") as f:
        w = csv.writer(f, lineterminator="\r\n")
        w.writerow(CSV_COLUMNS)
        w.writerows(csv_row(m) for m in merged)
    print(f"{len(merged)} materials written to {args.out}", file=log)


if __name__ == "__main__":
    main()
