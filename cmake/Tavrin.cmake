# The files of the current source folder that match patterns given relative to it. The folder's
# own path goes in as text: a checkout under "p[1]" or "a*b" would otherwise be read as a
# pattern and match nothing.
function(tavrin_glob var)
  string(REPLACE "[" "[[]" _ici "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REPLACE "*" "[*]" _ici "${_ici}")
  string(REPLACE "?" "[?]" _ici "${_ici}")
  set(_motifs)
  foreach(_m IN LISTS ARGN)
    list(APPEND _motifs "${_ici}/${_m}")
  endforeach()
  file(GLOB _trouves CONFIGURE_DEPENDS ${_motifs})
  set(${var} "${_trouves}" PARENT_SCOPE)
endfunction()

# One static library per subsystem folder; every .cpp of the folder belongs to it.
function(tavrin_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  tavrin_glob(_src *.cpp *.h)
  if(NOT _src)
    set(_src ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  tavrin_unity(${name})
endfunction()

# The locale the test programs run under. The sanitizer build runs them under a user's locale
# with a decimal comma and a Unicode minus sign (scripts/sanitize-env), so that one pass checks
# both; the tests under a window manager keep their own (tests/CMakeLists.txt).
set(TAVRIN_TEST_LOCALE "C.UTF-8" CACHE STRING "LC_ALL of the test programs under ctest")
# The test programs' own files are compiled with little optimisation: what they test, the
# libraries, keeps the build's level, while the test files (each test and assertion expands
# into much code) compile in a quarter less time with gcc. The sanitizer builds compile them
# without any: clang takes half the time there (at -O1 it gains nothing).
if(TAVRIN_SANITIZE OR TAVRIN_SANITIZE_THREAD)
  set(TAVRIN_TEST_OPTIMIZE $<$<NOT:$<CONFIG:Debug>>:-O0>)
else()
  set(TAVRIN_TEST_OPTIMIZE $<$<NOT:$<CONFIG:Debug>>:-O1>)
endif()

# One test program per tests/<folder>; every .cpp of the folder belongs to it.
# OWN_MAIN: the folder brings its own main() instead of the one that runs on the offscreen
# platform.
function(tavrin_test folder)
  cmake_parse_arguments(ARG "OWN_MAIN" "" "DEPS" ${ARGN})
  tavrin_glob(_src ${folder}/*.cpp)
  if(NOT _src)
    return()
  endif()
  add_executable(test_${folder} ${_src})
  set_target_properties(test_${folder} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(NOT ARG_OWN_MAIN)
    target_link_libraries(test_${folder} PRIVATE testmain)
  endif()
  target_link_libraries(test_${folder} PRIVATE testsupport ${ARG_DEPS})
  target_compile_options(test_${folder} PRIVATE -Wall -Wextra ${TAVRIN_TEST_OPTIMIZE})
  add_test(NAME ${folder} COMMAND test_${folder})
  set_tests_properties(${folder} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=${TAVRIN_TEST_LOCALE}" TIMEOUT 600)
  add_dependencies(test_${folder} shipped_data)
  add_dependencies(test_programs test_${folder})
  tavrin_unity(test_${folder})
endfunction()
