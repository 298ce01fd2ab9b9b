#!/usr/bin/python3
"""Makes the page's font: VL Gothic cut down to the characters the page can
show, with the window's cells, as WOFF2.

    font_subset.py --font VL-Gothic-Regular.ttf --out page_font.woff2 \
                   --cells-out page_font_cells.woff2 --texts DIR...

The characters are those of every text the program writes (every non-ASCII
character in the sources of the core, the window model, the dialogs and the
page, which hold all its captions, messages and help texts), all of printable
ASCII, and the full-width forms, kana and punctuation an input method shows
while it composes. The designed font draws every character but ASCII and
half-width kana in a full cell, twice a half one; VL Gothic draws a few
(σ, δ, ×) in a half cell, which would shift the help texts' legends that line
up with blanks. The second font holds just those, each glyph as it is drawn
with the missing width as spacing after it, as the desktop's help windows
draw them; the main window draws them as VL Gothic does, as the desktop's.
"""

import argparse
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

SOURCE_SUFFIXES = {".cpp", ".h", ".js", ".mjs"}

# Shown while an input method composes, before the window's rule judges the text.
COMPOSED = [range(0x3000, 0x3040), range(0x3040, 0x30A0), range(0x30A0, 0x3100), range(0xFF01, 0xFF5F), range(0xFF61, 0xFFA0)]


def is_half_width(code_point):
    return code_point < 0x80 or 0xFF61 <= code_point <= 0xFF9F


def characters(text_dirs):
    found = {chr(c) for c in range(0x20, 0x7F)}
    for block in COMPOSED:
        found.update(chr(c) for c in block)
    for directory in text_dirs:
        for path in sorted(pathlib.Path(directory).iterdir()):
            if path.suffix in SOURCE_SUFFIXES:
                found.update(c for c in path.read_text(encoding="utf-8") if ord(c) > 0x7E)
    return found


def narrow_characters(font, wanted):
    """The characters of `wanted` that the font draws narrower than their cell."""
    full = font["head"].unitsPerEm
    cmap = font.getBestCmap()
    metrics = font["hmtx"].metrics
    return {c for c in wanted if ord(c) in cmap and not is_half_width(ord(c)) and metrics[cmap[ord(c)]][0] < full}


def widen_to_cells(font):
    """Every glyph of a full-width character gets a full cell."""
    full = font["head"].unitsPerEm
    metrics = font["hmtx"].metrics
    for code_point, glyph in font.getBestCmap().items():
        advance, left_bearing = metrics[glyph]
        if not is_half_width(code_point) and advance < full:
            metrics[glyph] = (full, left_bearing)


def save_subset(source, characters, out, widen):
    font = TTFont(source)
    options = subset.Options()
    options.flavor = "woff2"
    # The window sets its text in one line, without ligatures, kerning or
    # vertical forms; the tables for them would only add bytes.
    options.layout_features = []
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters])
    subsetter.subset(font)
    if widen:
        widen_to_cells(font)
    font.flavor = "woff2"
    font.save(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--font", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--cells-out", required=True)
    parser.add_argument("--texts", nargs="+", required=True)
    arguments = parser.parse_args()

    font = TTFont(arguments.font)
    wanted = characters(arguments.texts)
    covered = font.getBestCmap()
    missing = sorted(c for c in wanted if ord(c) not in covered and ord(c) >= 0x80 and not any(ord(c) in block for block in COMPOSED))
    if missing:
        print(f"font_subset.py: {arguments.font} lacks {''.join(missing)}", file=sys.stderr)

    save_subset(arguments.font, wanted, arguments.out, widen=False)
    save_subset(arguments.font, narrow_characters(font, wanted), arguments.cells_out, widen=True)


if __name__ == "__main__":
    main()
