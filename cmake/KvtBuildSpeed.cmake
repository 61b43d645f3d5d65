# Keeps a clean build of both programs and all tests short on a small CI
# machine: ccache reuses objects across builds and folders, and the headers
# nearly every source includes are compiled once per family of targets.

if(KVT_USE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(KVT_CCACHE ccache)
    if(KVT_CCACHE)
        # Without this sloppiness ccache compiles every source that uses a
        # precompiled header itself, uncached.
        set(CMAKE_CXX_COMPILER_LAUNCHER
            ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
            ${KVT_CCACHE})
    endif()
endif()

# A clean build compiles each library's sources in batches, one compiler run
# a batch: most of a source's compile time goes to the headers it shares with
# its neighbours. CI builds from clean and turns it on; a developer's
# rebuild of one source would recompile its whole batch, so it is off by
# default. Only the shared libraries are batched: the programs' and the test
# programs' sources share names a batch would clash on.
option(KVT_UNITY_BUILD "Compile the shared libraries' sources in batches (for clean builds such as CI's)" OFF)
function(kvt_unity_build target)
    if(KVT_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
    endif()
endfunction()

# Qt headers most of the shared code includes.
set(KVT_QT_PRECOMPILED_HEADERS
    <QByteArray>
    <QDateTime>
    <QDebug>
    <QDir>
    <QDomDocument>
    <QDomElement>
    <QFile>
    <QFileInfo>
    <QList>
    <QMap>
    <QMutex>
    <QObject>
    <QPainter>
    <QSqlDatabase>
    <QSqlQuery>
    <QString>
    <QStringList>
    <QThread>
    <QTimer>
    <QVariant>
    <QVector>
    <QWidget>
)

# What the test programs add: GoogleTest, Qt's test helpers and the printers
# that let GoogleTest show Qt texts. The printers come in with the header set:
# GCC takes a precompiled header only when it is included before anything
# else, so a header forced in on its own would leave every test source to
# parse Qt and GoogleTest again.
set(KVT_TEST_PRECOMPILED_HEADERS
    ${KVT_QT_PRECOMPILED_HEADERS}
    <gtest/gtest.h>
    <QImage>
    <QSignalSpy>
    <QTemporaryDir>
    <QTest>
    ${CMAKE_SOURCE_DIR}/tests/support/QtPrinters.h
)

# The first target that asks compiles the header set; later ones reuse it.
# Reuse needs the same compiler flags, so libraries and executables (which are
# compiled position-independent in different ways) keep separate owners.
function(kvt_precompile_headers target owner_property)
    get_property(owner GLOBAL PROPERTY ${owner_property})
    if(owner)
        target_precompile_headers(${target} REUSE_FROM ${owner})
    else()
        target_precompile_headers(${target} PRIVATE ${ARGN})
        set_property(GLOBAL PROPERTY ${owner_property} ${target})
    endif()
endfunction()
