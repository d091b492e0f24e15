# Installs like desktop software: the programs to bin, the catalogue to the
# program's data folder, the icon and the menu entry where desktops look, and
# a Debian package of all that through CPack.
include(GNUInstallDirs)

# The programs look for an installed catalogue at this path from their folder,
# so an installation works under any prefix.
file(RELATIVE_PATH HALDRIM_INSTALLED_DATA ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/haldrim)
target_compile_definitions(haldrim_army PUBLIC HALDRIM_INSTALLED_DATA="${HALDRIM_INSTALLED_DATA}")

install(TARGETS haldrim-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET haldrim)
  install(TARGETS haldrim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/data/haldrim.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
set(icon_theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${PROJECT_SOURCE_DIR}/data/haldrim.svg DESTINATION ${icon_theme}/scalable/apps)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/haldrim-${size}.png
          DESTINATION ${icon_theme}/${size}x${size}/apps RENAME haldrim.png)
endforeach()
set(doc_folder ${CMAKE_INSTALL_DATADIR}/doc/haldrim)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${doc_folder})
install(FILES ${PROJECT_SOURCE_DIR}/data/legal-notice.txt DESTINATION ${doc_folder} RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME haldrim)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Haldrim developers")
set(CPACK_PACKAGE_CONTACT "The Haldrim developers <haldrim@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Battle resolver for the game master of a d20 tabletop game")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Haldrim rates two armies by their units, training, equipment, leadership and magic, "
  "resolves their battles with d20 rolls, shows each unit's losses and simulates a battle many times.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The Qt runtime libraries, found from what the programs link.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
