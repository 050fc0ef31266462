# The compiler cache: every compile of every build (the default one, the sanitizer, thread
# sanitizer, benchmark, fuzzer and WebAssembly builds) goes through ccache when it is
# installed, into one cache outside the clone. Paths inside the clone are made relative to
# it (base_dir) and the working directory is left out of the hash (hash_dir), so a clone in
# another folder, CI's fresh clone included, hits what a developer's builds put there.
# Without ccache, or with -DNONET_CCACHE=OFF, builds compile as they always did.
#
#   NONET_CCACHE       ON: compile through ccache when it is found
#   NONET_CCACHE_DIR   the cache: $XDG_CACHE_HOME/nonet-ccache, else ~/.cache/nonet-ccache
#   NONET_CCACHE_SIZE  its cap (ccache's max_size): old entries go first beyond it
#
# Hit rate: ccache -d DIR -s. Clearing it: ccache -d DIR -C (or remove the folder).
option(NONET_CCACHE "Compile through ccache when it is installed" ON)
if(NOT NONET_CCACHE OR CMAKE_CXX_COMPILER_LAUNCHER)
  return()  # off, or the caller chose a launcher of their own
endif()
find_program(NONET_CCACHE_PROGRAM ccache)
if(NOT NONET_CCACHE_PROGRAM)
  return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/compiler_cache_dir.cmake)
set(NONET_CCACHE_DIR "${nonet_default_ccache_dir}" CACHE PATH "The compiler cache's folder")
if(NONET_CCACHE_DIR STREQUAL "")
  message(STATUS "ccache: no HOME to keep the cache in; compiling without it")
  return()
endif()
set(NONET_CCACHE_SIZE "4G" CACHE STRING "The compiler cache's size cap (ccache's max_size)")

# Debug information names the folder it was compiled in; with hash_dir off a hit may carry
# another clone's folder there, so map the source folder to "." in every build alike.
add_compile_options("-fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.")

# The cap goes into the cache's own configuration file, where `ccache -d DIR -s` shows it too.
execute_process(COMMAND ${NONET_CCACHE_PROGRAM} --dir ${NONET_CCACHE_DIR} --max-size ${NONET_CCACHE_SIZE}
  OUTPUT_QUIET ERROR_QUIET)
# The per-build settings go through the environment of each compile (this ccache takes no
# settings on its command line): the folder, and the clone's own path as the base.
set(nonet_ccache_launcher env
  "CCACHE_DIR=${NONET_CCACHE_DIR}"
  "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}"
  CCACHE_NOHASHDIR=1
  ${NONET_CCACHE_PROGRAM})
set(CMAKE_C_COMPILER_LAUNCHER ${nonet_ccache_launcher})
set(CMAKE_CXX_COMPILER_LAUNCHER ${nonet_ccache_launcher})
message(STATUS "ccache: ${NONET_CCACHE_PROGRAM}, cache in ${NONET_CCACHE_DIR} (at most ${NONET_CCACHE_SIZE})")
