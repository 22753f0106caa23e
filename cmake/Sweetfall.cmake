# Shared helpers so every target gets the same warnings, include root and test settings.

set(SWEETFALL_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)

function(sweetfall_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
    -Wno-sign-conversion -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wsuggest-override)
  # GCC 12 reports false -Wrestrict overlaps inside std::string concatenation at -O2 and above
  # (a known compiler fault), e.g. for "(" + std::to_string(n).
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
  if(SWEETFALL_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# sweetfall_library(name SOURCES a.cpp b.cpp DEPS other_lib ...)
# Every library sees the repository root as its include root: #include "engine/core/log.h".
function(sweetfall_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${SWEETFALL_ROOT})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  sweetfall_warnings(${name})
endfunction()

# sweetfall_test(name SOURCES a_test.cpp DEPS lib ...): one GoogleTest binary, discovered by ctest.
function(sweetfall_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${SWEETFALL_ROOT})
  sweetfall_warnings(${name})
  target_compile_definitions(${name} PRIVATE SWEETFALL_SOURCE_DIR="${SWEETFALL_ROOT}"
    SWEETFALL_DATA_DIR="${SWEETFALL_DATA_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# sweetfall_bench(name SOURCES a_bench.cpp DEPS lib ...)
function(sweetfall_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  sweetfall_warnings(${name})
  target_compile_definitions(${name} PRIVATE SWEETFALL_SOURCE_DIR="${SWEETFALL_ROOT}"
    SWEETFALL_DATA_DIR="${SWEETFALL_DATA_DIR}")
endfunction()

# sweetfall_fuzzer(name SOURCES a_fuzz.cpp DEPS lib ...): a libFuzzer target (clang only).
function(sweetfall_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_compile_definitions(${name} PRIVATE SWEETFALL_SOURCE_DIR="${SWEETFALL_ROOT}")
  sweetfall_warnings(${name})
endfunction()
