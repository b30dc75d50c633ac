# Rendering on SDL's renderer: cameras, sprites, shapes, emoji, lines, trails, particles, animation.
pondra_module(pondra_engine_render engine/render pondra_engine_core pondra_engine_geometry PkgConfig::SDL2 PkgConfig::SDL2_IMAGE PkgConfig::SDL2_TTF)
pondra_tests(test_engine_render tests/engine/render pondra_engine_render)
if(EXISTS ${PROJECT_SOURCE_DIR}/bench/bench_render.cpp)
  pondra_bench(bench_render pondra_engine_render)
endif()
