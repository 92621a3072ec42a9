# Read by cpack for each generator: the Debian package holds the system
# layout under /usr, the Windows installer the installed layout, the archives
# the portable folder.
list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 plenora_build_dir)
if(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_INSTALL_CMAKE_PROJECTS "${plenora_build_dir};Plenora;system;/")
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_STRIP_FILES ON)
elseif(CPACK_GENERATOR STREQUAL "NSIS")
    # The installer holds the installed layout (packaging/windows.cmake).
    set(CPACK_INSTALL_CMAKE_PROJECTS "${plenora_build_dir};Plenora;installed;/")
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
    set(CPACK_STRIP_FILES ON)
else()
    set(CPACK_INSTALL_CMAKE_PROJECTS "${plenora_build_dir};Plenora;portable;/")
    if(CPACK_GENERATOR STREQUAL "ZIP")
        set(CPACK_STRIP_FILES ON)
    endif()
endif()
