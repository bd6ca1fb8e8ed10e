# Hardening as Debian builds packages: dpkg-buildflags with hardening=+all
# (fortified functions, stack protector and clash protection, control-flow
# protection, full RELRO with immediate binding), and position-independent
# executables. Not with the sanitizers, whose runtime stands in for the
# fortified functions. Linux builds only: the flags are Debian's for ELF.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
if(KALTRIN_HARDENING AND NOT KALTRIN_SANITIZE AND NOT KALTRIN_FUZZ AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    find_program(KALTRIN_DPKG_BUILDFLAGS dpkg-buildflags)
    if(KALTRIN_DPKG_BUILDFLAGS)
        foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
            execute_process(COMMAND "${CMAKE_COMMAND}" -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                                    "${KALTRIN_DPKG_BUILDFLAGS}" --get ${kind}
                            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
            separate_arguments(flags UNIX_COMMAND "${flags}")
            foreach(flag IN LISTS flags)
                if(flag MATCHES "^-D_FORTIFY_SOURCE=")
                    # Fortifying needs the optimiser.
                    add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${flag}>")
                elseif(flag MATCHES "^(-fstack-protector|-fstack-clash-protection|-fcf-protection|-Wformat|-Werror=format-security)")
                    add_compile_options("${flag}")
                elseif(flag MATCHES "^-Wl,-z,")
                    add_link_options("${flag}")
                endif()
            endforeach()
        endforeach()
    else()
        message(STATUS "dpkg-buildflags (Debian: dpkg-dev) not found: built without Debian's hardening flags")
    endif()
endif()
