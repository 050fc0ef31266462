# The compiler cache's default folder, outside any clone: $XDG_CACHE_HOME/nonet-ccache, else
# ~/.cache/nonet-ccache; empty when neither is set.
set(nonet_default_ccache_dir "")
if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(nonet_default_ccache_dir "$ENV{XDG_CACHE_HOME}/nonet-ccache")
elseif(DEFINED ENV{HOME} AND NOT "$ENV{HOME}" STREQUAL "")
  set(nonet_default_ccache_dir "$ENV{HOME}/.cache/nonet-ccache")
endif()
