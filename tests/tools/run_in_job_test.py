#!/usr/bin/env python3
"""tools/wine/run.sh in the test environment: a program's exit code comes back, and every process
it started ends with it, whether it ended by itself or was killed as ctest kills a test at its
time-out."""
import os
import signal
import subprocess
import time
import unittest
import uuid

SOURCE = os.environ.get("VANTIRO_SOURCE", os.path.join(os.path.dirname(__file__), "..", ".."))
RUN = os.path.join(SOURCE, "tools", "wine", "run.sh")
HELPER = os.path.join(os.environ.get("VANTIRO_BUILD", ""), "tests", "tools", "leaves_child_running.exe")


def running_with(marker, what=""):
    """Linux processes whose command line has `what` before the marker (wine shows the Windows
    command line): "child " for the child alone, "" for the program and its child."""
    found = []
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open("/proc/%s/cmdline" % pid, "rb") as f:
                line = f.read().replace(b"\0", b" ").decode("utf-8", "replace")
        except OSError:
            continue
        if (what + marker) in line:
            found.append(int(pid))
    return found


def wait_until(condition, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.1)
    return condition()


class RunInJob(unittest.TestCase):
    def setUp(self):
        self.assertTrue(os.environ.get("VANTIRO_JOB_RUNNER"), "run this inside tools/in-test-env.sh (ctest does)")
        self.assertTrue(os.path.isfile(HELPER), HELPER)
        self.marker = "m" + uuid.uuid4().hex[:12]

    def tearDown(self):
        for pid in running_with(self.marker):
            os.kill(pid, signal.SIGKILL)

    def test_exit_code_comes_back_and_the_child_ends_with_the_program(self):
        done = subprocess.run([RUN, HELPER, "parent", self.marker, "7"], capture_output=True, text=True,
                              timeout=60)
        self.assertEqual(7, done.returncode, done.stderr)
        self.assertIn("child running", done.stdout)
        self.assertTrue(wait_until(lambda: not running_with(self.marker), 15),
                        "the child outlived its program: %s" % running_with(self.marker))

    def test_children_end_when_the_runner_is_killed(self):
        run = subprocess.Popen([RUN, HELPER, "waiting", self.marker], stdout=subprocess.PIPE, text=True)
        try:
            self.assertEqual("child running\n", run.stdout.readline())
            self.assertTrue(running_with(self.marker, "child "), "the child is not seen running")
            self.assertTrue(running_with(self.marker, "waiting "), "the program is not seen running")
            run.send_signal(signal.SIGKILL)
            run.wait(timeout=30)
            self.assertTrue(wait_until(lambda: not running_with(self.marker), 15),
                            "still running after the runner was killed: %s" % running_with(self.marker))
        finally:
            if run.poll() is None:
                run.kill()
            run.stdout.close()


if __name__ == "__main__":
    unittest.main()
