#!/usr/bin/env python3
"""check_version.py VERSION PROGRAM METAINFO CHANGELOG MANPAGE...

The version is written in project() of CMakeLists.txt; what the program prints
for --version, the newest release of the AppStream metainfo, the top entry of
debian/changelog (without the Debian revision) and the man pages' headers are
written by hand and must follow it."""
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

version, program, metainfo, changelog, *manpages = sys.argv[1:]
found = {}

environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
printed = subprocess.run([program, "--version"], capture_output=True, text=True, env=environment, check=True)
found["rodokal --version"] = printed.stdout.removeprefix("rodokal ").rstrip("\n")

# Software centres show the release with the latest date as the current one.
releases = ElementTree.parse(metainfo).getroot().findall("./releases/release")
newest = max(releases, key=lambda release: release.get("date", ""))
found[f"{metainfo} <release>"] = newest.get("version")

with open(changelog, encoding="utf-8") as text:
    top = re.match(r"\S+ \((?:\d+:)?(.+?)(?:-[^-]*)?\)", text.readline())
found[f"{changelog} top entry"] = top.group(1) if top else None

for manpage in manpages:
    with open(manpage, encoding="utf-8") as text:
        header = re.search(r'^\.TH .*"Rodokal ([^"]+)"', text.read(), re.M)
    found[f"{manpage} .TH"] = header.group(1) if header else None

faults = [f"{where}: {value!r}, CMake says {version!r}" for where, value in found.items() if value != version]
print("\n".join(faults) or f"every place says {version}")
sys.exit(1 if faults else 0)
