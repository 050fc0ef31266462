"""The Python module `nonet` for pip: CMake builds python/CMakeLists.txt's target (the module
over the engine, with the project's own flags) for the Python that runs this, and setuptools
packs what it made. The version is the CMake project's. Set CMAKE_BUILD_PARALLEL_LEVEL to
choose the compile jobs (default: one per core)."""
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

SOURCE = Path(__file__).resolve().parent


def project_version():
    text = (SOURCE / "CMakeLists.txt").read_text(encoding="utf-8")
    return re.search(r"project\(nonet VERSION ([0-9.]+)", text).group(1)


class BuildWithCMake(build_ext):
    """Configures the project without its command line (no cairo or nlohmann-json needed) and
    builds the target nonet_python into the place setuptools packs from."""

    def build_extension(self, ext):
        build = Path(self.build_temp).resolve() / "cmake"
        subprocess.run(
            [
                "cmake", "-S", str(SOURCE), "-B", str(build),
                "-DCMAKE_BUILD_TYPE=Release", "-DBUILD_TESTING=OFF", "-DNONET_COMMAND_LINE=OFF",
                f"-DPython_EXECUTABLE={sys.executable}",
            ],
            check=True,
        )
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or str(os.cpu_count() or 1)
        subprocess.run(["cmake", "--build", str(build), "--target", "nonet_python", "-j", jobs], check=True)
        built = sorted((build / "python").glob("nonet.*.so")) or sorted((build / "python").glob("nonet*.so"))
        if not built:
            sys.exit(f"setup.py: CMake made no module in {build / 'python'}")
        target = Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built[0], target)


setup(
    version=project_version(),
    packages=[],  # the module alone: no package folders to find among the project's
    ext_modules=[Extension("nonet", sources=[])],
    cmdclass={"build_ext": BuildWithCMake},
    # setuptools' own build folder, apart from the CMake build folders of the project's README.
    options={"build": {"build_base": "build/python-package"}},
    zip_safe=False,
)
