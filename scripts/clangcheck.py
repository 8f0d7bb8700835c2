#!/usr/bin/env python3
"""Runs clang's front end (-fsyntax-only) over every file of a build folder's compile
database, in parallel: what GCC accepts and clang refuses or warns of shows here, at a
fraction of the time a second build with clang takes. Each file is checked with the flags
the build gave it, so clang warns where GCC would (-Wall -Wextra on the project's own code)
and a build with warnings as errors (-Werror) fails here on a warning too. The folder's
generated files (moc, Thrift) are used as they are, so it checks a folder that has been built.
  scripts/clangcheck.py <build folder> [jobs]
"""
import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

# Arguments that name an output (dropped with their value) or only make one.
WITH_VALUE = {"-o", "-MF", "-MT", "-MQ"}
ALONE = {"-c", "-MD", "-MMD"}


def clang_command(entry):
    args = entry.get("arguments") or shlex.split(entry["command"])
    compiler = "clang" if entry["file"].endswith(".c") else "clang++"
    out = [compiler, "-fsyntax-only"]
    skip = False
    for arg in args[1:]:
        if skip:
            skip = False
        elif arg in WITH_VALUE:
            skip = True
        elif arg not in ALONE:
            out.append(arg)
    return out


def check(entry):
    run = subprocess.run(clang_command(entry), cwd=entry["directory"], capture_output=True, text=True)
    return entry["file"], run.returncode, run.stderr


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    build = sys.argv[1]
    jobs = int(sys.argv[2]) if len(sys.argv) > 2 else os.cpu_count() or 4
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)
    # One check per file, whatever targets compile it more than once.
    unique = list({os.path.join(e["directory"], e["file"]): e for e in entries}.values())
    refused = []
    warned = []
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for path, code, errors in pool.map(check, unique):
            if code != 0:
                refused.append(path)
            elif "warning:" in errors:
                warned.append(path)
            sys.stderr.write(errors)
    print(f"clang check: {len(unique)} files, {len(refused)} refused, {len(warned)} with warnings")
    for path in refused:
        print(f"clang refuses {path}")
    for path in warned:
        print(f"clang warns of {path}")
    return 1 if refused else 0


if __name__ == "__main__":
    sys.exit(main())
