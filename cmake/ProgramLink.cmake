# How the programs that hold the workstation (Zari, ClassicBase, the session bench) are linked
# outside the sanitizer builds: GNU ld, with the relative relocations packed.
#
# Fewer of the program's own pages are resident while it runs (3.7 MB of the session bench's 20 at a
# hundred windows, docs/bench-notes.md): the relocation table the loader reads whole at start-up
# shrinks from 1.3 MB to 0.6 (31,000 relative entries packed into 14 KB of bitmaps), and GNU ld puts
# the compiler's cold and start-up parts of functions together ahead of the rest of the code, where
# the fast linker leaves them among the hot code. The fast linker cannot pack them here: it writes
# the table without the C library's version mark that the loader asks for. Exported symbols (the
# crash backtraces' names) are as before.
if(NOT TVL_SANITIZE AND NOT DEFINED TVL_PROGRAM_LINK_WORKS)
  include(CheckCXXSourceRuns)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=bfd -Wl,-z,pack-relative-relocs)
  # A pointer in initialised data is a relative relocation: the loader must take the packed table.
  check_cxx_source_runs("static int v = 7; int* p = &v; int main() { return *p == 7 ? 0 : 1; }"
                        TVL_PROGRAM_LINK_WORKS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
endif()

# tvl_link_as_program(target): links an executable that runs the workstation as above, where the
# tools have it (else as every other program).
function(tvl_link_as_program target)
  if(TVL_PROGRAM_LINK_WORKS AND NOT TVL_SANITIZE)
    # After the build's own -fuse-ld: the last one given is the one taken.
    target_link_options(${target} PRIVATE -fuse-ld=bfd -Wl,-z,pack-relative-relocs)
  endif()
endfunction()
