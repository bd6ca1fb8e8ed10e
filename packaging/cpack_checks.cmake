# Read by cpack before it builds a package: a .deb is built only with
# dpkg-shlibdeps at hand, which gives its dependencies on the libraries the
# binaries link; without it CPack would quietly leave them out.
if(CPACK_GENERATOR STREQUAL "DEB")
    find_program(KALTRIN_DPKG_SHLIBDEPS dpkg-shlibdeps)
    if(NOT KALTRIN_DPKG_SHLIBDEPS)
        message(FATAL_ERROR "dpkg-shlibdeps is missing (Debian: apt install dpkg-dev): "
                            "without it the package would not depend on the libraries it needs")
    endif()
endif()
