# The MinGW runtime DLLs a program built by this compiler loads: shipped
# beside it, and on the DLL path of the tests under Wine.
set(PLENORA_MINGW_RUNTIME "")
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtime_path}" OR NOT EXISTS "${runtime_path}")
        # Debian keeps the thread library with the target's other libraries.
        unset(runtime_path)
        find_file(runtime_path ${runtime} PATHS /usr/x86_64-w64-mingw32/lib NO_CACHE NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    endif()
    list(APPEND PLENORA_MINGW_RUNTIME "${runtime_path}")
endforeach()
