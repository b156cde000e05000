#!/usr/bin/env python3
# Builds, runs and removes the test programs in batches, so that the disk never holds all of them
# at once (each sanitized program carries the code it tests); prints ctest's output and one summary.
import os
import re
import subprocess
import sys
import time

BATCH = 40


def run(cmd, **kw):
    print("+ " + " ".join(cmd), flush=True)
    return subprocess.run(cmd, **kw)


def main():
    build, jobs = sys.argv[1], sys.argv[2]
    started = time.time()
    # The tests and their commands as CMake wrote them (ctest names no command of a program that is
    # not built yet): a test's program is the first argument under bin/ that is a target of the tree.
    add_test = re.compile(r'^add_test\(\[=\[(.+?)\]=\]((?: "[^"]*")*)\)', re.M)
    tests = []
    for root, _, files in os.walk(build):
        if "CTestTestfile.cmake" in files:
            with open(os.path.join(root, "CTestTestfile.cmake"), encoding="utf-8") as f:
                for m in add_test.finditer(f.read()):
                    tests.append((m.group(1), re.findall(r'"([^"]*)"', m.group(2))))
    targets = set(subprocess.run(["ninja", "-C", build, "-t", "targets", "all"], check=True, capture_output=True,
                                 text=True).stdout.split())
    targets = {t.rstrip(":") for t in targets}
    bindir = os.path.realpath(os.path.join(build, "bin"))
    by_program = {}  # program target -> test names
    others = []      # tests whose command runs no test program of the tree (scripts)
    for name, args in tests:
        program = None
        for a in args:
            exe = os.path.realpath(a)
            if os.path.dirname(exe) == bindir and os.path.basename(exe) in targets:
                program = os.path.basename(exe)
                break
        if program:
            by_program.setdefault(program, []).append(name)
        else:
            others.append(name)
    programs = sorted(by_program)
    failed_build = False
    passed = total = 0
    failures = []

    junit = os.path.join(os.path.realpath(build), "junit")
    os.makedirs(junit, exist_ok=True)
    for old in os.listdir(junit):
        os.remove(os.path.join(junit, old))

    def ctest(names):
        nonlocal passed, total
        # ctest keeps every test's output (and a skip's reason) only in its JUnit file.
        report = os.path.join(junit, f"batch-{len(os.listdir(junit)):03}.xml")
        pattern = "^(" + "|".join(re.escape(n) for n in names) + ")$"
        # A test that fails runs once more, and a fault that fails twice fails the run; one that passed
        # on the retry is listed FLAKY at the end with its first failure's output (tools/test-summary.py).
        out = run(["ctest", "--test-dir", build, "-j", jobs, "--output-on-failure", "--timeout", "600",
                   "--repeat", "until-pass:2", "--output-junit", report, "-R", pattern], capture_output=True, text=True,
                  errors="replace")  # a failing test's output may hold bytes that are no UTF-8
        text = out.stdout + out.stderr
        # Everything but ctest's own verdict lines: the one summary comes at the end.
        for line in text.splitlines():
            if not re.match(r"^(\d+% tests passed|Total Test time)", line):
                print(line)
        m = re.search(r"(\d+)% tests passed, (\d+) tests failed out of (\d+)", text)
        if m:
            total += int(m.group(3))
            passed += int(m.group(3)) - int(m.group(2))
        else:
            total += len(names)
        for line in text.splitlines():
            f = re.match(r"^\s*\d+ - (\S+) \(", line)
            if f:
                failures.append(f.group(1))
        sys.stdout.flush()

    for i in range(0, len(programs), BATCH):
        batch = programs[i:i + BATCH]
        if run(["cmake", "--build", build, "-j", jobs, "--target", *batch, "--", "-k", "0"]).returncode != 0:
            failed_build = True
        ctest([n for p in batch for n in by_program[p]])
        for p in batch:
            if p.endswith("_test") or p.startswith("fuzz_"):
                try:
                    os.remove(os.path.join(bindir, p))
                except FileNotFoundError:
                    pass
    if others:
        ctest(others)
    pct = 100 * passed // total if total else 100
    print(f"{pct}% tests passed, {total - passed} tests failed out of {total}")
    print(f"Total Test time (real) = {time.time() - started:.2f} sec")
    if failures:
        print("The following tests FAILED: " + " ".join(failures))
    return 1 if failed_build or passed != total else 0


if __name__ == "__main__":
    sys.exit(main())
