#!/usr/bin/env python3
"""Checks the warning state every file of the project's own code is compiled with, read from
the compile commands CMake generated (what the compiler is really given, whatever set it:
the target, a folder, a source file's own options, CMAKE_CXX_FLAGS or a linked library's
interface). Each wanted flag (-Wall -Wextra, and -Werror when the build asks for it) must be
in force at the end of the command line: a later -w, -Wno-all, -Wno-extra or -Wno-error
takes it back, -Wno-error=<warning> lets that warning through a build that fails on
warnings, and any other -Wno-<warning> switches that one off: a file built with the
warnings switched off one by one is as unchecked as one built with -w. Only targets of
generated code (NO_WARNINGS) are left out, and only the warnings the build mode itself
switches off for every file (outside code's, named in the manifest) are let pass.
  scripts/warningcheck.py <build folder>
The build folder's lumeo_warnings.json (written at configure) names the wanted flags, the
targets left out and the warnings the build mode switches off.
"""
import json
import os
import shlex
import sys

# A flag that turns a wanted one off again when it comes later on the line.
UNDOES = {"-Wall": "-Wno-all", "-Wextra": "-Wno-extra", "-Werror": "-Wno-error"}
# Older spellings of the same switch.
SAME_AS = {"-W": "-Wextra", "--no-warnings": "-w"}


def faults_of(args, wanted, allowed_off=()):
    """What keeps the wanted warnings from being in force in one compile command."""
    state = {}
    silenced = False
    narrowed = []
    switched_off = []
    for arg in args:
        arg = SAME_AS.get(arg, arg)
        if arg == "-w":
            silenced = True
        elif arg in UNDOES:
            state[arg] = True
        elif arg in UNDOES.values():
            state[next(k for k, v in UNDOES.items() if v == arg)] = False
        elif arg.startswith("-Wno-error="):
            narrowed.append(arg)
        elif arg.startswith("-Wno-") and arg not in allowed_off:
            switched_off.append(arg)
    faults = []
    if silenced:
        faults.append("-w silences every warning")
    faults.extend(f"{arg} switches that warning off" for arg in switched_off)
    for flag in wanted:
        if flag not in UNDOES:
            continue
        if flag not in state:
            faults.append(f"{flag} missing")
        elif not state[flag]:
            faults.append(f"{flag} taken back by {UNDOES[flag]}")
    if "-Werror" in wanted:
        faults.extend(f"{arg} lets that warning pass" for arg in narrowed)
    return faults


def target_of(entry, build):
    """The CMake target an object file belongs to: <folder>/CMakeFiles/<target>.dir/..."""
    output = entry.get("output", "")
    if not output:
        args = entry.get("arguments") or shlex.split(entry["command"])
        if "-o" in args:
            output = args[args.index("-o") + 1]
    parts = os.path.normpath(output).split(os.sep)
    for i, part in enumerate(parts[:-1]):
        if part == "CMakeFiles" and parts[i + 1].endswith(".dir"):
            return parts[i + 1][: -len(".dir")]
    return None


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    build = sys.argv[1]
    with open(os.path.join(build, "lumeo_warnings.json")) as f:
        manifest = json.load(f)
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)
    wanted = manifest["flags"]
    exempt = set(manifest["exempt_targets"])
    allowed_off = set(manifest.get("switched_off", []))
    faulty = {}
    checked = 0
    for entry in entries:
        target = target_of(entry, build)
        if target in exempt:
            continue
        checked += 1
        args = entry.get("arguments") or shlex.split(entry["command"])
        faults = faults_of(args[1:], wanted, allowed_off)
        if faults:
            faulty.setdefault(target or "?", {}).setdefault("; ".join(faults), []).append(entry["file"])
    if not checked:
        print("warning check: no compile command of the project's own code found", file=sys.stderr)
        return 1
    for target, by_fault in sorted(faulty.items()):
        for fault, files in by_fault.items():
            print(f"target {target} builds without the project's warnings ({fault}): "
                  f"{len(files)} file(s), e.g. {files[0]}", file=sys.stderr)
    if faulty:
        print("Build every target of the project's own code with "
              "target_compile_options(<target> PRIVATE ${LUMEO_WARNING_FLAGS}) and nothing that "
              "takes them back or switches one of them off.", file=sys.stderr)
        return 1
    print(f"warning check: {checked} compile commands with {' '.join(wanted)} in force")
    return 0


if __name__ == "__main__":
    sys.exit(main())
