#!/usr/bin/env python3
# Reads what ctest printed (with --output-on-failure and --repeat until-pass) and its JUnit files, and
# prints the end of a test run: every test that failed before it passed, every skip with its reason.
"""usage: tools/test-summary.py CTEST_LOG [JUNIT_XML ...]

A test whose first run failed, timed out or crashed and whose retry passed is FLAKY: it is listed
with the output of its first failure. A test that ended with ctest's skip return code is SKIPPED,
with the reason it printed (GoogleTest's "Skipped" message, taken from the JUnit files, where ctest
keeps the output of every test); a program that passed with some of its cases skipped is listed
with them. The last line counts the tests, the failed, the skipped and the flaky ones."""
import re
import sys
import xml.etree.ElementTree as ET

# "12/310 Test  #7: name ....   Passed    0.52 sec" (a retry has no "12/310 " in front)
RESULT = re.compile(r"^\s*(?:\d+/\d+ )?Test\s+#\d+: (\S+) \.*\s*(\*\*\*)?(.+?)\s+([\d.]+) sec\s*$")
START = re.compile(r"^\s+Start\s+\d+: \S+\s*$")
# Lines that end a failed test's output: ctest's own verdict, or a batch's next command.
END = re.compile(r"^(\d+% tests passed|Total Test time|The following tests|\+ \S)")
GTEST_SKIP = re.compile(r"^[^\n]*:\d+: Skipped\n(.*?)\n*\[  SKIPPED \] (\S+) \(", re.M | re.S)
SHOWN_LINES = 60


def read_runs(text):
    """name -> [(status, output lines)] in the order ctest ran them."""
    runs = {}
    current = None
    for line in text.splitlines():
        m = RESULT.match(line)
        if m:
            status = m.group(3).strip()
            current = []
            runs.setdefault(m.group(1), []).append((status, current))
            if status == "Passed" or status.startswith("Skipped"):
                current = None
            continue
        if START.match(line) or END.match(line):
            current = None
            continue
        if current is not None:
            current.append(line)
    for attempts in runs.values():
        for _, out in attempts:
            while out and not out[-1].strip():
                out.pop()
    return runs


def read_junit(paths):
    """name -> (status, output) of each test's last run, from ctest's JUnit files."""
    tests = {}
    for path in paths:
        try:
            root = ET.parse(path).getroot()
        except (OSError, ET.ParseError) as e:
            print(f"test-summary: cannot read {path}: {e}", file=sys.stderr)
            continue
        for case in root.iter("testcase"):
            out = case.find("system-out")
            tests[case.get("name")] = (case.get("status", ""), (out.text or "") if out is not None else "")
    return tests


def skip_reasons(output):
    """[(case, reason)] of the GoogleTest cases that skipped themselves in a program's output."""
    found = []
    for m in GTEST_SKIP.finditer(output):
        reason = " ".join(l.strip() for l in m.group(1).splitlines() if l.strip())
        found.append((m.group(2), reason or "no reason given"))
    return found


def shown(lines):
    """A failure's output as listed: whole when short, else its failure lines and its end."""
    if len(lines) <= SHOWN_LINES:
        return lines
    keep = set()
    for i, line in enumerate(lines):
        if re.search(r": Failure$|ERROR: |runtime error:|tvltest: |\bTimeout\b", line):
            keep.update(range(i, min(i + 6, len(lines))))
    keep.update(range(len(lines) - 15, len(lines)))
    picked, last = [], -1
    for i in sorted(keep)[: SHOWN_LINES]:
        if i != last + 1:
            picked.append("    ...")
        picked.append(lines[i])
        last = i
    return picked + [f"    ({len(lines)} lines in all: the whole output is in the ctest log)"]


def summarize(log_text, junit):
    runs = read_runs(log_text)
    failed, flaky, skipped, partly = [], [], [], []
    for name, attempts in runs.items():
        last = attempts[-1][0]
        if last.startswith("Skipped"):
            reasons = skip_reasons(junit.get(name, ("", ""))[1])
            skipped.append((name, reasons))
        elif last != "Passed":
            failed.append((name, last))
        else:
            first_failure = next(((s, out) for s, out in attempts if s != "Passed"), None)
            if first_failure:
                flaky.append((name, first_failure))
            reasons = skip_reasons(junit.get(name, ("", ""))[1])
            if reasons:
                partly.append((name, reasons))
    lines = []
    for name, (status, out) in flaky:
        lines.append(f"FLAKY {name}: {status} on its first run, passed on the retry; the first run's output:")
        lines += ["    " + l for l in shown(out)] or ["    (no output)"]
    for name, reasons in skipped:
        why = "; ".join(dict.fromkeys(r for _, r in reasons)) or "no reason given"
        lines.append(f"SKIPPED {name}: {why}")
    for name, reasons in partly:
        why = "; ".join(list(dict.fromkeys(r for _, r in reasons))[:3])
        lines.append(f"skipped cases in {name} (passed): {len(reasons)} ({why})")
    for name, status in failed:
        lines.append(f"FAILED {name}: {status}")
    passed = len(runs) - len(failed) - len(skipped)
    lines.append(f"tvl test: {len(runs)} tests, {passed} passed, {len(failed)} failed, {len(skipped)} skipped; "
                 f"{len(flaky)} FLAKY (failed, then passed on the retry)")
    return lines


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 64
    with open(argv[1], encoding="utf-8", errors="replace") as f:
        text = f.read()
    for line in summarize(text, read_junit(argv[2:])):
        print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
