#!/usr/bin/env python3
# tools/test-summary.py over a ctest run with a retry (test_summary/): a failure and a time-out that
# passed on the retry are FLAKY with their first output, a skip carries its reason, a real failure stays.
import os
import subprocess
import sys
import unittest

TOOL = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../tools/test-summary.py")
HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "test_summary")


def summary(*args):
    out = subprocess.run([sys.executable, TOOL, *args], capture_output=True, text=True, check=True).stdout
    return out.splitlines()


def block(lines, head):
    """The line that starts with head and the indented lines under it."""
    i = next(i for i, l in enumerate(lines) if l.startswith(head))
    j = i + 1
    while j < len(lines) and lines[j].startswith("    "):
        j += 1
    return lines[i:j]


class TestSummary(unittest.TestCase):
    def setUp(self):
        self.lines = summary(os.path.join(HERE, "ctest.log"), os.path.join(HERE, "junit.xml"))

    def test_retried_passes_are_flaky_with_their_first_output(self):
        alerts = block(self.lines, "FLAKY alerts_live_test:")
        self.assertIn("Failed on its first run", alerts[0])
        self.assertIn("    /src/tests/alerts_live_test.cpp:236: Failure", alerts)
        self.assertIn("        Which is: 3", alerts)
        self.assertNotIn("    Start", "\n".join(alerts), "the next test's lines are not its output")
        sheetcast = block(self.lines, "FLAKY sheetcast_live_test:")
        self.assertIn("Timeout on its first run", sheetcast[0])
        self.assertEqual(sheetcast[1:], ["    [ RUN      ] SheetcastLive.Quotes", "    sheetcast window shown"])

    def test_skips_carry_their_reason_and_failures_stay_failed(self):
        self.assertIn("SKIPPED calc_link_test: no headless Calc on this machine (libreoffice-calc-nogui)", self.lines)
        self.assertIn("skipped cases in locale_test (passed): 1 (no locale with a decimal comma installed)", self.lines)
        self.assertIn("FAILED ladder_test: Failed", self.lines)
        self.assertFalse([l for l in self.lines if "order_gate_test" in l], "a plain pass is not listed")
        self.assertEqual(self.lines[-1], "tvl test: 6 tests, 4 passed, 1 failed, 1 skipped; "
                                         "2 FLAKY (failed, then passed on the retry)")

    def test_without_junit_a_skip_still_counts_and_a_long_output_is_cut_to_its_failures(self):
        noise = [f"line {i}" for i in range(300)]
        log = "\n".join(["1/1 Test #1: big_test .....***Failed    9.00 sec", *noise[:150],
                         "/src/big_test.cpp:7: Failure", "Value of: ready", *noise[150:], "",
                         "    Start 1: big_test", "    Test #1: big_test .....   Passed    1.00 sec",
                         "2/2 Test #2: opt_test .....***Skipped   0.01 sec", "100% tests passed"])
        path = os.path.join(os.environ.get("TMPDIR", "/tmp"), f"test-summary-{os.getpid()}.log")
        with open(path, "w") as f:
            f.write(log)
        try:
            lines = summary(path)
        finally:
            os.remove(path)
        big = block(lines, "FLAKY big_test:")
        self.assertLess(len(big), 60)
        self.assertIn("    /src/big_test.cpp:7: Failure", big)
        self.assertIn("    line 299", big)
        self.assertIn("SKIPPED opt_test: no reason given", lines)
        self.assertEqual(lines[-1], "tvl test: 2 tests, 1 passed, 0 failed, 1 skipped; 1 FLAKY (failed, then passed on the retry)")


if __name__ == "__main__":
    unittest.main()
