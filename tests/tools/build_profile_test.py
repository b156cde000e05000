#!/usr/bin/env python3
# tools/build-profile over a ninja log of five known steps and their build.ninja: the slowest steps,
# the sums by folder, the critical path through the graph, and the log-only path without a graph.
import os
import subprocess
import sys
import tempfile
import unittest

TOOL = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../tools/build-profile")

BUILD_NINJA = """\
rule cc
  command = true
rule ar
  command = true
include rules.ninja
build a/CMakeFiles/liba.dir/x.cpp.o: cc ../a/x.cpp || cmake_object_order_depends_target_liba
build a/CMakeFiles/liba.dir/y$ z.cpp.o: cc ../a/y$ z.cpp || cmake_object_order_depends_target_liba
build cmake_object_order_depends_target_liba: phony
build a/liba.a: ar a/CMakeFiles/liba.dir/x.cpp.o a/CMakeFiles/liba.dir/y$ z.cpp.o
build b/CMakeFiles/b.dir/z.cpp.o: cc ../b/z.cpp
build bin/prog bin/prog.map: link b/CMakeFiles/b.dir/z.cpp.o $
    | a/liba.a
build all: phony bin/prog
"""
RULES_NINJA = "rule link\n  command = true\n"

# x.cpp.o was built twice: the later entry counts. prog writes two outputs in one command.
LOG = """\
{header}
0\t9000\t0\ta/CMakeFiles/liba.dir/x.cpp.o\told
0\t4000\t0\ta/CMakeFiles/liba.dir/x.cpp.o\th1
0\t1000\t0\ta/CMakeFiles/liba.dir/y z.cpp.o\th2
4000\t4500\t0\ta/liba.a\th3
1000\t3000\t0\tb/CMakeFiles/b.dir/z.cpp.o\th4
4500\t6000\t0\tbin/prog\th5
4500\t6000\t0\tbin/prog.map\th5
"""


JUNIT = """<?xml version="1.0"?>
<testsuite tests="3" time="41">
  <testcase name="quick_test" time="0.5" status="run"/>
  <testcase name="live_test" time="40.2" status="run"/>
  <testcase name="mid_test" time="7" status="run"/>
</testsuite>
"""


def profile(with_graph, header="# ninja log v5", with_tests=False):
    with tempfile.TemporaryDirectory() as d:
        with open(os.path.join(d, ".ninja_log"), "w") as f:
            f.write(LOG.format(header=header))
        if with_tests:
            os.makedirs(os.path.join(d, "junit"))
            with open(os.path.join(d, "junit", "all.xml"), "w") as f:
                f.write(JUNIT)
            with open(os.path.join(d, "ctest.log"), "w") as f:
                f.write("100% tests passed, 0 tests failed out of 3\n\nTotal Test time (real) =  41.25 sec\n")
        if with_graph:
            with open(os.path.join(d, "build.ninja"), "w") as f:
                f.write(BUILD_NINJA)
            with open(os.path.join(d, "rules.ninja"), "w") as f:
                f.write(RULES_NINJA)
        r = subprocess.run([sys.executable, TOOL, d, "--top", "3"], capture_output=True, text=True)
        if r.returncode != 0:
            raise AssertionError(r.stderr)
        return r.stdout


def section(out, title):
    lines = out.split("\n\n")
    for part in lines:
        if part.startswith(title):
            return [l.split() for l in part.splitlines()[1:]]
    raise AssertionError(f"no section {title!r} in:\n{out}")


class BuildProfile(unittest.TestCase):
    def test_totals_count_each_command_once_and_the_last_build_of_an_output(self):
        out = profile(True)
        self.assertIn("5 steps: 9.0 s of step time in 6.0 s", out)
        self.assertIn("compile 7.0 s in 3 steps, link and other 2.0 s in 2 steps", out)

    def test_a_test_run_adds_its_span_and_slowest_tests(self):
        out = profile(True, with_tests=True)
        self.assertIn("tests: 3 in 41.2 s from the first test's start to the last one's end, 47.7 s summed", out)
        rows = section(out, "slowest 3 tests")
        self.assertEqual([(r[0], r[1]) for r in rows], [("40.2", "live_test"), ("7.0", "mid_test"), ("0.5", "quick_test")])
        self.assertNotIn("tests:", profile(True), "no test run, no test figures")

    def test_slowest_steps_come_first(self):
        rows = section(profile(True), "slowest 3 steps")
        self.assertEqual([(r[0], r[1]) for r in rows],
                         [("4.0", "a/CMakeFiles/liba.dir/x.cpp.o"), ("2.0", "b/CMakeFiles/b.dir/z.cpp.o"),
                          ("1.5", "bin/prog")])

    def test_sums_by_source_folder(self):
        rows = section(profile(True), "sum by folder")
        self.assertEqual([tuple(r) for r in rows],
                         [("5.0", "0.5", "3", "a"), ("2.0", "0.0", "1", "b"), ("0.0", "1.5", "1", "bin")])

    def test_critical_path_follows_the_graph(self):
        out = profile(True)
        self.assertIn("critical path (through build.ninja's dependencies): 6.0 s in 3 steps", out)
        rows = section(out, "critical path")
        self.assertEqual([r[1] for r in rows], ["a/CMakeFiles/liba.dir/x.cpp.o", "a/liba.a", "bin/prog"])

    def test_without_a_graph_the_path_comes_from_the_times(self):
        out = profile(False, header="# ninja log v6")
        self.assertIn("critical path (from the log's times alone (no build.ninja)): 6.0 s in 3 steps", out)
        rows = section(out, "critical path")
        self.assertEqual([r[1] for r in rows], ["a/CMakeFiles/liba.dir/x.cpp.o", "a/liba.a", "bin/prog"])

    def test_a_file_that_is_no_ninja_log_is_refused(self):
        with tempfile.TemporaryDirectory() as d:
            with open(os.path.join(d, ".ninja_log"), "w") as f:
                f.write("hello\n")
            r = subprocess.run([sys.executable, TOOL, d], capture_output=True, text=True)
            self.assertNotEqual(r.returncode, 0)
            self.assertIn("not a ninja log", r.stderr)


if __name__ == "__main__":
    unittest.main(verbosity=2)
