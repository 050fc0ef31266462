# cmake -P cmake/print_cache_dir.cmake: prints the compiler cache's default folder (for
# scripts that show its statistics, as .ci/run does).
include(${CMAKE_CURRENT_LIST_DIR}/compiler_cache_dir.cmake)
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${nonet_default_ccache_dir}")
