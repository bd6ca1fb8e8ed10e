# The project's one changelog, CHANGELOG (Debian's changelog format): its
# newest version must be the project's, and its entries become the
# metainfo's releases (KALTRIN_RELEASES_XML) and, compressed, the package's
# share/doc/kaltrin/changelog.gz.
set(changelog "${PROJECT_SOURCE_DIR}/CHANGELOG")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${changelog}")
file(STRINGS "${changelog}" lines)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(KALTRIN_RELEASES_XML "")
set(newest "")
set(items "")
set(item "")

macro(kaltrin_flush_item)
    if(NOT item STREQUAL "")
        string(REPLACE "&" "&amp;" item "${item}")
        string(REPLACE "<" "&lt;" item "${item}")
        string(REPLACE ">" "&gt;" item "${item}")
        string(APPEND items "          <li>${item}</li>\n")
        set(item "")
    endif()
endmacro()

foreach(line IN LISTS lines)
    if(line MATCHES "^kaltrin \\(([^)]+)\\)")
        set(version "${CMAKE_MATCH_1}")
        if(newest STREQUAL "")
            set(newest "${version}")
        endif()
    elseif(line MATCHES "^  \\* (.*)$")
        kaltrin_flush_item()
        set(item "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^    (.*)$")
        string(APPEND item " ${CMAKE_MATCH_1}")
    elseif(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9])")
        kaltrin_flush_item()
        list(FIND months "${CMAKE_MATCH_2}" month)
        math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
        string(LENGTH "${month}" width)
        if(width EQUAL 1)
            set(month "0${month}")
        endif()
        set(day "${CMAKE_MATCH_1}")
        string(LENGTH "${day}" width)
        if(width EQUAL 1)
            set(day "0${day}")
        endif()
        string(APPEND KALTRIN_RELEASES_XML
            "    <release version=\"${version}\" date=\"${CMAKE_MATCH_3}-${month}-${day}\">\n"
            "      <description>\n        <ul>\n${items}        </ul>\n      </description>\n    </release>\n")
        set(items "")
    endif()
endforeach()
string(STRIP "${KALTRIN_RELEASES_XML}" KALTRIN_RELEASES_XML)

if(NOT newest STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "CHANGELOG's newest entry is ${newest}, the project's version ${PROJECT_VERSION}: "
                        "add an entry for the new version")
endif()

add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/packaging/changelog.gz"
    COMMAND gzip -9n -c "${changelog}" > "${CMAKE_BINARY_DIR}/packaging/changelog.gz"
    DEPENDS "${changelog}" VERBATIM)
add_custom_target(kaltrin_changelog ALL DEPENDS "${CMAKE_BINARY_DIR}/packaging/changelog.gz")
install(FILES "${CMAKE_BINARY_DIR}/packaging/changelog.gz" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/kaltrin")
# The licence of every file, machine-readable: the file REUSE reads.
install(FILES "${PROJECT_SOURCE_DIR}/.reuse/dep5" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/kaltrin" RENAME copyright)
