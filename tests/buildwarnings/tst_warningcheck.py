#!/usr/bin/env python3
"""The warning check run on a build folder of one compile command a row: what a file of
the project's own code may and may not be compiled with.
  tst_warningcheck.py <scripts/warningcheck.py>
"""
import json
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = None
WANTED = ["-Wall", "-Wextra", "-Werror"]

# (row, the flags after the wanted ones, target, refused, what the refusal names)
ROWS = [
    ("wanted flags alone", [], "own", False, None),
    ("a wanted flag repeated", ["-Wall"], "own", False, None),
    ("every warning silenced", ["-w"], "own", True, "-w"),
    ("silenced by its long name", ["--no-warnings"], "own", True, "-w"),
    ("-Wall taken back", ["-Wno-all"], "own", True, "-Wall taken back"),
    ("-Werror taken back", ["-Wno-error"], "own", True, "-Werror taken back"),
    ("one warning let through -Werror", ["-Wno-error=unused-variable"], "own", True,
     "-Wno-error=unused-variable"),
    ("one warning switched off", ["-Wno-unused-parameter"], "own", True, "-Wno-unused-parameter"),
    ("warnings switched off one by one", ["-Wno-unused", "-Wno-unused-parameter", "-Wno-sign-compare"],
     "own", True, "-Wno-sign-compare"),
    ("switched off before the wanted flags", ["@before", "-Wno-sign-compare"], "own", True,
     "-Wno-sign-compare"),
    ("the build mode's own switch", ["-Wno-tsan"], "own", False, None),
    ("generated code", ["-w", "-Wno-unused"], "generated", False, None),
    ("linker and assembler options", ["-Wl,--as-needed", "-Wa,--noexecstack"], "own", False, None),
]


def run_check(extra, target):
    before = [a for a in extra if a != "@before"] if "@before" in extra else []
    after = [] if before else extra
    def entry(name, target, flags):
        return {"file": f"/src/{name}.cpp", "arguments": ["c++"] + flags + [
            "-o", f"src/x/CMakeFiles/{target}.dir/{name}.cpp.o", "-c", f"/src/{name}.cpp"]}
    # Beside the row's file, one built as it should be.
    entries = [entry("clean", "own", WANTED), entry("row", target, before + WANTED + after)]
    with tempfile.TemporaryDirectory() as build:
        with open(os.path.join(build, "lumeo_warnings.json"), "w") as f:
            json.dump({"flags": WANTED, "exempt_targets": ["generated"], "switched_off": ["-Wno-tsan"]}, f)
        with open(os.path.join(build, "compile_commands.json"), "w") as f:
            json.dump([dict(e, directory=build) for e in entries], f)
        run = subprocess.run([sys.executable, CHECK, build], capture_output=True, text=True)
    return run.returncode, run.stderr


class WarningCheck(unittest.TestCase):
    def test_rows(self):
        for row, extra, target, refused, named in ROWS:
            with self.subTest(row):
                code, errors = run_check(extra, target)
                self.assertEqual(code != 0, refused, errors)
                if refused:
                    self.assertIn(f"target {target} builds without the project's warnings", errors)
                    self.assertIn(named, errors)


if __name__ == "__main__":
    CHECK = sys.argv.pop(1)
    unittest.main(verbosity=2)
