# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
# Test programs are compiled without optimisation. Every run of the suite
# builds them (the rules tests four times over) while their own code runs for
# moments: optimising them took about a third of a build. The code they test
# keeps the build's optimisation, as shipped; the benchmarks are no test
# programs.
set(TALVEX_TEST_COMPILE_OPTIONS
    $<$<AND:$<CXX_COMPILER_ID:GNU,Clang>,$<CONFIG:Release,RelWithDebInfo>>:-O0>)
