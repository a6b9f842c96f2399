#!/usr/bin/env python3
"""Builds resources/Bulk_Material_Table.csv from the company's two source tables.

The KWS bulk material table is the primary source. Materials of the CEMA
characteristics table that the KWS table lacks are added after interpretation:

* rows copied from the Kase guide carry "particle abrasiveness corrosiveness
  flowability [note numbers]" in other_columns; the Kase note numbers have no
  counterpart among our letter codes and are dropped;
* rows from the CEMA material table carry a CEMA material code (e.g. 94A10026M):
  average density, size class, flowability digit 1-4, abrasiveness digit 5-7 and
  special-characteristic letters. The letters are translated to the letter codes
  of the KWS table (same characteristics, CEMA skips I and uses S/T for
  corrosiveness). Their trough loading is not in the source and stays empty; the
  "X" of their other_columns is not explained by the source and is not used.

Densities in kg/m3 are computed from lb/ft3 (one decimal). The particle column in
mm is derived from the inch designation so that a program reading the largest
number of the mm text gets the size in millimetres: "-1/8" (below 1/8 in) becomes
"<3.2", "+ 1/2" (lumps above 1/2 in) "+12.7", and mesh sizes become the sieve
aperture ("-100M" -> "<0.15"), never the mesh number itself.

Usage: make_material_table.py [--kws FILE] [--cema FILE] [--out FILE]
"""

import argparse
import csv
import re
import sys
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

# ASTM E11 sieve openings in mm for the mesh numbers the tables use.
MESH_APERTURE_MM = {"40": "0.425", "100": "0.15", "200": "0.075"}

# CEMA size classes -> inch designation in the notation of the KWS table.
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

# CEMA special-characteristic letters -> the letter codes of the KWS table.
# S (highly corrosive) and T (mildly corrosive) set the corrosiveness class instead.
CEMA_SPECIAL_CODE = {
    "F": "A",  # builds up and hardens
    "G": "B",  # generates static electricity
    "H": "C",  # decomposes, deteriorates in storage
    "J": "D",  # flammability
    "K": "E",  # becomes plastic or softens
    "L": "F",  # very dusty
    "M": "G",  # aerates and becomes fluid
    "N": "H",  # explosiveness
    "O": "I",  # stickiness, adhesion
    "P": "J",  # contaminable, affecting use
    "Q": "K",  # degradable, affecting use
    "R": "L",  # harmful or toxic gas or fumes
    "U": "M",  # hygroscopic
    "V": "N",  # interlocks, mats or agglomerates
    "W": "O",  # oils present
    "X": "P",  # packs under pressure
    "Y": "Q",  # very light and fluffy
    "Z": "R",  # elevated temperature
}
CEMA_CORROSION = {"S": "III", "T": "II"}
CEMA_FLOW = {"1": "I", "2": "II", "3": "III", "4": "IV"}
CEMA_ABRASION = {"5": "I", "6": "II", "7": "III"}

CEMA_CODE_RE = re.compile(
    r"(\d+)(A200|A100|A40|B6|C1/2|D16|D3|D7|DX|E)([1-4])([5-7])([A-Z]*)")
KASE_COLUMNS_RE = re.compile(
    r"(\+ ?\S+|-\S+|Fibers)\s+(I|II|III)\s+(I|II|III)\s+(I|II|III|IV)(?:\s+.*)?")

# CEMA-side spellings of materials that the KWS table lists under another name.
SAME_MATERIAL = {
    "aluminate gell, dried": "aluminate gel (aluminate hydroxide)",
    "aluminum chips": "aluminum chips, dry",
    "amianthus (asbestos)": "asbestos, shredded",
    "antimony": "antimony powder",
    "asbestos, ore": "asbestos rock, ore",
    "asbestos, shred": "asbestos, shredded",
}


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


