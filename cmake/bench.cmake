# The benchmark: its three floors (the same draws as the program and
# nothing else; the same draws stored in the two arrays; those and the
# program's byte count written into the pipe) and a helper that times one
# run; bench/run drives them.
add_executable(floor bench/floor.cpp)
add_executable(floor_arrays bench/floor_arrays.cpp)
add_executable(floor_pipe bench/floor_pipe.cpp platform.cpp)
add_executable(measure bench/measure.cpp)
foreach(bench_target floor floor_arrays floor_pipe measure)
  target_link_libraries(${bench_target} PRIVATE legnagyobb_flags)
  set_target_properties(${bench_target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY bench)
endforeach()
