#!/usr/bin/env python3
# tools/run-workstation.sh's display check, alone and in front of a run and of `./tvl run`: no display,
# a display nobody listens on, and displays that answer on a local socket or on TCP.
import os
import socket
import subprocess
import sys
import tempfile
import unittest

TOP = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../..")
# The folder of the built TvlTestServer, when given: the runs against the real server.
SERVER_DIR = sys.argv.pop(1) if len(sys.argv) > 1 else ""
SCRIPT = os.path.join(TOP, "tools/run-workstation.sh")

# Stands in for Zari: fetches what the two feed files name, as the feed windows would, into files
# of the working folder.
FAKE_ZARI = r"""#!/usr/bin/env bash
set -eu
for pair in SeekingAlpha.xml:service.xml rss.xml:markets.xml; do
    file=${pair%%:*}
    link=$(grep -oE "http://127\.0\.0\.1:[0-9]+/${pair#*:}" "$file" | head -1)
    echo "$link" >"fetched-$file.link"
    python3 -c 'import sys, urllib.request; sys.stdout.write(urllib.request.urlopen(sys.argv[1], timeout=10).read().decode())' \
        "$link" >"fetched-$file"
done
"""


def free_display_number():
    # A display number with neither a socket file, an abstract socket nor a TCP listener.
    for n in range(61, 99):
        if os.path.exists("/tmp/.X11-unix/X%d" % n):
            continue
        probe = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            probe.bind("\0/tmp/.X11-unix/X%d" % n)
        except OSError:
            continue
        finally:
            probe.close()
        tcp = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        try:
            tcp.bind(("127.0.0.1", 6000 + n))
        except OSError:
            continue
        finally:
            tcp.close()
        return n
    raise unittest.SkipTest("no free display number")


def run(args, **env_changes):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(env_changes)
    return subprocess.run(args, env=env, capture_output=True, text=True, timeout=60, stdin=subprocess.DEVNULL)


class DisplayCheck(unittest.TestCase):
    def assertOneLineRefusal(self, result, *words):
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(result.stdout, "")
        lines = result.stderr.splitlines()
        self.assertEqual(len(lines), 1, result.stderr)
        for w in words:
            self.assertIn(w, lines[0])

    def test_no_display_at_all(self):
        self.assertOneLineRefusal(run(["bash", SCRIPT, "--check-display"]), "no display")

    def test_a_display_nobody_listens_on_is_one_line_not_an_abort(self):
        n = free_display_number()
        for display in (":%d" % n, ":%d.0" % n, "127.0.0.1:%d" % n):
            with self.subTest(display=display):
                self.assertOneLineRefusal(run(["bash", SCRIPT, "--check-display"], DISPLAY=display),
                                          '"%s"' % display, "does not answer")
        with tempfile.TemporaryDirectory() as empty:
            # The run itself says the same before it looks for its programs.
            self.assertOneLineRefusal(run(["bash", SCRIPT, empty], DISPLAY=":%d" % n), "does not answer")
        # `./tvl run` checks first, before it installs or builds anything.
        self.assertOneLineRefusal(run(["bash", os.path.join(TOP, "tvl"), "run"], DISPLAY=":%d" % n),
                                  "does not answer")

    def test_displays_that_answer(self):
        n = free_display_number()
        local = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        local.bind("\0/tmp/.X11-unix/X%d" % n)
        local.listen(4)
        tcp = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        tcp.bind(("127.0.0.1", 6000 + n))
        tcp.listen(4)
        try:
            for display in (":%d" % n, "unix:%d.0" % n, "127.0.0.1:%d" % n):
                with self.subTest(display=display):
                    r = run(["bash", SCRIPT, "--check-display"], DISPLAY=display)
                    self.assertEqual((r.returncode, r.stdout, r.stderr), (0, "", ""))
        finally:
            local.close()
            tcp.close()

    def test_a_platform_without_display_needs_none(self):
        r = run(["bash", SCRIPT, "--check-display"], QT_QPA_PLATFORM="offscreen")
        self.assertEqual((r.returncode, r.stderr), (0, ""))

    def test_wayland_alone_has_no_x_display_for_the_run(self):
        self.assertOneLineRefusal(run(["bash", SCRIPT, "--check-display"], WAYLAND_DISPLAY="wayland-0"),
                                  "DISPLAY is not set")



