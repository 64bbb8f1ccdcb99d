#!/usr/bin/env python3
"""Checks that every text the windows' helpers translate when they show it is marked for the
catalogue, so that the catalogue tools find it.

The helpers below take a plain text and pass it through wxGetTranslation themselves (a
dialog's title, a caption, a unit, a check box's label...). A literal handed to one of them
unmarked is shown translated where a catalogue has it, but no catalogue ever will: the tools
collect only the texts marked with _(), wxTRANSLATE(), wxPLURAL() or wxGetTranslation().

Both lists are gathered by xgettext: once with the marks, once with the helpers' arguments.
Every text of the second that is missing from the first is named with its place. Only literals
handed straight to a helper are seen: a table of texts translated where it is read is marked
where it is written, by hand."""
import glob
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = ["source/document", "source/commands", "source/export", "source/editor", "source/ui",
           "source/dialogs", "source/workspace", "source/app"]

MARKS = ["_", "wxTRANSLATE", "wxPLURAL:1,2", "wxGetTranslation", "wxGETTEXT_IN_CONTEXT:2c,1"]

# The helpers that translate an argument, with its place; a helper that translates two of its
# arguments is read twice, once for each (xgettext keeps one place per name in a reading).
HELPERS = [
    "ParameterDialog:2", "ColorAdjustDialog:2", "ResizeDialog:2",
    "makeCaption:1", "makeUnitLabel:1", "caption:1", "sectionHeader:1", "addSizeRow:1",
    "addCheckBox:2", "addChoice:1", "sizeRow:1", "transformRow:1", "colorRow:1",
    "QbGetTranslatedString:1", "QbGetTranslatedTextWidth:1", "refused:1", "paragraph:1",
]
SECOND_ARGUMENTS = ["transformRow:3", "colorRow:4", "refused:2"]


def start(keywords, files):
    command = ["xgettext", "--output=-", "--from-code=UTF-8", "--language=C++", "--no-wrap", "-k"]
    command += ["--keyword=" + keyword for keyword in keywords] + files
    return subprocess.Popen(command, cwd=ROOT, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


def texts_of(reading):
    output, errors = reading.communicate()
    if reading.returncode != 0:
        sys.exit("xgettext failed: " + errors)
    texts = {}
    places = []
    for line in output.splitlines():
        if line.startswith("#: "):
            places = line[3:].split()
        match = re.match(r'msgid "(.*)"$', line)
        if match and match.group(1):
            texts.setdefault(match.group(1), []).extend(places)
    return texts


def main():
    files = []
    for folder in FOLDERS:
        for pattern in ("*.cpp", "*.h"):
            files += sorted(os.path.relpath(path, ROOT) for path in glob.glob(os.path.join(ROOT, folder, pattern)))
    # The three readings run side by side.
    readings = [start(keywords, files) for keywords in (MARKS, HELPERS, SECOND_ARGUMENTS)]
    marked = texts_of(readings[0])
    unmarked = {}
    for reading in readings[1:]:
        for text, places in texts_of(reading).items():
            if text not in marked:
                unmarked.setdefault(text, []).extend(places)
    for text, places in sorted(unmarked.items()):
        print('"%s" is translated where it is shown but not marked: %s' % (text, " ".join(places)))
    if unmarked:
        print("Wrap each in wxTRANSLATE() where it is written.")
    return 1 if unmarked else 0


if __name__ == "__main__":
    sys.exit(main())
