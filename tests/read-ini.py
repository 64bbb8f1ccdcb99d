#!/usr/bin/env python3
"""Prints every entry of the INI files named as arguments, in argument and file order, as
'index<TAB>section<TAB>key<TAB>value' lines (index: the file's place among the arguments, from 0).

An independent reader of the configuration the program writes: Python's configparser, with
keys kept as written, no interpolation and '=' as the only separator."""
import configparser
import sys

for index, path in enumerate(sys.argv[1:]):
    parser = configparser.RawConfigParser(delimiters=("=",), interpolation=None, strict=True)
    parser.optionxform = str
    with open(path, encoding="utf-8") as f:
        parser.read_file(f)
    for section in parser.sections():
        for key, value in parser.items(section):
            print(f"{index}\t{section}\t{key}\t{value}")
