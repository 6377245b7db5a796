// Which lanes the engine runs on. The lanes (solver/lanes.h) are an SSE2 register or eight
// plain numbers; the code that they shape (the techniques, the sweeps, the searches and the
// count) is written once and built for each kind that the program carries. A 64-bit x86
// build always has SSE2 and carries those lanes alone (or the plain ones alone, with
// NUMPL_PLAIN_LANES, as the tests of the plain lanes build it). A 32-bit x86 build may not
// assume SSE2: it carries both (NUMPL_BOTH_LANES) and takes SSE2 where the processor has it.
// Both kinds give the same results.
#pragma once

// The kinds, as the tags that pick an operation's build: op<Sse2Lanes>() or
// op<PlainLanes>().
struct Sse2Lanes {};
struct PlainLanes {};

#if defined(NUMPL_BOTH_LANES)
#define NUMPL_HAS_SSE2_LANES 1
#define NUMPL_HAS_PLAIN_LANES 1
#elif defined(__SSE2__) && !defined(NUMPL_PLAIN_LANES)
#define NUMPL_HAS_SSE2_LANES 1
#else
#define NUMPL_HAS_PLAIN_LANES 1
#endif

// A build of one kind only: the tests name it.
#if defined(NUMPL_HAS_SSE2_LANES)
using BuiltLanes = Sse2Lanes;
#else
using BuiltLanes = PlainLanes;
#endif

// Decided once, at the first call: SSE2 where the build carries it and the processor has
// it (CPUID), unless the environment variable NUMPL_LANES is "plain", which the tests set
// to run the plain lanes of a build that carries both.
bool sse2LanesChosen();

#if defined(NUMPL_HAS_SSE2_LANES) && defined(NUMPL_HAS_PLAIN_LANES)
// The SSE2 build of the lanes' code takes its stack as aligned to 16 bytes, as it keeps it
// for its own calls, so that it needs no frame pointer to realign it (CMakeLists.txt);
// 32-bit Windows promises 4, and a window procedure or a thread may start the engine on
// such a stack. This is the way in from the rest of the program: it aligns the stack once.
template <class Job>
__attribute__((force_align_arg_pointer, noinline)) auto onSse2Lanes(Job& job) -> decltype(job(Sse2Lanes{}))
{
    return job(Sse2Lanes{});
}
#endif

// job(Sse2Lanes{}) or job(PlainLanes{}), as chosen.
template <class Job> inline auto onChosenLanes(Job&& job) -> decltype(job(BuiltLanes{}))
{
#if defined(NUMPL_HAS_SSE2_LANES) && defined(NUMPL_HAS_PLAIN_LANES)
    if (sse2LanesChosen())
        return onSse2Lanes(job);
    return job(PlainLanes{});
#else
    return job(BuiltLanes{});
#endif
}
