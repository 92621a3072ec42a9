# The Windows build's tests run under Wine: every test program through
# run.sh (ctest's cross-compiling emulator), in one Wine prefix that a
# fixture prepares in the build folder.
set(plenora_wine_prefix ${CMAKE_BINARY_DIR}/wine-prefix)

# The folders Windows looks in for the DLLs: Qt's, and the MinGW runtime's.
set(plenora_wine_dll_dirs "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
foreach(runtime IN LISTS PLENORA_MINGW_RUNTIME)
    get_filename_component(runtime_dir "${runtime}" DIRECTORY)
    list(APPEND plenora_wine_dll_dirs "${runtime_dir}")
endforeach()
list(REMOVE_DUPLICATES plenora_wine_dll_dirs)
set(plenora_winepath "")
foreach(dir IN LISTS plenora_wine_dll_dirs)
    string(REPLACE "/" "\\" dos "${dir}")
    string(APPEND plenora_winepath "|Z:${dos}")
endforeach()
string(SUBSTRING "${plenora_winepath}" 1 -1 plenora_winepath)

# The faces the offscreen platform may use.
set(plenora_wine_fonts ${CMAKE_BINARY_DIR}/wine-fonts)
file(GLOB font_files /usr/share/fonts/truetype/liberation2/Liberation*.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf)
file(COPY ${font_files} DESTINATION ${plenora_wine_fonts})

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run.sh ${plenora_wine_prefix} "${plenora_winepath}"
    ${plenora_wine_fonts})

# After the tests are declared: each needs the prepared prefix.
function(plenora_wine_fixture)
    add_test(NAME wine_prefix COMMAND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/prepare-prefix.sh ${plenora_wine_prefix})
    set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 600)
    get_property(tests DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} PROPERTY TESTS)
    foreach(test IN LISTS tests)
        if(NOT test STREQUAL wine_prefix)
            set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED wine)
            # Wine starts slowly on a busy machine.
            set_property(TEST ${test} PROPERTY TIMEOUT 600)
        endif()
    endforeach()
endfunction()
