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
set(CPACK_NSIS_PACKAGE_NAME Plenora)
set(CPACK_NSIS_DISPLAY_NAME Plenora)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/assets/plenora.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/assets/plenora.ico)
set(CPACK_NSIS_URL_INFO_ABOUT https://kestrova.example.com/)
# Our own script (packaging/nsis/NSIS.template.in), found by cpack on the
# module path: the pages and the Start-menu entry in the user's language, an
# update that keeps the user's settings, the full installed-programs entry.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/nsis)

# The installer's languages: for English and each shipped language, NSIS's
# name for it (its pages come translated with NSIS) and the name of the
# uninstaller's Start-menu entry. The program entry's description is the
# desktop entry's Comment in that language.
set(installer_en English "Uninstall Plenora")
set(installer_ar Arabic "إلغاء تثبيت Plenora")
set(installer_de German "Plenora deinstallieren")
set(installer_es Spanish "Desinstalar Plenora")
set(installer_fr French "Désinstaller Plenora")
set(installer_it Italian "Disinstalla Plenora")
set(installer_ja Japanese "Plenora のアンインストール")
set(installer_ko Korean "Plenora 제거")
set(installer_nl Dutch "Plenora verwijderen")
set(installer_pl Polish "Odinstaluj Plenora")
set(installer_pt_BR PortugueseBR "Desinstalar o Plenora")
set(installer_ru Russian "Удалить Plenora")
set(installer_tr Turkish "Plenora'yı kaldır")
set(installer_uk Ukrainian "Видалити Plenora")
set(installer_zh_CN SimpChinese "卸载 Plenora")

file(STRINGS ${desktop_entry} comments ENCODING UTF-8 REGEX "^Comment(\\[[A-Za-z_]+\\])?=")
set(languages_nsh "")
set(strings_nsh "")
set(delete_links_nsh "!macro DeleteUninstallLinks FOLDER\n")
foreach(language en ${PLENORA_LANGUAGES})
    if(NOT DEFINED installer_${language})
        message(FATAL_ERROR "packaging/windows.cmake: the installer has no words for the language '${language}'")
    endif()
    list(GET installer_${language} 0 nsis_name)
    list(GET installer_${language} 1 uninstall_link)
    if(language STREQUAL "en")
        set(key "Comment=")
    else()
        set(key "Comment[${language}]=")
    endif()
    set(description "")
    foreach(line IN LISTS comments)
        string(FIND "${line}" "${key}" at)
        if(at EQUAL 0)
            string(LENGTH "${key}" skip)
            string(SUBSTRING "${line}" ${skip} -1 description)
        endif()
    endforeach()
    if(description STREQUAL "")
        message(FATAL_ERROR "${desktop_entry} has no ${key}, the installer's description in '${language}'")
    endif()
    # NSIS strings: $ and " escaped.
    foreach(text description uninstall_link)
        string(REPLACE "$" "$$" ${text} "${${text}}")
        string(REPLACE "\"" "$\\\"" ${text} "${${text}}")
    endforeach()
    string(TOUPPER ${nsis_name} lang_id)
    string(APPEND languages_nsh "!insertmacro MUI_LANGUAGE \"${nsis_name}\"\n")
    string(APPEND strings_nsh "LangString PlenoraDescription \${LANG_${lang_id}} \"${description}\"\n"
           "LangString UninstallLink \${LANG_${lang_id}} \"${uninstall_link}\"\n")
    string(APPEND delete_links_nsh "  Delete \"\${FOLDER}\\${uninstall_link}.lnk\"\n")
endforeach()
string(APPEND delete_links_nsh "!macroend\n")
set(CPACK_PLENORA_INSTALLER_LANGUAGES ${CMAKE_CURRENT_BINARY_DIR}/installer_languages.nsh)
file(WRITE ${CPACK_PLENORA_INSTALLER_LANGUAGES} "${languages_nsh}${strings_nsh}${delete_links_nsh}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${desktop_entry})
