# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
# The Windows programs of a cross build run under Wine: ctest starts each test
# program through the emulator below, in a Wine prefix of this build folder's
# own, headless and quiet. The fixture "wine" (tests wine_start and wine_stop)
# makes the prefix and keeps one Wine server, with the prefix's services, up
# from the first test program to the last: otherwise each program starts them
# anew, a second or more apiece. Each folder of tests requires it
# (talvex_tests_need_emulator, cmake/TalvexTestPrograms.cmake).
find_program(TALVEX_WINE NAMES wine wine64)
if(NOT TALVEX_WINE)
  message(STATUS "No Wine found: the Windows programs are built, not run")
  return()
endif()

set(TALVEX_WINE_ENVIRONMENT
    WINEPREFIX=${CMAKE_BINARY_DIR}/wine
    WINEDEBUG=-all                     # no debugging channels in the tests' output
    WINEDLLOVERRIDES=mscoree,mshtml=   # making the prefix offers no Mono or Gecko to install
    DISPLAY=)                          # and opens no window, whatever display the caller has
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env ${TALVEX_WINE_ENVIRONMENT} ${TALVEX_WINE})

if(TALVEX_BUILD_TESTS)
  find_program(TALVEX_WINESERVER wineserver REQUIRED)
  find_program(TALVEX_WINEBOOT wineboot REQUIRED)
  set(fixture ${CMAKE_CURRENT_LIST_DIR}/wine-fixture.sh)
  add_test(NAME wine_start COMMAND sh ${fixture} start ${TALVEX_WINESERVER} ${TALVEX_WINEBOOT})
  add_test(NAME wine_stop COMMAND sh ${fixture} stop ${TALVEX_WINESERVER})
  set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine)
  set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine)
  set_tests_properties(wine_start wine_stop PROPERTIES ENVIRONMENT "${TALVEX_WINE_ENVIRONMENT}")
  set(TALVEX_EMULATOR_FIXTURE wine)
endif()
