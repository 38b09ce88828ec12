# Builds for finding faults rather than for use:
#   RODOKAL_SANITIZE  the whole tree and its tests under AddressSanitizer and
#                     UndefinedBehaviorSanitizer (gcc or clang);
#   RODOKAL_FUZZ      the same with libFuzzer coverage, for tests/fuzz (clang).
# Included before the sources, so that every library is instrumented.

option(RODOKAL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(RODOKAL_FUZZ "Build the libFuzzer targets (clang only)" OFF)

if(RODOKAL_SANITIZE OR RODOKAL_FUZZ)
  set(rodokal_sanitizers address,undefined)
  add_compile_options(-fsanitize=${rodokal_sanitizers} -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${rodokal_sanitizers})
endif()
if(RODOKAL_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
