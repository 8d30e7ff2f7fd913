#pragma once
// How the program's memory is handed out, set once, first thing in main().
namespace platform {

// Large blocks (pictures, decoded sounds) are always mapped on their own and
// go back to the system as soon as they are freed. Left alone, the C
// library raises that bar after every large block freed, and the next
// pictures then settle in the heap, which keeps their pages after they are
// gone: a picture decoded once for a moment would stay resident for good.
// Free memory at the top of the heap is also returned sooner.
void returnLargeBlocksWhenFreed();

} // namespace platform
