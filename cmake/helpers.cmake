# The functions every folder's targets are made with.

# A manual page: configured with the project's version from SOURCE and
# installed compressed (as Debian ships them) into the pages of SECTION in
# the language folder LANGUAGE ("" for the untranslated page).
function(kaltrin_manual_page source name section language)
    set(dir "${CMAKE_BINARY_DIR}/man/${language}")
    configure_file("${source}" "${dir}/${name}.${section}" @ONLY)
    add_custom_command(OUTPUT "${dir}/${name}.${section}.gz"
        COMMAND gzip -9n -c "${dir}/${name}.${section}" > "${dir}/${name}.${section}.gz"
        DEPENDS "${dir}/${name}.${section}" "${source}" VERBATIM)
    string(MAKE_C_IDENTIFIER "man_${language}_${name}" target)
    add_custom_target(${target} ALL DEPENDS "${dir}/${name}.${section}.gz")
    set(destination "${CMAKE_INSTALL_MANDIR}/${language}/man${section}")
    string(REPLACE "//" "/" destination "${destination}")
    install(FILES "${dir}/${name}.${section}.gz" DESTINATION "${destination}")
endfunction()

# The warnings and the strict Qt settings every target of ours is built with.
function(kaltrin_strict target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    # GCC 12 warns of an overlapping copy inside libstdc++'s operator+ of a
    # C string and a temporary std::string at -O3 (GCC bug 105329), where no
    # copy overlaps; GCC 13 no longer does.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
    if(KALTRIN_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    target_compile_definitions(${target} PRIVATE
        QT_DISABLE_DEPRECATED_BEFORE=0x060400 QT_NO_FOREACH QT_NO_CAST_FROM_ASCII)
endfunction()

# Puts a target's output in the run folder.
function(kaltrin_in_run_folder target)
    set_target_properties(${target} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY "${KALTRIN_RUN_DIR}" LIBRARY_OUTPUT_DIRECTORY "${KALTRIN_RUN_DIR}")
endfunction()

# nlohmann's JSON library (Debian: nlohmann-json3-dev), with which the tests
# and the fuzz target read kaltrin-code's answers, as the target
# nlohmann_json::nlohmann_json.
function(kaltrin_find_nlohmann_json)
    if(NOT TARGET nlohmann_json::nlohmann_json)
        find_package(nlohmann_json 3 REQUIRED)
    endif()
endfunction()

# GoogleTest built from its sources (Debian: googletest) for a target system
# that has no GoogleTest of its own (Windows, WebAssembly), as the targets
# gtest and gtest_main. THREADS OFF builds it for one thread.
function(kaltrin_gtest_from_source)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "THREADS" "")
    set(KALTRIN_GTEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest's sources (Debian: googletest)")
    if(NOT EXISTS "${KALTRIN_GTEST_SOURCE}/CMakeLists.txt")
        message(FATAL_ERROR "GoogleTest's sources not found in ${KALTRIN_GTEST_SOURCE} (Debian: googletest)")
    endif()
    if(arg_THREADS STREQUAL "OFF")
        set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    endif()
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory("${KALTRIN_GTEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
endfunction()

# On Windows, gives `target` its resources: version information from the
# project's version with `description`, and for a program its manifest (the
# one given third, else kaltrin.manifest) and
# the icon KALTRIN_WINDOWS_ICON (where it is set).
set(KALTRIN_WINDOWS_ICON "" CACHE FILEPATH "The icon of the Windows programs (scripts/windows makes it)")
function(kaltrin_windows_resources target description)
    if(NOT WIN32)
        return()
    endif()
    get_target_property(type ${target} TYPE)
    set(templates "${PROJECT_SOURCE_DIR}/packaging/windows")
    set(KALTRIN_RC_EXTRA "")
    if(type STREQUAL "EXECUTABLE")
        set(KALTRIN_RC_TYPE VFT_APP)
        set(KALTRIN_RC_NAME "${target}.exe")
        # A program may name a manifest of its own (the window's).
        set(manifest "${templates}/kaltrin.manifest")
        if(ARGC GREATER 2)
            set(manifest "${ARGV2}")
        endif()
        configure_file("${manifest}" "${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest" @ONLY)
        # 1 and 24: the manifest a process is created with, RT_MANIFEST.
        set(KALTRIN_RC_EXTRA "1 24 \"${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest\"")
        if(KALTRIN_WINDOWS_ICON)
            string(APPEND KALTRIN_RC_EXTRA "\n1 ICON \"${KALTRIN_WINDOWS_ICON}\"")
        endif()
    else()
        set(KALTRIN_RC_TYPE VFT_DLL)
        set(KALTRIN_RC_NAME "${target}.dll")
    endif()
    set(KALTRIN_RC_INTERNAL "${target}")
    set(KALTRIN_RC_DESCRIPTION "${description}")
    configure_file("${templates}/version_info.rc.in" "${CMAKE_CURRENT_BINARY_DIR}/${target}.rc" @ONLY)
    target_sources(${target} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/${target}.rc")
endfunction()
