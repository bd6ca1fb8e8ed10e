# The Debian package CPack makes (cpack -G DEB in the build folder).

# Binaries stripped as Debian ships them, the compiler's notes (.comment)
# too; the debug information stays in the build.
if(CMAKE_STRIP)
    set(KALTRIN_STRIP "${CMAKE_STRIP}")
    configure_file(packaging/strip-for-package.in "${CMAKE_BINARY_DIR}/packaging/strip-for-package" @ONLY
                   FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                    WORLD_EXECUTE)
    set(CMAKE_STRIP "${CMAKE_BINARY_DIR}/packaging/strip-for-package")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kaltrin)
set(CPACK_PACKAGE_VENDOR "The Kaltrin developers")
set(CPACK_PACKAGE_CONTACT "The Kaltrin developers <${KALTRIN_AUTHOR_MAIL}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KALTRIN_HOMEPAGE}")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "resistor colour code reader")
set(CPACK_PACKAGE_DESCRIPTION
    "Kaltrin reads the colour code of resistors (IEC 60062). Pick how many
bands a resistor carries (four, five or six) and the colour of each band;
the window shows the nominal value, the tolerance and the temperature
coefficient, and paints the bands onto a picture of the resistor. Its
interface is in Russian.
The command kaltrin-code reads and writes the colour code from a terminal,
both reading directions, and tells whether a value belongs to the E-series
of IEC 60063.")
# The libraries' packages come from dpkg-shlibdeps; the fonts the layouts ask
# for and Qt's Russian texts are no linked libraries, so they are named here.
# The information command hands the document to xdg-open, which needs a
# program that reads Word documents.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(KALTRIN_BUILD_WINDOW)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
    # xdg-open opens the document and links; the Wayland plugin lets the
    # window run natively on a Wayland desktop rather than through XWayland.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland")
    set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libreoffice-writer | abiword")
endif()
# Without dpkg-shlibdeps the package would lack its library dependencies.
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_SOURCE_DIR}/packaging/cpack_checks.cmake")
include(CPack)
