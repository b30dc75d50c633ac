# The persistent key/value store: SQLite on disk, a memory store for tests.
pondra_module(pondra_engine_store engine/store pondra_engine_core PkgConfig::SQLITE3)
pondra_tests(test_engine_store tests/engine/store pondra_engine_store)
pondra_bench(bench_store pondra_engine_store)
