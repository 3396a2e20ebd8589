"""Arbolux's Processing algorithms in qgis_process.

qgis_process loads Processing providers from Python plug-ins only; this one registers the provider
of the C++ plug-in library (libarbolux.so), so that qgis_process, and R's qgisprocess through it,
run arbolux:classify, arbolux:applymodel and arbolux:generalise exactly as the desktop does.
"""


def classFactory(iface):  # noqa: N802 - the name QGIS calls
    from .provider import ArboluxProcessingPlugin

    return ArboluxProcessingPlugin(iface)