def densities(text):
    """(min lb, max lb, min kg, max kg) texts from "a" or "a-b" in lb/ft3."""
    t = text.strip()
    if not t:
        return "", "", "", ""
    m = re.fullmatch(r"(\d+(?:\.\d+)?)(?:\s*-\s*(\d+(?:\.\d+)?))?", t)
    if not m:
        fail(f"density {t!r} not understood")
    low, high = m.group(1), m.group(2) or m.group(1)
    return (low, high, f"{float(low) * KG_M3_PER_LB_FT3:.1f}",
            f"{float(high) * KG_M3_PER_LB_FT3:.1f}")


def row(name, particle_in, density, trough, mf, series, abrasion, corrosion,
        flow, notes):
    return [name.strip(), particle_in, particle_mm_text(particle_in),
            *densities(density), trough.strip(), mf.strip(), series.strip(),
            abrasion, corrosion, flow, notes]


def read_tsv(path):
    with open(path, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t"))


def kws_rows(path):
    return [row(r["name"], r["particle_in"].strip(), r["density_lb_ft3"],
                r["trough_loading"], r["mf"], r["series"],
                r["abrasiveness"].strip(), r["corrosiveness"].strip(),
                r["flowability"].strip(), r["special_notes"].strip())
            for r in read_tsv(path)]


def cema_row(r):
    other = r["other_columns"].strip()
    kase = KASE_COLUMNS_RE.fullmatch(other)
    if kase:
        particle, abrasion, corrosion, flow = kase.groups()
        return row(r["name"], particle, r["density_lb_ft3"], r["trough_loading"],
                   r["material_factor"], r["component_series"], abrasion,
                   corrosion, flow, "")
    code = CEMA_CODE_RE.fullmatch(r["cema_code"].strip())
    if not code:
        fail(f"{r['name']!r}: neither classes nor a CEMA code")
    _, size, flow, abrasion, letters = code.groups()
    corrosion = "I"
    notes = []
    for letter in letters:
        if letter in CEMA_CORROSION:
            corrosion = CEMA_CORROSION[letter]
        elif letter in CEMA_SPECIAL_CODE:
            notes.append(CEMA_SPECIAL_CODE[letter])
        else:
            fail(f"{r['name']!r}: unknown CEMA letter {letter!r}")
    return row(r["name"], CEMA_SIZE_CLASS[size], r["density_lb_ft3"],
               r["trough_loading"], r["material_factor"], r["component_series"],
               CEMA_ABRASION[abrasion], corrosion, CEMA_FLOW[flow],
               ", ".join(sorted(set(notes))))


def name_keys(name):
    """Spellings under which a material can be recognised: the whole name, and
    for "A (B)" also A and B."""
    n = name.strip().rstrip("*").strip().casefold()
    n = SAME_MATERIAL.get(n, n)
    keys = {n}
    m = re.fullmatch(r"(.*?)\s*\((.*)\)", n)
    if m:
        keys |= {m.group(1).strip(), m.group(2).strip()}
    return keys


def main():
    here = Path(__file__).resolve().parent.parent
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--kws", default="/work/shared/data/kws_bulk_material_table.tsv")
    ap.add_argument("--cema",
                    default="/work/shared/data/cema_material_characteristics.tsv")
    ap.add_argument("--out", default=str(here / "resources" / "Bulk_Material_Table.csv"))
    args = ap.parse_args()

    rows = kws_rows(args.kws)
    known = set().union(*(name_keys(r[0]) for r in rows))
    for r in read_tsv(args.cema):
        if name_keys(r["name"]) & known:
            print(f"  in KWS table, skipped: {r['name']}", file=sys.stderr)
            continue
        rows.append(cema_row(r))
        print(f"  added from CEMA table: {r['name']}", file=sys.stderr)

    rows.sort(key=lambda r: r[0].casefold())
    with open(args.out, "w", encoding="utf-8-sig", newline="") as f:
        w = csv.writer(f, lineterminator="\r\n")
        w.writerow(CSV_COLUMNS)
        w.writerows(rows)
    print(f"{len(rows)} materials written to {args.out}", file=sys.stderr)


if __name__ == "__main__":
    main()
