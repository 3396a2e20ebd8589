"""The Debian package as a user gets it: built by scripts/package.sh, its contents and dependencies,
lintian's verdict, and the programs and plug-ins unpacked into a private root (dpkg-deb -x) run
from there: arbolux-classify on the sample scene, its manual page against its --help, arbolux-dask
finding it, the plug-in in the QGIS desktop, and qgis_process running arbolux:classify through the
Python plug-in into the files arbolux-classify writes, byte for byte.

    test_package.py --source-dir DIR --build-dir BUILD --package-build DIR
"""

import argparse
import glob
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

ARGS = None
DOC = "usr/share/doc/arbolux/"
PYTHON_PLUGIN = "usr/share/qgis/python/plugins/arbolux_processing/"
EXPECTED = [
    "usr/bin/arbolux-classify", "usr/bin/arbolux-dask", "usr/lib/qgis/plugins/libarbolux.so",
    "usr/share/man/man1/arbolux-classify.1.gz", "usr/share/man/man1/arbolux-dask.1.gz",
    DOC + "README.md", DOC + "LICENSE", DOC + "CHANGELOG.md", DOC + "copyright", DOC + "changelog.gz",
    "usr/share/arbolux/translations/arbolux_de.qm", "usr/share/arbolux/translations/arbolux_es.qm",
    "usr/share/arbolux/translations/arbolux_fr.qm", "usr/share/arbolux/translations/arbolux_pt_BR.qm",
    PYTHON_PLUGIN + "__init__.py", PYTHON_PLUGIN + "metadata.txt", PYTHON_PLUGIN + "provider.py", PYTHON_PLUGIN + "location.py",
]
ENTRY_POINTS = {"classFactory", "name", "description", "category", "version", "icon", "type", "unload", "arboluxAddProcessingProvider"}


def english():
    """This process's environment with the programs' messages in English, whatever the shell's locale."""
    env = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LC_MESSAGES", "LANGUAGE")}
    env["LANG"] = "C.UTF-8"
    return env


def run(command, **options):
    options.setdefault("timeout", 240)
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True, **options)


def md5(path):
    with open(path, "rb") as f:
        return hashlib.md5(f.read()).hexdigest()


def project_version():
    with open(os.path.join(ARGS.source_dir, "CMakeLists.txt")) as f:
        return re.search(r"project\(Arbolux VERSION (\S+)", f.read()).group(1)


