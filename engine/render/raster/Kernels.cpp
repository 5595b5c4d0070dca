#include "Kernels.h"

#include <atomic>
#include <cstdlib>
#include <string_view>

namespace engine::raster {

namespace {

bool CpuHasAvx2() {
#if defined(HOUSE_AVX2_KERNELS)
    // Also false where the system does not save the wide registers.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

// The best set the CPU has, unless HOUSE_SIMD=sse2 asks for the baseline (so that it is tested too).
SimdLevel Chosen() {
    const char* wanted = std::getenv("HOUSE_SIMD");
    if (wanted != nullptr && std::string_view(wanted) == "sse2") {
        return SimdLevel::Sse2;
    }
    return CpuHas(SimdLevel::Avx2) ? SimdLevel::Avx2 : SimdLevel::Sse2;
}

std::atomic<SimdLevel>& Active() {
    static std::atomic<SimdLevel> level{Chosen()};
    return level;
}

}  // namespace

bool CpuHas(SimdLevel level) {
    static const bool avx2 = CpuHasAvx2();
    return level == SimdLevel::Sse2 || avx2;
}

const Kernels& KernelsFor(SimdLevel level) {
#if defined(HOUSE_AVX2_KERNELS)
    if (level == SimdLevel::Avx2) {
        return avx2::kKernels;
    }
#else
    (void)level;
#endif
    return sse2::kKernels;
}

const Kernels& ActiveKernels() {
    return KernelsFor(ActiveSimd());
}

SimdLevel ActiveSimd() {
    return Active().load(std::memory_order_relaxed);
}

bool UseSimd(SimdLevel level) {
    if (!CpuHas(level)) {
        return false;
    }
    Active().store(level, std::memory_order_relaxed);
    return true;
}

}  // namespace engine::raster
