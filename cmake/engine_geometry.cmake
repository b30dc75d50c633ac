# Plane geometry without any library: polygon splitting and decomposition, outline tracing
# from pictures, simplification, strokes.
pondra_module(pondra_engine_geometry engine/geometry pondra_engine_core)
pondra_tests(test_engine_geometry tests/engine/geometry pondra_engine_geometry)
