#!/usr/bin/env python3
# tools/check-disk.sh with df, du and stat answered by stand-ins: room enough, a short shared disk, a
# build folder that already holds most of its need, a short temporary folder on its own disk, the check off.
import os
import subprocess
import sys
import tempfile
import unittest

TOP = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../..")
SCRIPT = os.path.join(TOP, "tools/check-disk.sh")
GB = 1048576  # in the 1 KB blocks df -k and du -k count

FAKES = {
    "df": 'case "$2" in "$FAKE_TMP"*) k=$FAKE_TMP_FREE ;; *) k=$FAKE_BUILD_FREE ;; esac\n'
          'echo "Filesystem 1024-blocks Used Available Capacity Mounted"; echo "/dev/x 1 1 $k 1% /"\n',
    "du": 'echo "$FAKE_HELD $2"\n',
    "stat": 'case "$3" in "$FAKE_TMP"*) echo "$FAKE_TMP_DEV" ;; *) echo 1 ;; esac\n',
}


class CheckDisk(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.bin = os.path.join(self.dir.name, "bin")
        self.tmp = os.path.join(self.dir.name, "tmp")
        os.makedirs(self.bin)
        os.makedirs(self.tmp)
        for name, body in FAKES.items():
            path = os.path.join(self.bin, name)
            with open(path, "w") as f:
                f.write("#!/bin/sh\n" + body)
            os.chmod(path, 0o755)

    def tearDown(self):
        self.dir.cleanup()

    def check(self, build_free, tmp_free, held=0, same_disk=True, **env):
        build = os.path.join(self.dir.name, "build", "test")
        if held:
            os.makedirs(build)
        e = dict(os.environ, PATH=self.bin + ":" + os.environ["PATH"], TMPDIR=self.tmp, FAKE_TMP=self.tmp,
                 FAKE_BUILD_FREE=str(int(build_free * GB)), FAKE_TMP_FREE=str(int(tmp_free * GB)),
                 FAKE_HELD=str(int(held * GB)), FAKE_TMP_DEV="1" if same_disk else "2", **env)
        if "TVL_DISK_CHECK" not in env:
            e.pop("TVL_DISK_CHECK", None)
        return subprocess.run(["bash", SCRIPT, "test", build, "20", "2"], env=e, capture_output=True, text=True, timeout=30)

    def test_each_case_says_one_line(self):
        cases = [
            # build free, tmp free, held, same disk, env, exit, the words of its one line
            (48, 48, 0, True, {}, 0, ["takes about 20 GB", "it holds 0 GB", "2 GB of", "48.0 GB free for both"]),
            (21, 21, 0, True, {}, 1, ["not enough free disk for the test build", "share one disk: 22.0 GB needed, 21.0 GB free"]),
            (8, 8, 15, True, {}, 0, ["it holds 15.0 GB"]),
            (30, 1, 0, False, {}, 1, ["tmp: 2 GB needed, 1.0 GB free"]),
            (5, 5, 0, True, {"TVL_DISK_CHECK": "off"}, 0, ["going on as TVL_DISK_CHECK=off asks", "22.0 GB needed"]),
        ]
        for build_free, tmp_free, held, same, env, rc, words in cases:
            with self.subTest(build_free=build_free, tmp_free=tmp_free, held=held, env=env):
                r = self.check(build_free, tmp_free, held, same, **env)
                self.assertEqual(r.returncode, rc, r.stdout + r.stderr)
                lines = (r.stdout + r.stderr).splitlines()
                self.assertEqual(len(lines), 1, lines)
                for w in words:
                    self.assertIn(w, lines[0])


if __name__ == "__main__":
    unittest.main()
