#!/usr/bin/env python3
"""Checks the include lines against the library layers (run from the top folder).

A program header is included by its folder ("core/iqsettings.h"), a helper of
the tests, benchmarks or scripts by its path from the top folder
("tests/testsupport/testfiles.h"). A file in a library folder of src/ includes
only headers of its own library and of the libraries it links, directly or
through them, as the CMakeLists.txt of src/ say; so no include runs from a lower
layer to a higher one. Prints each offending line; exits 1 when there is one.
"""
import os
import re
import sys

ROOTS = ("src", "tests", "bench", "tools", "scripts")
INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')
TARGET = re.compile(r"\b(?:iq_add_library|qt_add_plugin)\(\s*([\w-]+)([^)]*)\)")
PROGRAM = re.compile(r"\badd_executable\(\s*([\w-]+)")
LINK = re.compile(r"\btarget_link_libraries\(\s*([\w-]+)([^)]*)\)")


def walk(root):
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames[:] = [d for d in dirnames if not d.startswith((".", "build"))]
        for name in filenames:
            yield os.path.join(dirpath, name).replace(os.sep, "/")


# Library targets, their folders under src/ and what they link.
folder_of, links = {}, {}
for path in walk("src"):
    if not path.endswith("/CMakeLists.txt"):
        continue
    text = re.sub(r"#[^\n]*", "", open(path, encoding="utf-8").read())
    for m in TARGET.finditer(text):
        folder_of[m.group(1)] = os.path.dirname(path)[len("src/"):]
        links.setdefault(m.group(1), set()).update(m.group(2).split())
    # A folder that holds only a program (the reader the program starts) is a
    # layer of its own, above what it links.
    if not TARGET.search(text):
        for m in PROGRAM.finditer(text):
            folder_of[m.group(1)] = os.path.dirname(path)[len("src/"):]
    for m in LINK.finditer(text):
        links.setdefault(m.group(1), set()).update(m.group(2).split())
library_of = {folder: target for target, folder in folder_of.items()}


def reachable(target, seen):
    for dep in links.get(target, ()):
        if dep in folder_of and dep not in seen:
            seen.add(dep)
            reachable(dep, seen)
    return seen


allowed = {folder: {folder_of[t] for t in reachable(target, set())} | {folder}
           for folder, target in library_of.items()}

files = sorted(f for root in ROOTS if os.path.isdir(root) for f in walk(root)
               if f.endswith((".h", ".hpp", ".cpp", ".c")))
headers = {f for f in files if f.endswith((".h", ".hpp"))}
by_name = {}
for h in headers:
    by_name.setdefault(os.path.basename(h), []).append(h)

problems = []
for f in files:
    folder = os.path.dirname(f)[len("src/"):] if f.startswith("src/") else None
    for n, line in enumerate(open(f, encoding="utf-8", errors="replace"), 1):
        m = INCLUDE.match(line)
        if not m:
            continue
        name = m.group(1)
        path = "src/" + name if "src/" + name in headers else name
        if path not in headers:
            if os.path.basename(name) in by_name:
                problems.append(f"{f}:{n}: name the folder: {' or '.join(by_name[os.path.basename(name)])}")
            continue  # generated (ui_*.h, *.moc) or a system header
        if folder is None or not path.startswith("src/"):
            continue
        target = os.path.dirname(path)[len("src/"):]
        if folder not in allowed:
            problems.append(f"{f}:{n}: src/{folder} is no library folder")
        elif target not in allowed[folder]:
            problems.append(f"{f}:{n}: {name} belongs to src/{target}, which {library_of[folder]} does not link")

for p in problems:
    print(p)
sys.exit(1 if problems else 0)
