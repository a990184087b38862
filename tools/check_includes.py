#!/usr/bin/env python3
"""The direction of the folders under src/, checked over the sources' include lines.

    runtime -> platform -> core -> shell -> tickets -> systems -> draws -> statistics
            -> generation -> printing -> syndicate -> backup -> ui -> app

A file may include its own folder and folders before it. The widget layer ("ui": every src/*/ui/
and src/platform/qt/) may include any logic folder and any other widget folder. Includes against
the direction that exist today are listed in tools/include_allowlist.txt as pairs (including file,
target folder); that list may only shrink.

  check_includes.py check             fails on a new include against the direction (file and line)
                                      and on a listed pair that is gone (the list must shrink)
  check_includes.py regenerate        writes the list anew from today's sources
  check_includes.py widgets LIB DIR.. fails when the logic library LIB names a widget or printer
                                      symbol, or a logic source includes a header of the Qt
                                      widget or print-support modules (DIR: include folders; those
                                      named QtWidgets and QtPrintSupport are read)
"""

import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, "src")
ALLOWLIST = os.path.join(ROOT, "tools", "include_allowlist.txt")
ORDER = ["runtime", "platform", "core", "shell", "tickets", "systems", "draws", "statistics",
         "generation", "printing", "syndicate", "backup", "ui", "app"]
REGENERATE = "python3 tools/check_includes.py regenerate"
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def folder_of(rel):
    """The folder of a path below src/: 'core', 'core/ui', 'platform/qt', ..."""
    parts = rel.split("/")
    if len(parts) >= 3 and (parts[1] == "ui" or (parts[0] == "platform" and parts[1] == "qt")):
        return parts[0] + "/" + parts[1]
    return parts[0]


def rank(folder):
    if "/" in folder:
        return ORDER.index("ui")
    return ORDER.index(folder) if folder in ORDER else None


def sources():
    for dirpath, _, names in os.walk(SRC):
        for name in sorted(names):
            if name.endswith((".cpp", ".h")):
                path = os.path.join(dirpath, name)
                yield os.path.relpath(path, SRC).replace(os.sep, "/"), path


def against_direction():
    """(file, target folder) -> [(line number, include)] for every include against the direction."""
    found = {}
    for rel, path in sources():
        own = folder_of(rel)
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m or not os.path.isfile(os.path.join(SRC, m.group(1))):
                    continue
                target = folder_of(m.group(1))
                if target == own or rank(target) is None or rank(own) is None:
                    continue
                ui = ORDER.index("ui")
                if rank(target) < rank(own) or (rank(own) == ui and rank(target) == ui):
                    continue
                found.setdefault(("src/" + rel, target), []).append((number, m.group(1)))
    return found


def read_allowlist():
    pairs = set()
    if os.path.exists(ALLOWLIST):
        with open(ALLOWLIST, encoding="utf-8") as f:
            for line in f:
                line = line.strip()
                if line and not line.startswith("#"):
                    file, target = line.split()
                    pairs.add((file, target))
    return pairs


def regenerate():
    pairs = sorted(against_direction())
    with open(ALLOWLIST, "w", encoding="utf-8") as f:
        f.write("# Includes against the folder direction that exist today: including file, target folder.\n")
        f.write("# Only ever remove lines. Written by: " + REGENERATE + "\n")
        for file, target in pairs:
            f.write(f"{file} {target}\n")
    print(f"{len(pairs)} pairs written to {os.path.relpath(ALLOWLIST, ROOT)}")
    return 0


def check():
    found = against_direction()
    allowed = read_allowlist()
    failures = []
    for (file, target), hits in sorted(found.items()):
        if (file, target) not in allowed:
            for number, include in hits:
                failures.append(f'{file}:{number}: includes "{include}" against the folder direction '
                                f"({target} comes after {folder_of(file[4:])})")
    for file, target in sorted(allowed - set(found)):
        failures.append(f"{file}: no longer includes {target}; remove the pair from "
                        f"{os.path.relpath(ALLOWLIST, ROOT)}")
    if failures:
        print("\n".join(failures))
        print(f"\nThe direction: {' -> '.join(ORDER)} (docs/ARCHITECTURE.md). Include only folders "
              f"before your own. To take up an agreed exception, or after removing includes, rewrite "
              f"the list with: {REGENERATE}")
        return 1
    print(f"include direction kept ({len(allowed)} listed exceptions)")
    return 0


WIDGET_SYMBOL = re.compile(r"\b(QWidget|QDialog|QApplication|QPrinter)\b")


def widgets(library, header_dirs):
    failures = []
    out = subprocess.run(["nm", "--undefined-only", "-C", library], capture_output=True, text=True, check=True)
    for line in out.stdout.splitlines():
        if WIDGET_SYMBOL.search(line):
            failures.append(f"{os.path.basename(library)} needs {line.strip()}")
    headers = set()
    for d in header_dirs:
        module = os.path.basename(os.path.normpath(d))
        if module in ("QtWidgets", "QtPrintSupport") and os.path.isdir(d):
            headers.add(module)
            for name in os.listdir(d):
                headers.add(name)
                headers.add(module + "/" + name)
    if not {"QtWidgets", "QtPrintSupport"} <= headers:
        failures.append("the include folders of QtWidgets and QtPrintSupport were not given")
    for rel, path in sources():
        if "/" in folder_of(rel) or rel.startswith("app/"):
            continue
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if m and m.group(1) in headers:
                    failures.append(f"src/{rel}:{number}: the logic includes <{m.group(1)}>")
    if failures:
        print("\n".join(failures))
        print("\nThe logic library links no widget: move the code into a ui/ folder behind a view.")
        return 1
    print("the logic library uses no widget")
    return 0


def main(argv):
    if len(argv) >= 2 and argv[1] == "check":
        return check()
    if len(argv) >= 2 and argv[1] == "regenerate":
        return regenerate()
    if len(argv) >= 3 and argv[1] == "widgets":
        return widgets(argv[2], argv[3:])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
