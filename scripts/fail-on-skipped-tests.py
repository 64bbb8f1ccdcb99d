#!/usr/bin/env python3
"""Fails when CTest's JUnit report names a skipped test.

CI installs every reader, tool and font the tests look for, so a test that skips there has lost
what it was meant to check: the run must not read as green. Used by the Makefile's test targets
when CI=true; prints nothing when no test skipped.
"""
import sys
import xml.etree.ElementTree as ElementTree


def skipped_tests(report):
    names = []
    for case in ElementTree.parse(report).getroot().iter("testcase"):
        if case.find("skipped") is not None:
            names.append(case.get("name", "?"))
    return names


def main():
    if len(sys.argv) != 2:
        print("usage: fail-on-skipped-tests.py CTEST_JUNIT_REPORT", file=sys.stderr)
        return 2
    try:
        names = skipped_tests(sys.argv[1])
    except (OSError, ElementTree.ParseError) as error:
        print(f"fail-on-skipped-tests.py: cannot read {sys.argv[1]}: {error}", file=sys.stderr)
        return 2
    if not names:
        return 0
    print(f"{len(names)} test(s) skipped; under CI every test must run:")
    for name in names:
        print(f"  {name}")
    return 1


if __name__ == "__main__":
    sys.exit(main())
