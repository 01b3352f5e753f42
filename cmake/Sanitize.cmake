# The sanitizer build of scripts/sanitize and scripts/fuzz: clang with AddressSanitizer and
# UndefinedBehaviorSanitizer, stopping at the first fault, and the coverage libFuzzer needs,
# over the whole tree so that one build serves both the test suite and the fuzz targets.
option(TAVRIN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer (clang only)" OFF)
if(TAVRIN_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TAVRIN_SANITIZE needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  set(TAVRIN_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${TAVRIN_SANITIZE_FLAGS} -fsanitize=fuzzer-no-link)
  add_link_options(${TAVRIN_SANITIZE_FLAGS})
endif()
