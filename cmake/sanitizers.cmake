# The sanitizers: AddressSanitizer and UndefinedBehaviorSanitizer for the test
# build (KALTRIN_SANITIZE), and with libFuzzer for the fuzz targets
# (KALTRIN_FUZZ, clang only).
if(KALTRIN_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "KALTRIN_FUZZ needs clang, whose libFuzzer the targets link; "
                            "${CMAKE_CXX_COMPILER_ID} was found. Configure with -DCMAKE_CXX_COMPILER=clang++.")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
elseif(KALTRIN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
