function(hexpop_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
    # GCC 12 reports false hits inside std::string's inlined copies at -O2 and above
    # (restrict, array bounds, string overflow); the sanitizer builds still check the real thing.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-restrict
            $<$<CONFIG:Release>:-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread>)
    endif()
    if(HEXPOP_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
