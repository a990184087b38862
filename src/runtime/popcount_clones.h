#pragma once
// Hot loops over bit masks: the popcount instruction where the processor has it, chosen at load
// time; the plain form elsewhere (and under the address sanitizer, which does not take the clones).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__SANITIZE_ADDRESS__)
#define NUMARIS_POPCOUNT_CLONES [[gnu::target_clones("popcnt", "default")]]
#else
#define NUMARIS_POPCOUNT_CLONES
#endif
