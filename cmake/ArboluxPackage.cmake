# The Debian package arbolux_VERSION_amd64.deb, made by cpack -G DEB from a build configured with
# -DCMAKE_INSTALL_PREFIX=/usr (scripts/package.sh does both). Depends is computed by dpkg-shlibdeps
# from the binaries; QGIS's libraries carry their exact version in their names
# (libqgis-core3.22.16), so the package runs on the QGIS it was built against and says so.

set(ARBOLUX_PACKAGE_MAINTAINER "Arbolux contributors <arbolux@users.noreply.invalid>" CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME arbolux)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT ${ARBOLUX_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ARBOLUX_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# arbolux-dask is a Python program; the Python plug-in for qgis_process needs QGIS's Python.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "python3")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qgis, python3-qgis, python3-distributed")
set(CPACK_DEBIAN_PACKAGE_ENHANCES "qgis")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "QGIS plug-in classifying rasters with a decision tree or a random forest")
# The extended description below the summary; cpack indents its lines and turns empty ones into
# " .". No double quotes: they do not survive into CPackConfig.cmake.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Arbolux classifies raster imagery with a decision tree or a random forest
trained on vector layers marking where a class is present and where it is
absent, and writes a one-band 8-bit GeoTIFF of the predictions, the model,
an accuracy report and, on request, a generalised map, a presence
probability map and the training points.

This package holds the QGIS plug-in (Plugins > Arbolux and the Processing
provider Arbolux), a Python plug-in that brings the same Processing
algorithms into qgis_process, the command line arbolux-classify, the Dask
driver arbolux-dask for large mosaics (which needs python3-distributed),
their manual pages and the translations into German, Spanish, French and
Brazilian Portuguese.

Built for QGIS ${QGIS_VERSION}: it needs exactly that version's libraries.")

# Debian's own files: the copyright in its machine-readable form and a changelog entry for this
# build, named as a native package's (the project's own CHANGELOG.md goes beside them).
# The date is the build's, or SOURCE_DATE_EPOCH's when set (reproducible builds).
string(TIMESTAMP ARBOLUX_PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
find_program(ARBOLUX_GZIP gzip)
if(ARBOLUX_GZIP)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/debian/changelog.gz
    COMMAND ${ARBOLUX_GZIP} -9nkf ${CMAKE_BINARY_DIR}/debian/changelog
    DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog
    VERBATIM)
  add_custom_target(arbolux_debian_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.gz)
  install(FILES ${CMAKE_BINARY_DIR}/debian/changelog.gz DESTINATION ${ARBOLUX_DOC_DIR})
endif()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright DESTINATION ${ARBOLUX_DOC_DIR})

include(CPack)
