# The Windows layouts, as install components:
#
#   portable   the zip: Plenora.exe with the Qt and MinGW runtime DLLs beside
#              it and the plugins below, so the settings file stays beside it.
#   installed  the installer's: bin\Plenora.exe with the same files, and the
#              metainfo under share\, which marks the layout as installed, so
#              the program keeps its settings in the user's application-data
#              folder even where it may write its own (an administrator, Wine).
set(qt_bin_dir "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
set(qt_plugin_dir "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}")
set(qt_dlls ${qt_bin_dir}/Qt6Core.dll ${qt_bin_dir}/Qt6Gui.dll ${qt_bin_dir}/Qt6Widgets.dll)

foreach(layout portable installed)
    if(layout STREQUAL portable)
        set(dir .)
    else()
        set(dir bin)
        install(TARGETS Plenora RUNTIME DESTINATION bin COMPONENT installed EXCLUDE_FROM_ALL)
        install(FILES ${metainfo} DESTINATION share/metainfo COMPONENT installed EXCLUDE_FROM_ALL)
    endif()
    set(only_asked)
    if(layout STREQUAL installed)
        set(only_asked EXCLUDE_FROM_ALL)
    endif()
    install(FILES qt.conf ${qt_dlls} ${PLENORA_MINGW_RUNTIME} DESTINATION ${dir} COMPONENT ${layout} ${only_asked})
    install(FILES ${qt_translations} DESTINATION ${dir}/translations COMPONENT ${layout} ${only_asked})
    install(FILES ${qt_plugin_dir}/platforms/qwindows.dll DESTINATION ${dir}/plugins/platforms
            COMPONENT ${layout} ${only_asked})
    install(FILES ${qt_plugin_dir}/imageformats/qgif.dll ${qt_plugin_dir}/imageformats/qico.dll
            DESTINATION ${dir}/plugins/imageformats COMPONENT ${layout} ${only_asked})
    # Debian's runtime DLLs and the Qt build keep their symbol tables, which
    # nobody running the program needs: the packages carry them stripped, at
    # a third of the size.
    install(CODE "
        file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${dir}/*.dll\")
        foreach(dll IN LISTS dlls)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${dll}\" COMMAND_ERROR_IS_FATAL ANY)
        endforeach()" COMPONENT ${layout} ${only_asked})
endforeach()

# The installer: into Program Files, a Start-menu entry with the program's
# icon, an uninstaller that removes all it installed.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Plenora)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Plenora)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# A 64-bit installer for the 64-bit program (and Unicode throughout).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_PACKAGE_NAME Plenora)
set(CPACK_NSIS_DISPLAY_NAME Plenora)
set(CPACK_PACKAGE_EXECUTABLES Plenora Plenora)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY bin)
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\Plenora.exe")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/assets/plenora.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/assets/plenora.ico)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_URL_INFO_ABOUT https://kestrova.example.com/)
