// The kernels built for AVX2: this file alone is compiled with -mavx2, and its table is only chosen where
// the CPU has AVX2.
#include "RowKernels.h"

#if !defined(__AVX2__)
#error "Avx2.cpp must be compiled with -mavx2"
#endif

namespace engine::raster::avx2 {

const Kernels kKernels = KernelTable();

}  // namespace engine::raster::avx2
