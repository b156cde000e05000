# The allocator of the programs that hold the workstation (Zari, ClassicBase and the session bench
# that starts Zari in its own process): the compact one of libmimalloc-dev when the system has it,
# else the thread-caching one of libgoogle-perftools-dev. The quote worker allocates the messages
# that the windows' thread frees, which the C library's per-thread caches do not keep up with (both
# threads then take an arena's lock for most blocks): either of these takes the session's quotes for
# less CPU than the C library's, and the compact one holds about 10 MB less than the thread-caching
# one at a hundred windows (its size classes and caches) for the same CPU (docs/bench-notes.md).
# The sanitizer builds keep their own allocator.
if(NOT TVL_SANITIZE)
  find_library(TVL_MIMALLOC NAMES mimalloc)
  if(NOT TVL_MIMALLOC)
    find_library(TVL_TCMALLOC NAMES tcmalloc_minimal)
  endif()
endif()

# tvl_use_program_allocator(target): links the allocator into an executable that runs the workstation.
function(tvl_use_program_allocator target)
  if(TVL_SANITIZE)
    return()
  endif()
  # One of the program's own libraries, ahead of the C library that the linker adds last, so that
  # malloc, free and new resolve to it in every library the program loads.
  if(TVL_MIMALLOC)
    target_link_libraries(${target} PRIVATE ${TVL_MIMALLOC})
  elseif(TVL_TCMALLOC)
    target_link_libraries(${target} PRIVATE ${TVL_TCMALLOC})
  endif()
endfunction()
