# The allocator of the programs that hold the workstation (Zari, ClassicBase and the session bench
# that starts Zari in its own process): the thread-caching one of libgoogle-perftools-dev when the
# system has it. The quote worker allocates the messages that the windows' thread frees, which the C
# library's per-thread caches do not keep up with (both threads then take an arena's lock for most
# blocks). The sanitizer builds keep their own allocator.
if(NOT TVL_SANITIZE)
  find_library(TVL_TCMALLOC NAMES tcmalloc_minimal)
endif()

# tvl_use_program_allocator(target): links the allocator into an executable that runs the workstation.
function(tvl_use_program_allocator target)
  if(TVL_TCMALLOC AND NOT TVL_SANITIZE)
    # One of the program's own libraries, ahead of the C library that the linker adds last, so that
    # malloc, free and new resolve to it in every library the program loads.
    target_link_libraries(${target} PRIVATE ${TVL_TCMALLOC})
  endif()
endfunction()
