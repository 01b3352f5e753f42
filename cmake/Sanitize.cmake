# The sanitizer build of scripts/sanitize and scripts/fuzz: clang with AddressSanitizer and
# UndefinedBehaviorSanitizer, stopping at the first fault, and the coverage libFuzzer needs,
# over the whole tree so that one build serves both the test suite and the fuzz targets.
option(TAVRIN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer (clang only)" OFF)
# The ThreadSanitizer build of "scripts/sanitize thread", in a folder of its own: it cannot be
# combined with AddressSanitizer.
option(TAVRIN_SANITIZE_THREAD "Build with ThreadSanitizer (clang only)" OFF)
if(TAVRIN_SANITIZE AND TAVRIN_SANITIZE_THREAD)
  message(FATAL_ERROR "TAVRIN_SANITIZE and TAVRIN_SANITIZE_THREAD need separate build folders")
endif()
if((TAVRIN_SANITIZE OR TAVRIN_SANITIZE_THREAD) AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "The sanitizer builds need clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()
# Their reports need only file, line and function, which line tables give: the full debug
# information of the ordinary build would make every compile and link of these trees slower.
if(TAVRIN_SANITIZE OR TAVRIN_SANITIZE_THREAD)
  add_compile_options(-gline-tables-only)
endif()
if(TAVRIN_SANITIZE)
  set(TAVRIN_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${TAVRIN_SANITIZE_FLAGS} -fsanitize=fuzzer-no-link)
  add_link_options(${TAVRIN_SANITIZE_FLAGS})
endif()
if(TAVRIN_SANITIZE_THREAD)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
