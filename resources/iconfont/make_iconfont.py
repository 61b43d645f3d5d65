#!/usr/bin/python3
"""Builds the program's icon font from Debian's Fork Awesome font.

    make_iconfont.py GLYPH_TABLE OUTPUT.ttf [SOURCE.ttf ICONS.yml]

Every line of the glyph table puts one Fork Awesome glyph at one private-use
code point, so a label whose text is that code point shows the symbol. The
result keeps only those glyphs and is renamed, as the SIL Open Font License
asks of a modified font. Needs python3-fonttools and fonts-fork-awesome.
"""
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

SOURCE_FONT = "/usr/share/fonts/truetype/fork-awesome/forkawesome-webfont.ttf"
SOURCE_ICONS = "/usr/share/fonts-fork-awesome/icons.yml"
FAMILY = "Ferrovane Icons"
POSTSCRIPT_NAME = "FerrovaneIcons"


def read_table(path):
    """(code point, source glyph id) pairs of the glyph table."""
    rows = []
    with open(path, encoding="utf-8") as table:
        for line in table:
            if not line.strip() or line.startswith("#"):
                continue
            code, source = line.rstrip("\n").split("\t")[:2]
            rows.append((int(code, 16), source))
    return rows


def read_icon_code_points(path):
    """Fork Awesome's icon ids and their code points, from its icons.yml."""
    ids = {}
    current = None
    with open(path, encoding="utf-8") as icons:
        for line in icons:
            match = re.match(r"\s+id:\s+(\S+)", line)
            if match:
                current = match.group(1)
                continue
            match = re.match(r"\s+unicode:\s+([0-9a-fA-F]+)", line)
            if match and current:
                ids[current] = int(match.group(1), 16)
                current = None
    return ids


def build(table_path, output_path, source_font, source_icons):
    rows = read_table(table_path)
    icons = read_icon_code_points(source_icons)
    missing = sorted({source for _, source in rows if source not in icons})
    if missing:
        sys.exit("unknown Fork Awesome icons: " + ", ".join(missing))

    font = TTFont(source_font, recalcTimestamp=False)
    source_cmap = font.getBestCmap()
    glyph_of = {code: source_cmap[icons[source]] for code, source in rows}

    options = subset.Options()
    options.glyph_names = True
    options.notdef_outline = True
    options.name_IDs = ["*"]
    options.layout_features = []
    subsetter = subset.Subsetter(options)
    subsetter.populate(glyphs=sorted(set(glyph_of.values())))
    subsetter.subset(font)

    # Only the program's own code points remain mapped.
    for table in font["cmap"].tables:
        if table.isUnicode():
            table.cmap = dict(glyph_of)

    names = font["name"]
    for record in list(names.names):
        if record.nameID in (1, 4, 16):
            names.setName(FAMILY, record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 3:
            names.setName(FAMILY + " 1.0", 3, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 6:
            names.setName(POSTSCRIPT_NAME, 6, record.platformID, record.platEncID, record.langID)
    font.save(output_path)


if __name__ == "__main__":
    if len(sys.argv) not in (3, 5):
        sys.exit(__doc__)
    build(sys.argv[1], sys.argv[2], *(sys.argv[3:5] or (SOURCE_FONT, SOURCE_ICONS)))
