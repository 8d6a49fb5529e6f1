# What keeps a build short: a compiler cache that checkouts share, a fast linker and precompiled library headers.
find_program(CCACHE ccache)
if(CCACHE)
  # Without the inode cache, every compile would hash the large precompiled header again.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_INODECACHE=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

function(precompile_standard_headers target)
  target_precompile_headers(${target} PRIVATE <algorithm> <array> <coroutine> <deque> <functional> <map> <memory>
                            <mutex> <optional> <source_location> <span> <string> <vector> ${ARGN})
endfunction()
