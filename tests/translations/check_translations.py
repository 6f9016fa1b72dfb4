#!/usr/bin/env python3
"""Fails when a translation is not complete and current.

Usage: check_translations.py LUPDATE SOURCE_DIR TS_FILE...

Each .ts is updated from the sources into a scratch copy, as lupdate would
update it: a text added to the program shows up there as unfinished, a text
removed as vanished or obsolete. Every message must then be finished, keep
its placeholders, and (for counted texts) fill every plural form.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:n|L?\d+)")


def main():
    lupdate, sources, ts_files = sys.argv[1], sys.argv[2], sys.argv[3:]
    if not ts_files:
        print("no translation files given")
        return 1
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        for ts in ts_files:
            name = os.path.basename(ts)
            copy = os.path.join(scratch, name)
            shutil.copyfile(ts, copy)
            run = subprocess.run([lupdate, "-silent", "-locations", "none", sources, "-ts", copy],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                problems.append(f"{name}: lupdate failed: {run.stderr.strip()}")
                continue
            for context in ET.parse(copy).getroot().iter("context"):
                where = context.findtext("name")
                for message in context.iter("message"):
                    source = message.findtext("source") or ""
                    translation = message.find("translation")
                    kind = translation.get("type") if translation is not None else "missing"
                    label = f"{name}: {where}: {source[:60]!r}"
                    if kind in ("unfinished", "vanished", "obsolete", "missing"):
                        problems.append(f"{label} is {kind}")
                        continue
                    forms = [f.text or "" for f in translation.iter("numerusform")]
                    if message.get("numerus") == "yes":
                        if len(forms) < 2 or any(not f.strip() for f in forms):
                            problems.append(f"{label} lacks a plural form")
                    else:
                        forms = [translation.text or ""]
                        if not forms[0].strip() and source.strip():
                            problems.append(f"{label} is empty")
                    wanted = sorted(set(PLACEHOLDER.findall(source)))
                    for form in forms:
                        if sorted(set(PLACEHOLDER.findall(form))) != wanted:
                            problems.append(f"{label}: placeholders {wanted} became {form!r}")
    for p in problems:
        print(p)
    print(f"{len(ts_files)} translation(s) checked, {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