def qgis_core_package():
    """The Debian package of the QGIS core library this machine has, e.g. libqgis-core3.22.16."""
    library = sorted(glob.glob("/usr/lib/libqgis_core.so.*") + glob.glob("/usr/lib/x86_64-linux-gnu/libqgis_core.so.*"))[0]
    return run(["dpkg", "-S", library]).stdout.split(":")[0]


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        built = run(["bash", os.path.join(ARGS.source_dir, "scripts", "package.sh"), ARGS.package_build], timeout=900)
        if built.returncode != 0:
            raise AssertionError("scripts/package.sh failed:\n" + built.stderr[-3000:])
        cls.deb = built.stdout.strip().splitlines()[-1]
        cls.work = tempfile.mkdtemp(prefix="arbolux-package-")
        cls.root = os.path.join(cls.work, "root")
        unpacked = run(["dpkg-deb", "-x", cls.deb, cls.root])
        if unpacked.returncode != 0:
            raise AssertionError("dpkg-deb -x failed: " + unpacked.stderr)
        cls.sample = os.path.join(ARGS.source_dir, "sample-data")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def field(self, name):
        return run(["dpkg-deb", "-f", self.deb, name]).stdout.strip()

    def installed(self, path):
        return os.path.join(self.root, path)

    def classify(self, binary, output, *options, env=None):
        command = [binary, "--raster", os.path.join(self.sample, "L7_ETMs.tif"), "--presence", os.path.join(self.sample, "water.shp"),
                   "--absence", os.path.join(self.sample, "land.gpkg") + "|layername=land", "--output", output] + list(options)
        return run(command, env=env)

    # --- the package itself --------------------------------------------------------------------

    def test_name_contents_and_control(self):
        version = project_version()
        self.assertEqual(os.path.basename(self.deb), "arbolux_%s_amd64.deb" % version)
        listed = run(["dpkg-deb", "-c", self.deb]).stdout.splitlines()
        paths = [line.split()[-1].lstrip("./") for line in listed]
        files = sorted(p for p in paths if p and not p.endswith("/"))
        self.assertEqual(sorted(EXPECTED), files, "the package holds exactly these files")
        modes = {line.split()[-1].lstrip("./"): line.split()[0] for line in listed}
        self.assertEqual(modes["usr/bin/arbolux-classify"], "-rwxr-xr-x")
        self.assertEqual(modes["usr/bin/arbolux-dask"], "-rwxr-xr-x")
        self.assertEqual(modes["usr/lib/qgis/plugins/libarbolux.so"], "-rw-r--r--")
        self.assertEqual(self.field("Package"), "arbolux")
        self.assertEqual(self.field("Version"), version)
        self.assertEqual(self.field("Architecture"), "amd64")

    def test_dependencies_computed_from_the_binaries(self):
        depends = [d.strip().split(" ")[0] for d in self.field("Depends").split(",")]
        qgis = qgis_core_package()
        for package in (qgis, qgis.replace("core", "gui"), "libgdal32", "libopencv-ml406", "libqt5widgets5", "python3"):
            self.assertIn(package, depends, "Depends: %s" % self.field("Depends"))
        self.assertIn("python3-distributed", self.field("Recommends"))
        self.assertIn("Built for QGIS %s" % qgis[len("libqgis-core"):], self.field("Description"))

    def test_lintian_finds_no_error_or_warning(self):
        if not shutil.which("lintian"):
            self.skipTest("lintian is not installed (scripts/setup.sh installs it)")
        # lintian leaves a cache file in its temporary folder: give it one of the test's own.
        scratch = os.path.join(self.work, "lintian-tmp")
        os.makedirs(scratch, exist_ok=True)
        found = run(["lintian", self.deb], timeout=300, env=dict(os.environ, TMPDIR=scratch))
        problems = [line for line in found.stdout.splitlines() if line[:2] in ("E:", "W:")]
        self.assertEqual(problems, [], found.stdout)

    def test_only_the_entry_points_are_exported(self):
        symbols = run(["nm", "-D", "--defined-only", self.installed("usr/lib/qgis/plugins/libarbolux.so")]).stdout.split("\n")
        exported = {line.split()[-1] for line in symbols if " T " in line}
        self.assertEqual(exported, ENTRY_POINTS)

    # --- the installed programs ------------------------------------------------------------------

    def test_installed_command_line_classifies_as_the_build(self):
        binary = self.installed("usr/bin/arbolux-classify")
        version = run([binary, "--version"], env=english())
        self.assertEqual(version.returncode, 0, version.stderr)
        self.assertTrue(version.stdout.startswith("arbolux-classify (Arbolux) %s\n" % project_version()), version.stdout)
        out = os.path.join(self.work, "cli")
        os.makedirs(out)
        done = self.classify(binary, os.path.join(out, "installed.tif"), "--smooth", "3", "--algorithm", "rtrees")
        self.assertEqual(done.returncode, 0, done.stderr)
        built = self.classify(os.path.join(ARGS.build_dir, "apps", "arbolux-classify"), os.path.join(out, "built.tif"), "--smooth", "3",
                              "--algorithm", "rtrees")
        self.assertEqual(built.returncode, 0, built.stderr)
        for suffix in (".tif", "_smooth.tif", "_forest.yaml"):
            self.assertEqual(md5(os.path.join(out, "installed" + suffix)), md5(os.path.join(out, "built" + suffix)),
                             "the installed program writes the build's %s" % suffix)

    def test_installed_command_line_speaks_the_locale(self):
        binary = self.installed("usr/bin/arbolux-classify")
        missing = os.path.join(self.work, "no-such.tif")
        for language, expected in (("de_DE.UTF-8", "Das Raster %s existiert nicht." % missing), ("C.UTF-8", "Raster %s does not exist." % missing)):
            env = dict(english(), LANG=language)
            done = run([binary, "--raster", missing, "--presence", os.path.join(self.sample, "water.shp"), "--absence",
                        os.path.join(self.sample, "water.shp"), "--output", os.path.join(self.work, "x.tif")], env=env)
            self.assertEqual(done.returncode, 1, done.stderr)
            self.assertIn(expected, done.stderr, "LANG=%s" % language)

    def test_manual_pages_match_the_help(self):
        binary = self.installed("usr/bin/arbolux-classify")
        # The manual page is in English, as is the help it is compared with.
        help_text = run([binary, "--help"], env=english()).stdout
        page = run(["man", "-l", "-E", "UTF-8", self.installed("usr/share/man/man1/arbolux-classify.1.gz")],
                   env=dict(english(), MANWIDTH="100", MAN_KEEP_FORMATTING="0")).stdout
        page = re.sub(".\b", "", page)
        options = sorted(set(re.findall(r"--[a-z][a-z-]+", help_text)))
        self.assertGreater(len(options), 20)
        self.assertEqual([o for o in options if o not in page], [], "every option of --help is in the manual page")
        for section in ("SYNOPSIS", "OPTIONS", "EXIT STATUS", "FILES", "EXAMPLES", "--version"):
            self.assertIn(section, page)
        dask = run(["man", "-l", self.installed("usr/share/man/man1/arbolux-dask.1.gz")], env=dict(os.environ, MANWIDTH="100")).stdout
        self.assertIn("--scheduler", re.sub(".\b", "", dask))

    def test_installed_dask_driver_finds_the_installed_command_line(self):
        done = run([self.installed("usr/bin/arbolux-dask"), "--help"])
        self.assertEqual(done.returncode, 0, done.stderr)
        # argparse wraps the long path, breaking it at a hyphen.
        flat = "".join(done.stdout.split())
        self.assertIn("(default:%s)" % os.path.realpath(self.installed("usr/bin/arbolux-classify")), flat)

    # --- the installed plug-ins --------------------------------------------------------------------

    def test_installed_plugin_in_qgis(self):
        done = run(["bash", os.path.join(ARGS.source_dir, "tests", "e2e", "run_qgis.sh"), "--build-dir", ARGS.build_dir,
                    "--artifacts", os.path.join(ARGS.build_dir, "e2e-artifacts", "package"), "--with-processing",
                    "--plugin-dir", self.installed("usr/lib/qgis/plugins"), "--python-plugin", self.installed(PYTHON_PLUGIN),
                    "--locale", "pt_BR", os.path.join(ARGS.source_dir, "tests", "package", "installed_plugin.py"),
                    os.path.join(self.sample, "sample.qgz")],
                   env=dict(os.environ, ARBOLUX_PACKAGE_ROOT=self.root), timeout=300)
        self.assertEqual(done.returncode, 0, done.stdout[-4000:] + done.stderr[-2000:])

    def test_qgis_process_runs_classify_as_the_command_line(self):
        # As a user installs a Python plug-in: its folder in the profile, then enabled. qgis_process
        # needs a display (or QT_QPA_PLATFORM=offscreen, which its users must set): xvfb-run.
        profile = os.path.join(os.environ["HOME"], ".local", "share", "QGIS", "QGIS3", "profiles", "default", "python", "plugins")
        os.makedirs(profile, exist_ok=True)
        link = os.path.join(profile, "arbolux_processing")
        if not os.path.islink(link):
            os.symlink(self.installed(PYTHON_PLUGIN), link)
        qgis_process = ["xvfb-run", "-a", "/usr/bin/qgis_process.bin"]
        enabled = run(qgis_process + ["plugins", "enable", "arbolux_processing"])
        self.assertEqual(enabled.returncode, 0, enabled.stdout + enabled.stderr)
        listed = run(qgis_process + ["list"])
        for algorithm in ("arbolux:classify", "arbolux:applymodel", "arbolux:generalise"):
            self.assertIn(algorithm, listed.stdout, listed.stderr[-2000:])
        helped = run(qgis_process + ["help", "arbolux:classify"])
        self.assertIn("NAME_train_points.shp", helped.stdout)

        out = os.path.join(self.work, "qgis_process")
        os.makedirs(out)
        ran = run(qgis_process + ["run", "arbolux:classify", "--", "RASTERS=" + os.path.join(self.sample, "L7_ETMs.tif"),
                                  "PRESENCE=" + os.path.join(self.sample, "water.shp"),
                                  "ABSENCE=" + os.path.join(self.sample, "land.gpkg") + "|layername=land", "ALGORITHM=1",
                                  "SAVE_POINTS=true", "GENERALIZE=true", "KERNEL_SIZE=3", "OUTPUT=" + os.path.join(out, "q.tif")])
        self.assertEqual(ran.returncode, 0, ran.stdout[-2000:] + ran.stderr[-2000:])
        self.assertIn("SMOOTHED:", ran.stdout)
        cli = self.classify(self.installed("usr/bin/arbolux-classify"), os.path.join(out, "c.tif"), "--algorithm", "rtrees", "--save-points",
                            "--smooth", "3")
        self.assertEqual(cli.returncode, 0, cli.stderr)
        for suffix in (".tif", "_smooth.tif", "_forest.yaml", "_train_points.shp", "_train_points.dbf"):
            self.assertEqual(md5(os.path.join(out, "q" + suffix)), md5(os.path.join(out, "c" + suffix)),
                             "qgis_process writes arbolux-classify's %s" % suffix)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--package-build", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
