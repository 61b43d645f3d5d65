# kvt_add_test(<name> SOURCES <files...> LIBS <targets...> [UNREGISTERED])
# One test executable per area; every test runs with the shared test main,
# which sets up the fonts and the application object. An UNREGISTERED
# program is built only; its area registers the runs it needs itself.
#
# ctest runs a test program in shards of about KVT_TEST_CASES_PER_SHARD test
# cases, each shard a process of its own (GoogleTest's GTEST_TOTAL_SHARDS and
# GTEST_SHARD_INDEX): a process per case spent most of the run starting
# processes, a process per program left the long programs to one processor
# each. The tests are named <program>.<shard>/<shards>; GoogleTest names each
# failed case at the end of its output, and
# `bin/<program> --gtest_filter=<Suite.Case>` runs one case alone.
#
# Each test process runs headless, reaches devices on this machine only and
# gets a temporary folder of its own, with a program folder in it (the test
# main makes both, the program folder when KVT_HOME is unset, and ctest
# unsets whatever the caller's shell holds). The process points TMPDIR there,
# so whatever it and the programs it starts leave goes with it when every
# case passes; a failed run keeps the folder and names it.

set(KVT_TEST_ENVIRONMENT
    QT_QPA_PLATFORM=offscreen
    FERROVANE_DEVICE_HOST=127.0.0.1)

# Under the address sanitizer, LeakSanitizer skips what the system's own
# libraries keep until exit; the thread sanitizer leaves out the handover of
# queued events inside the system's Qt, which it cannot see.
if(KVT_SANITIZE AND KVT_SANITIZER STREQUAL "thread")
    list(APPEND KVT_TEST_ENVIRONMENT
        TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/tsan-suppressions.txt:print_suppressions=0)
elseif(KVT_SANITIZE)
    list(APPEND KVT_TEST_ENVIRONMENT
        LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/lsan-suppressions.txt:print_suppressions=0
        UBSAN_OPTIONS=print_stacktrace=1)
endif()

set(KVT_TEST_CASES_PER_SHARD 20)
# A test process that hangs fails under its own name after this many seconds
# instead of holding the whole run: a shard takes well under a minute even
# sanitized on a busy two-processor machine.
set(KVT_TEST_PROCESS_TIMEOUT 900)

# Counts the program's test cases after each build of it and lets ctest read
# its shards from there.
function(kvt_run_test_program name)
    set(count_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_cases.txt)
    add_custom_command(TARGET ${name} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E env --unset=KVT_HOME ${KVT_TEST_ENVIRONMENT}
                ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:${name}> -D OUTPUT=${count_file}
                -P ${CMAKE_SOURCE_DIR}/cmake/KvtTestCount.cmake
        BYPRODUCTS ${count_file}
        VERBATIM)
    set(program $<TARGET_FILE:${name}>)
    file(READ ${CMAKE_SOURCE_DIR}/cmake/KvtTestShards.cmake.in template)
    string(CONFIGURE "${template}" content @ONLY)
    set(shards_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_shards.cmake)
    file(GENERATE OUTPUT ${shards_file} CONTENT "${content}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${shards_file})
endfunction()

function(kvt_add_test name)
    cmake_parse_arguments(ARG "UNREGISTERED" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE kvt_testsupport ${ARG_LIBS})
    if(TARGET kvt_tsan_qtmutex)
        target_sources(${name} PRIVATE $<TARGET_OBJECTS:kvt_tsan_qtmutex>)
    endif()
    target_compile_definitions(${name} PRIVATE KVT_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures")
    # The code under test keeps the build type's optimisation; the cases
    # themselves gain nothing from -O2 but a third more compile time.
    target_compile_options(${name} PRIVATE $<$<CONFIG:Release,RelWithDebInfo>:-O1>)
    kvt_precompile_headers(${name} KVT_TEST_PCH ${KVT_TEST_PRECOMPILED_HEADERS})
    if(KVT_SANITIZE AND name IN_LIST KVT_RELEASE_ONLY_TESTS)
        # Defined, so the area's own settings for it still apply, but neither
        # built nor run.
        set_property(TARGET ${name} PROPERTY EXCLUDE_FROM_ALL TRUE)
        return()
    endif()
    if(ARG_UNREGISTERED)
        return()
    endif()
    kvt_run_test_program(${name})
endfunction()
