# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
# Test programs are compiled without optimisation. Every run of the suite
# builds them (the rules tests four times over) while their own code runs for
# moments: optimising them took about a third of a build. The code they test
# keeps the build's optimisation, as shipped; the benchmarks are no test
# programs.
set(TALVEX_TEST_COMPILE_OPTIONS
    $<$<AND:$<CXX_COMPILER_ID:GNU,Clang>,$<CONFIG:Release,RelWithDebInfo>>:-O0>)

# Where the emulator that runs a cross build's test programs needs a fixture
# up first (Wine's server and prefix, cmake/TalvexWine.cmake), every test of
# the calling folder requires it. Called once a folder has added its tests.
function(talvex_tests_need_emulator)
  if(NOT TALVEX_EMULATOR_FIXTURE)
    return()
  endif()
  get_property(tests DIRECTORY PROPERTY TESTS)
  if(tests)
    set_property(TEST ${tests} APPEND PROPERTY FIXTURES_REQUIRED ${TALVEX_EMULATOR_FIXTURE})
  endif()
endfunction()
