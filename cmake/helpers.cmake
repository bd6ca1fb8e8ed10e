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
