# The fuzz build's giflib and libjpeg-turbo: compiled from the release's Debian source packages
# (`apt-get source`, patches applied) with the fuzz build's sanitizers and the fuzzer's coverage,
# so the fuzzer sees and steers into the decoders themselves. They stand in for the system
# libraries as GIF::GIF and JPEG::JPEG; every other build links the system ones.
# Needs deb-src entries: scripts/setup-debian.sh --with-sources.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang (CXX=clang++)")
endif()
include(ExternalProject)

set(TINTWICK_SOURCE_PACKAGES_DIR ${CMAKE_BINARY_DIR}/source-packages)

# The unpacked source of a Debian source package, fetched on the first configure.
function(tintwick_source_package Package OutDir)
    file(GLOB Unpacked LIST_DIRECTORIES true ${TINTWICK_SOURCE_PACKAGES_DIR}/${Package}-*/debian)
    if(NOT Unpacked)
        file(MAKE_DIRECTORY ${TINTWICK_SOURCE_PACKAGES_DIR})
        message(STATUS "Fetching the Debian source package ${Package}")
        execute_process(COMMAND apt-get source --quiet ${Package}
                        WORKING_DIRECTORY ${TINTWICK_SOURCE_PACKAGES_DIR}
                        RESULT_VARIABLE Failed OUTPUT_QUIET ERROR_VARIABLE Errors)
        file(GLOB Unpacked LIST_DIRECTORIES true
             ${TINTWICK_SOURCE_PACKAGES_DIR}/${Package}-*/debian)
        if(Failed OR NOT Unpacked)
            message(FATAL_ERROR "apt-get source ${Package} failed (the fuzz build needs deb-src "
                    "entries: scripts/setup-debian.sh --with-sources):\n${Errors}")
        endif()
    endif()
    list(GET Unpacked 0 Debian)
    cmake_path(GET Debian PARENT_PATH Dir)
    set(${OutDir} ${Dir} PARENT_SCOPE)
endfunction()

set(TINTWICK_LIBRARY_FLAGS ${TINTWICK_SANITIZER_FLAGS} -fsanitize=fuzzer-no-link)

# giflib: a handful of C files, built here from the list in its own Makefile.
tintwick_source_package(giflib GifDir)
file(STRINGS ${GifDir}/Makefile GifSourceLines REGEX "^SOURCES =|^\t[a-z_-]+\\.c")
string(REGEX MATCHALL "[a-z_-]+\\.c" GifSources "${GifSourceLines}")
list(TRANSFORM GifSources PREPEND ${GifDir}/)
add_library(tintwick_giflib STATIC ${GifSources})
target_include_directories(tintwick_giflib SYSTEM PUBLIC ${GifDir})
target_compile_options(tintwick_giflib PRIVATE -fsanitize=fuzzer-no-link -w)
add_library(GIF::GIF ALIAS tintwick_giflib)

# libjpeg-turbo: its own CMake build, the static library only. The SIMD code is assembly the
# sanitizers cannot see, so the portable C paths are built instead.
tintwick_source_package(libjpeg-turbo JpegDir)
set(JpegBuildDir ${TINTWICK_SOURCE_PACKAGES_DIR}/build-libjpeg-turbo)
string(JOIN " " JpegFlags ${TINTWICK_LIBRARY_FLAGS} -w)
ExternalProject_Add(tintwick_libjpeg_build
    SOURCE_DIR ${JpegDir}
    BINARY_DIR ${JpegBuildDir}
    CMAKE_ARGS -G ${CMAKE_GENERATOR} -DCMAKE_BUILD_TYPE=RelWithDebInfo
        -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER} -DCMAKE_C_COMPILER_LAUNCHER=${CCACHE_PROGRAM}
        -DCMAKE_C_FLAGS=${JpegFlags} -DCMAKE_POSITION_INDEPENDENT_CODE=ON -DENABLE_SHARED=OFF
        -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
    BUILD_COMMAND ${CMAKE_COMMAND} --build . --target jpeg-static
    BUILD_BYPRODUCTS ${JpegBuildDir}/libjpeg.a
    INSTALL_COMMAND ""
    USES_TERMINAL_BUILD ON)
add_library(JPEG::JPEG STATIC IMPORTED GLOBAL)
set_target_properties(JPEG::JPEG PROPERTIES IMPORTED_LOCATION ${JpegBuildDir}/libjpeg.a
                      INTERFACE_INCLUDE_DIRECTORIES "${JpegDir};${JpegBuildDir}")
add_dependencies(JPEG::JPEG tintwick_libjpeg_build)