@unittest.skipUnless(SERVER_DIR, "no test server folder given")
class TrialRunFeeds(unittest.TestCase):
    def run_once(self, work, bin_dir):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env.update(QT_QPA_PLATFORM="offscreen", TVL_WORK_DIR=work)
        r = subprocess.run(["bash", SCRIPT, bin_dir], env=env, capture_output=True, text=True, timeout=90,
                           stdin=subprocess.DEVNULL)
        self.assertEqual(r.returncode, 0, r.stderr)

    def read(self, work, name):
        with open(os.path.join(work, name), encoding="utf-8") as f:
            return f.read()

    def test_the_seeded_feed_files_name_this_runs_feeds_and_keep_what_was_cached(self):
        with tempfile.TemporaryDirectory() as bin_dir, tempfile.TemporaryDirectory() as work:
            os.symlink(os.path.join(SERVER_DIR, "TvlTestServer"), os.path.join(bin_dir, "TvlTestServer"))
            zari = os.path.join(bin_dir, "Zari")
            with open(zari, "w") as f:
                f.write(FAKE_ZARI)
            os.chmod(zari, 0o755)

            self.run_once(work, bin_dir)
            self.assertIn("Test Server News Service", self.read(work, "fetched-SeekingAlpha.xml"))
            self.assertIn("<sa:symbol>IBM</sa:symbol>", self.read(work, "fetched-SeekingAlpha.xml"))
            self.assertIn("Test Server Markets", self.read(work, "fetched-rss.xml"))
            first_link = self.read(work, "fetched-SeekingAlpha.xml.link").strip()

            # What the window kept of the first run (an item and its read mark) stays in the file.
            cache = self.read(work, "SeekingAlpha.xml")
            kept = '<item timeAdded="01/02/2024" read="true"><title>Kept</title><link>http://127.0.0.1/kept</link></item>'
            with open(os.path.join(work, "SeekingAlpha.xml"), "w", encoding="utf-8") as f:
                f.write(cache.replace("</channel>", kept + "</channel>"))

            self.run_once(work, bin_dir)
            self.assertIn("Test Server News Service", self.read(work, "fetched-SeekingAlpha.xml"))
            again = self.read(work, "SeekingAlpha.xml")
            self.assertIn(kept, again)
            link = self.read(work, "fetched-SeekingAlpha.xml.link").strip()
            self.assertIn("<link>%s</link>" % link, again)
            self.assertEqual(again.replace(link, first_link), cache.replace("</channel>", kept + "</channel>"))

    def test_the_working_folder_and_its_files_are_this_users_alone(self):
        with tempfile.TemporaryDirectory() as bin_dir, tempfile.TemporaryDirectory() as parent:
            os.symlink(os.path.join(SERVER_DIR, "TvlTestServer"), os.path.join(bin_dir, "TvlTestServer"))
            zari = os.path.join(bin_dir, "Zari")
            with open(zari, "w") as f:
                f.write(FAKE_ZARI)
            os.chmod(zari, 0o755)
            old = os.umask(0o022)
            try:
                # A first run makes the folder; a second finds it (and a file) left open by an older one.
                for existing in (False, True):
                    work = os.path.join(parent, "work")
                    if existing:
                        os.chmod(work, 0o755)
                        os.chmod(os.path.join(work, "$TvlGlobal.ini"), 0o644)
                    self.run_once(work, bin_dir)
                    self.assertEqual(os.stat(work).st_mode & 0o777, 0o700, existing)
                    for name in sorted(os.listdir(work)):
                        mode = os.stat(os.path.join(work, name)).st_mode & 0o777
                        self.assertEqual(mode & 0o077, 0, "%s is %o (existing folder: %s)" % (name, mode, existing))
            finally:
                os.umask(old)


if __name__ == "__main__":
    unittest.main()
