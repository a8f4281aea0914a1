#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails on any include in core/, calc/ or app/ that reaches a layer above the file's own, in
whatever spelling (relative, through "..", from the project root), on Qt in core/ or calc/, and
on an include inside app/ that runs against the order of its folders.

The compiler already refuses the natural spelling across layers; this catches the rest."""
import pathlib
import re
import sys

LAYERS = ["core", "calc", "app"]  # each may include only itself and those before it
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
# app/'s folders, each including only itself and those before it; the files at the top of
# app/ (main, the main window, the application's set-up) come after all of them.
APP_FOLDERS = ["messages", "widgets", "drag", "accessibility", "windowing", "help", "form",
               "persistence", "diagram", "tape", "frequency", "menus", None]
QT_HEADER = re.compile(r"^(Q[A-Z]\w*|Qt\w*|q\w+\.h)(/|$)")


def layer_of(path, root):
    try:
        first = path.resolve().relative_to(root).parts[0]
    except (ValueError, IndexError):
        return None
    return first if first in LAYERS else None


def app_folder(path, root):
    parts = path.resolve().relative_to(root).parts
    return parts[1] if len(parts) > 2 else None


def breaks(source, root):
    own = LAYERS.index(layer_of(source, root))
    text = source.read_text(encoding="utf-8", errors="replace")
    for match in INCLUDE.finditer(text):
        bracket, name = match.groups()
        line = text.count("\n", 0, match.start()) + 1
        where = f"{source.relative_to(root)}:{line}: {bracket}{name}"
        if bracket == "<":
            if own < LAYERS.index("app") and QT_HEADER.match(name):
                yield f"{where}: Qt in {LAYERS[own]}/"
            continue
        for candidate in (source.parent / name, root / name):
            if candidate.exists():
                target = layer_of(candidate, root)
                if target and LAYERS.index(target) > own:
                    yield f"{where}: {LAYERS[own]}/ includes {target}/"
                elif target == "app" and LAYERS[own] == "app":
                    here, there = app_folder(source, root), app_folder(candidate, root)
                    if APP_FOLDERS.index(there) > APP_FOLDERS.index(here):
                        yield f"{where}: app/{here or ''} includes app/{there or ''}"
                break


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    found = [b for layer in LAYERS for source in sorted((root / layer).rglob("*"))
             if source.suffix in (".h", ".cpp") for b in breaks(source, root)]
    for line in found:
        print(line)
    print(f"{len(found)} include(s) against the layers or the order of app/'s folders")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
