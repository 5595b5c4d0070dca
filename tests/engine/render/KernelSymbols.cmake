# Fails when a kernel object (OBJECTS) defines any global symbol but engine::raster::LEVEL::kKernels: a
# library template or inline function built there for AVX2 could be the copy the linker keeps for all.
execute_process(COMMAND ${NM} -C -g --defined-only ${OBJECTS} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${OBJECTS}")
endif()
string(REPLACE "\n" ";" lines "${out}")
set(found FALSE)
foreach(line IN LISTS lines)
  # Empty lines, file headers, and the sanitizers' data (AddressSanitizer's markers, the type names that
  # clang's function check keeps): no code.
  if(line STREQUAL "" OR line MATCHES ":$" OR line MATCHES " __odr_asan" OR line MATCHES " V typeinfo ")
    continue()
  endif()
  if(line MATCHES " engine::raster::${LEVEL}::kKernels$")
    set(found TRUE)
  else()
    message(SEND_ERROR "the ${LEVEL} kernels export: ${line}")
  endif()
endforeach()
if(NOT found)
  message(SEND_ERROR "the ${LEVEL} kernels do not export their table")
endif()
