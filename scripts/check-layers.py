#!/usr/bin/env python3
"""Checks the layering of the tree: a file includes headers of its own layer or of the layers
below it only, and the window-free layers include no window header of the toolkit.

Layers from the bottom up; svg/ and Livarot/ stand side by side above plutovg/."""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# (folder, rank, the ranks it may include besides its own)
LAYERS = [
    ("plutovg", 0),
    ("svg", 1),
    ("Livarot", 1),
    ("source/document", 2),
    ("source/commands", 3),
    ("source/export", 4),
    ("source/editor", 5),
    ("source/ui", 6),
    ("source/dialogs", 7),
    ("source/workspace", 8),
    ("source/app", 9),
]
WINDOW_FREE_RANK = 5  # editor and everything below it
# Toolkit headers of windows, drawing and the event loop's user interface. The base headers
# (strings, files, XML, images, colours, events, configuration, translation) are allowed.
WINDOW_HEADER = re.compile(
    r"wx/(wx|app|window|frame|panel|dialog|toplevel|control|ctrlsub|sizer|button|bmpbuttn|checkbox|choice|combobox|"
    r"listbox|vlbox|textctrl|textentry|stattext|statbmp|spinctrl|slider|radiobut|notebook|menu|menuitem|toolbar|"
    r"statusbr|scrolwin|popupwin|msgdlg|filedlg|dirdlg|colordlg|dc|dc[a-z]+|graphics|bitmap|bmpbndl|icon|cursor|"
    r"font|pen|brush|region|settings|display|clipbrd|dnd|uiaction|aui/.*|stc/.*|webview|propgrid/.*|html/.*|"
    r"animate|timer|caret|accel)\.h$"
)
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of_folder(path):
    for folder, rank in LAYERS:
        if path == folder or path.startswith(folder + "/"):
            return folder, rank
    return None, None


def main():
    header_rank = {}
    for folder, rank in LAYERS:
        base = os.path.join(ROOT, folder)
        for dirpath, _, names in os.walk(base):
            for name in names:
                if name.endswith((".h", ".inc")):
                    header_rank.setdefault(name, (folder, rank))
    problems = []
    for folder, rank in LAYERS:
        base = os.path.join(ROOT, folder)
        for dirpath, _, names in os.walk(base):
            for name in sorted(names):
                if not name.endswith((".c", ".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, name)
                relative = os.path.relpath(path, ROOT)
                with open(path, encoding="utf-8", errors="replace") as text:
                    for number, line in enumerate(text, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        kind, header = match.groups()
                        if kind == '"':
                            found = header_rank.get(os.path.basename(header))
                            if found and found[1] > rank:
                                problems.append(f"{relative}:{number}: includes {header} of {found[0]}, a layer above")
                            elif found and found[1] == rank and found[0] != folder:
                                problems.append(f"{relative}:{number}: includes {header} of {found[0]}, beside it")
                        elif rank <= WINDOW_FREE_RANK and WINDOW_HEADER.search(header):
                            problems.append(f"{relative}:{number}: a window-free layer includes the window header {header}")
    for problem in problems:
        print(problem)
    print(f"{len(problems)} layering problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
