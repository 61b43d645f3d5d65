# kvt_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One test executable per area; every test runs with the shared test main,
# which sets up the fonts and the application object.
#
# Each test process runs headless, reaches devices on this machine only and
# gets a temporary program folder of its own (the test main makes one when
# KVT_HOME is unset, and ctest unsets whatever the caller's shell holds).

# LeakSanitizer reports what the system's own libraries keep until exit.
set(KVT_LSAN_SUPPRESSIONS ${CMAKE_SOURCE_DIR}/tests/support/lsan-suppressions.txt)
set(KVT_TEST_ENVIRONMENT
    QT_QPA_PLATFORM=offscreen
    FERROVANE_DEVICE_HOST=127.0.0.1
    LSAN_OPTIONS=suppressions=${KVT_LSAN_SUPPRESSIONS}:print_suppressions=0
    UBSAN_OPTIONS=print_stacktrace=1)
# The properties reach ctest through a generated script, so the list's
# separators must survive one more round of parsing.
string(REPLACE ";" "\\;" KVT_TEST_ENVIRONMENT "${KVT_TEST_ENVIRONMENT}")

function(kvt_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE kvt_testsupport ${ARG_LIBS})
    target_compile_definitions(${name} PRIVATE KVT_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures")
    target_compile_options(${name} PRIVATE -include ${CMAKE_SOURCE_DIR}/tests/support/QtPrinters.h)
    kvt_precompile_headers(${name} KVT_TEST_PCH ${KVT_TEST_PRECOMPILED_HEADERS})
    gtest_discover_tests(${name}
        DISCOVERY_TIMEOUT 60
        PROPERTIES
            ENVIRONMENT "${KVT_TEST_ENVIRONMENT}"
            ENVIRONMENT_MODIFICATION "KVT_HOME=unset:")
endfunction()
