// The kernels of the baseline build, which runs on every x86-64 (and, without SSE2, as plain scalar code).
#include "RowKernels.h"

namespace engine::raster::sse2 {

const Kernels kKernels = KernelTable();

}  // namespace engine::raster::sse2
