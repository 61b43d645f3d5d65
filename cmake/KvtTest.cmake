# kvt_add_test(<name> SOURCES <files...> LIBS <targets...> [UNREGISTERED])
# One test executable per area; every test runs with the shared test main,
# which sets up the fonts and the application object. An UNREGISTERED
# program is built only; its area registers the runs it needs itself.
#
# Each test process runs headless, reaches devices on this machine only and
# gets a temporary program folder of its own (the test main makes one when
# KVT_HOME is unset, and ctest unsets whatever the caller's shell holds).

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

function(kvt_add_test name)
    cmake_parse_arguments(ARG "UNREGISTERED" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE kvt_testsupport ${ARG_LIBS})
    if(TARGET kvt_tsan_qtmutex)
        target_sources(${name} PRIVATE $<TARGET_OBJECTS:kvt_tsan_qtmutex>)
    endif()
    target_compile_definitions(${name} PRIVATE KVT_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures")
    target_compile_options(${name} PRIVATE -include ${CMAKE_SOURCE_DIR}/tests/support/QtPrinters.h)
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
    if(KVT_SANITIZE)
        # A sanitized process takes long to start, so each program runs whole
        # as one test instead of once per test case; a whole program may take
        # longer than ctest's default bound on a small machine.
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "${KVT_TEST_ENVIRONMENT}"
            ENVIRONMENT_MODIFICATION "KVT_HOME=unset:"
            TIMEOUT 3600)
        return()
    endif()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)

    # The discovered tests are known only when ctest reads the list made at
    # build time, so their environment is set in a file ctest reads after it.
    set(environment_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
    file(WRITE ${environment_file}
        "if(${name}_TESTS)\n"
        "    set_tests_properties(\${${name}_TESTS} PROPERTIES\n"
        "        ENVIRONMENT \"${KVT_TEST_ENVIRONMENT}\"\n"
        "        ENVIRONMENT_MODIFICATION \"KVT_HOME=unset:\")\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment_file})
endfunction()
