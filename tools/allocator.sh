# shellcheck shell=bash
# Sourced by ./play and tools/bench. Each scene frees tens of megabytes of pictures and the next takes as many. With one
# heap that keeps what is freed, a change of scene is spared thousands of page faults. Its pages are the usual ones:
# with huge pages each new part of the heap costs its whole 2 MB at once, and first draws of text at a new size and
# changes of scene were slower.
GLIBC_TUNABLES=glibc.malloc.arena_max=1${GLIBC_TUNABLES:+:$GLIBC_TUNABLES}
export GLIBC_TUNABLES=glibc.malloc.mmap_threshold=0x2000000:glibc.malloc.trim_threshold=0x8000000:$GLIBC_TUNABLES
