"""Registers the C++ plug-in's Processing provider "arbolux" when qgis_process starts the plug-in.

The desktop calls initGui() and never initProcessing(); there the C++ plug-in registers the provider
itself, so this plug-in adds nothing and the desktop keeps one provider. qgis_process calls
initProcessing(), which loads libarbolux.so into the process and calls its exported
arboluxAddProcessingProvider(): the same algorithms, ids and outputs as in the desktop.
"""

import ctypes
import os

from qgis.core import QgsApplication

from .location import LIBRARY

PROVIDER_ID = "arbolux"


def library_path():
    """libarbolux.so, where the install (or the build tree) put it relative to this folder; a
    plug-in folder linked into a QGIS profile still finds it through the link."""
    here = os.path.dirname(os.path.realpath(__file__))
    return os.path.normpath(os.path.join(here, LIBRARY))


class ArboluxProcessingPlugin:
    def __init__(self, iface):
        self.iface = iface
        self.added = False

    def initGui(self):  # noqa: N802 - the name QGIS calls
        """The desktop: the C++ plug-in registers the provider."""

    def initProcessing(self):  # noqa: N802 - the name QGIS calls
        registry = QgsApplication.processingRegistry()
        if registry.providerById(PROVIDER_ID) is not None:
            return
        path = library_path()
        try:
            library = ctypes.CDLL(path)
        except OSError as error:
            raise RuntimeError("Arbolux: cannot load %s (%s); is the arbolux package installed?" % (path, error)) from error
        add = library.arboluxAddProcessingProvider
        add.restype = ctypes.c_bool
        add.argtypes = []
        self.added = add()
        if not self.added:
            raise RuntimeError("Arbolux: %s did not register the Processing provider \"%s\"" % (path, PROVIDER_ID))

    def unload(self):
        if self.added:
            QgsApplication.processingRegistry().removeProvider(PROVIDER_ID)
            self.added = False
