#pragma once

// Linking CountingAllocator.cpp into a benchmark replaces the global operator new with one that
// counts every heap allocation of the process, so a benchmark can show what a frame allocates.
long long heapAllocations();
