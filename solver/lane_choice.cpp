/*
 * Answers whether SSE2 lanes are chosen, asking the environment first and the processor only when
 * that does not refuse.
 */
#include "solver/lane_choice.h"

#include <cstdlib>
#include <cstring>

#if defined(NUMPL_HAS_SSE2_LANES) && defined(NUMPL_HAS_PLAIN_LANES)
#include <cpuid.h>
#endif

namespace {

bool processorHasSse2()
{
#if defined(NUMPL_HAS_SSE2_LANES) && defined(NUMPL_HAS_PLAIN_LANES)
    unsigned eax = 0;
    unsigned ebx = 0;
    unsigned ecx = 0;
    unsigned edx = 0;
    // Leaf 1, EDX bit 26. A processor without the CPUID instruction has no SSE2 either.
    return __get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0 && (edx & bit_SSE2) != 0;
#elif defined(NUMPL_HAS_SSE2_LANES)
    return true;
#else
    return false;
#endif
}

bool choose()
{
    const char* asked = std::getenv("NUMPL_LANES");
    // The match is exact: "PLAIN" or an empty value still leaves the choice to the processor.
    if (asked != nullptr && std::strcmp(asked, "plain") == 0)
        return false;
    return processorHasSse2();
}

}  // namespace

bool sse2LanesChosen()
{
    // Initialised once even when threads race here; later changes to the environment have no
    // effect.
    static const bool chosen = choose();
    return chosen;
}
