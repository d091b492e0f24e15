# Installs like desktop software: the programs to bin, the catalogue to the
# program's data folder, the manual pages, and the documents a Debian package
# carries; then a Debian package of all that through CPack. The menu entry,
# the icons and the completions are installed where they are made.
include(GNUInstallDirs)

# The programs look for an installed catalogue at this path from their folder,
# so an installation works under any prefix.
file(RELATIVE_PATH HALDRIM_INSTALLED_DATA ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/haldrim)
target_compile_definitions(haldrim_army PUBLIC HALDRIM_INSTALLED_DATA="${HALDRIM_INSTALLED_DATA}")

set(installed_programs haldrim-cli)
if(TARGET haldrim)
  list(APPEND installed_programs haldrim)
endif()
install(TARGETS ${installed_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Stripped as Debian strips: without the compilers' names either.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program ${installed_programs})
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

set(package_files ${CMAKE_BINARY_DIR}/package)
if(TARGET haldrim)
  configure_file(${PROJECT_SOURCE_DIR}/data/haldrim.1.in ${package_files}/haldrim.1 @ONLY)
  haldrim_gzipped(${package_files}/haldrim.1 haldrim.1 window_manual)
endif()

# The copyright file in Debian's machine-readable form, its licence the
# legal notice that the About box shows.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/legal-notice.txt)
file(READ ${PROJECT_SOURCE_DIR}/data/legal-notice.txt notice)
string(REGEX REPLACE "\n+$" "" notice "${notice}")
string(REGEX REPLACE "\n\n" "\n.\n" notice "${notice}")
string(REGEX REPLACE "\n\n" "\n.\n" notice "${notice}")
string(REPLACE "\n" "\n " notice "${notice}")
set(HALDRIM_LICENCE_TEXT " ${notice}")
string(SUBSTRING "${HALDRIM_RELEASE_DATE}" 0 4 release_year)
set(HALDRIM_COPYRIGHT_YEARS ${HALDRIM_FIRST_YEAR})
if(NOT release_year STREQUAL HALDRIM_FIRST_YEAR)
  string(APPEND HALDRIM_COPYRIGHT_YEARS "-${release_year}")
endif()
configure_file(${PROJECT_SOURCE_DIR}/data/copyright.in ${package_files}/copyright @ONLY)

haldrim_gzipped(${HALDRIM_CHANGELOG} changelog changelog)
add_custom_target(haldrim_package_files ALL DEPENDS ${changelog} ${window_manual})

set(doc_folder ${CMAKE_INSTALL_DATADIR}/doc/haldrim)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${package_files}/copyright ${changelog} DESTINATION ${doc_folder})
if(TARGET haldrim)
  install(FILES ${window_manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/data/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME haldrim)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME haldrim)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${HALDRIM_DEVELOPERS}")
set(CPACK_PACKAGE_CONTACT "${HALDRIM_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Battle resolver for the game master of a d20 tabletop game")
# One line each, as Debian shows them: at most 80 columns.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Haldrim rates two armies by their units, discipline, equipment, armour,\n"
  "leadership, magic, experience and movement, and resolves their battles with\n"
  "a d20 for each side and tables of both sides' losses. It spreads the\n"
  "casualties over every unit, simulates a battle or a whole campaign many\n"
  "times, gives the exact odds of the next battle and the change that would\n"
  "help a side most, and saves armies as files for the next session.\n"
  "\n"
  "The package holds the window, haldrim, and haldrim-cli, which does the same\n"
  "from the command line and in scripts, with JSON output.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not games: those live in /usr/games with their pages in section 6, and
# haldrim-cli is a tool for scripts as much as the window is for the table.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The Qt runtime libraries, found from what the programs link.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt draws on X11 without it; on a Wayland desktop it draws natively.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
include(CPack)

if(HALDRIM_BUILD_TESTS)
  set(checks ${PROJECT_SOURCE_DIR}/tests/packaging)
  add_test(NAME InstalledTree COMMAND ${checks}/check-installed-tree.sh ${CMAKE_BINARY_DIR} ${HALDRIM_APP_ID}
                                      ${PROJECT_VERSION})
  set_tests_properties(InstalledTree PROPERTIES LABELS packaging TIMEOUT 120)
  if(TARGET haldrim)
    add_test(NAME WindowManualPage COMMAND ${checks}/check-manual-page.sh ${package_files}/haldrim.1
                                           $<TARGET_FILE:haldrim>)
    set_tests_properties(WindowManualPage PROPERTIES LABELS packaging TIMEOUT 60)
  endif()
endif()
